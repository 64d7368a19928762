/*
 * Adds up the voices in small chunks and turns changes of level into short ramps. The setters only
 * store new values under the mutex; mix_voice() compares them with the ramp it is on and starts a
 * new one when the product of voice and bus gain has moved. Decoded frames pass through one
 * scratch buffer shared by the voices, so mixing relies on the lock as much as the voice list
 * does.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {

// The scratch buffer holds just this many stereo frames, so mix_voice() must not be asked for more
// at once.
constexpr size_t kChunkFrames = 256;
constexpr double kRampSeconds = 0.005;
// Far above anything that is not clipped anyway; keeps a wild level from reaching the sums.
constexpr float kMaxGain = 1000.0f;

// NaN has to go here: it would stay in a voice's applied gain, and as it never equals itself, the
// ramp would restart on every chunk.
float sanitized(float gain) {
    if (std::isnan(gain) || gain <= 0.0f) return 0.0f;
    return std::min(gain, kMaxGain);
}

// std::clamp would pass NaN through, hence the test before it.
float clipped(float sample) {
    if (std::isnan(sample)) return 0.0f;
    return std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace

struct AudioMixer::Voice {
    VoiceId id = 0;
    std::unique_ptr<AudioStreamPlayback> playback;
    int bus = 0;
    float gain = 1.0f;
    bool paused = false;

    // The gain as heard: it follows gain * bus gain along a ramp.
    bool started = false;
    float applied = 0.0f;
    float ramp_target = 0.0f;
    float ramp_step = 0.0f;
    int ramp_left = 0;
};

// At 48000 frames per second a ramp takes 240 frames; the minimum of 1 keeps the division by
// ramp_frames_ defined at very low rates.
AudioMixer::AudioMixer(int mix_rate)
    : mix_rate_(mix_rate),
      ramp_frames_(std::max(1, static_cast<int>(std::lround(mix_rate * kRampSeconds)))),
      scratch_(2 * kChunkFrames) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::set_bus_gains(std::vector<float> gains) {
    for (float& gain : gains) gain = sanitized(gain);
    std::lock_guard lock(mutex_);
    bus_gains_ = std::move(gains);
}

AudioMixer::VoiceId AudioMixer::add_voice(std::unique_ptr<AudioStreamPlayback> playback, int bus,
                                          float gain, bool paused) {
    if (!playback) return 0;
    auto voice = std::make_unique<Voice>();
    voice->playback = std::move(playback);
    voice->bus = bus;
    voice->gain = sanitized(gain);
    voice->paused = paused;
    std::lock_guard lock(mutex_);
    voice->id = next_id_++;
    voices_.push_back(std::move(voice));
    return voices_.back()->id;
}

void AudioMixer::remove_voice(VoiceId id) {
    std::unique_ptr<Voice> removed;  // freed after the lock is released
    {
        std::lock_guard lock(mutex_);
        const auto it = std::find_if(voices_.begin(), voices_.end(),
                                     [id](const auto& voice) { return voice->id == id; });
        if (it == voices_.end()) return;
        removed = std::move(*it);
        voices_.erase(it);
    }
}

void AudioMixer::set_voice_gain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->gain = sanitized(gain);
}

void AudioMixer::set_voice_bus(VoiceId id, int bus) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->bus = bus;
}

void AudioMixer::set_voice_paused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->paused = paused;
}

std::optional<AudioMixer::VoiceState> AudioMixer::get_voice_state(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    if (!voice) return std::nullopt;
    const AudioStreamPlayback& playback = *voice->playback;
    return VoiceState{playback.is_ended(), playback.has_failed(), voice->paused,
                      playback.get_position()};
}

size_t AudioMixer::get_voice_count() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

AudioMixer::Voice* AudioMixer::find(VoiceId id) const {
    for (const auto& voice : voices_) {
        if (voice->id == id) return voice.get();
    }
    return nullptr;
}

void AudioMixer::mix(float* stereo, size_t frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    {
        std::lock_guard lock(mutex_);
        // 600 frames are mixed as 256, 256 and 88. The lock is held across the chunks, so a change
        // from another thread lands between two calls.
        for (size_t done = 0; done < frames; done += kChunkFrames) {
            const size_t count = std::min(kChunkFrames, frames - done);
            for (const auto& voice : voices_) mix_voice(*voice, stereo + 2 * done, count);
        }
    }
    // Clipping waits for the full sum, so loud voices can still cancel out: 0.8 + 0.7 - 0.6 stays
    // 0.9.
    for (size_t i = 0; i < 2 * frames; ++i) stereo[i] = clipped(stereo[i]);
}

void AudioMixer::mix_voice(Voice& voice, float* stereo, size_t frames) {
    // A paused voice is not decoded, so it keeps its position and its ramp until it resumes.
    if (voice.paused || voice.playback->is_ended()) return;

    // A negative bus becomes a huge index here, fails the range check and is silent, like a bus
    // that has no gain yet.
    const size_t bus = static_cast<size_t>(voice.bus);
    const float target = voice.gain * (bus < bus_gains_.size() ? bus_gains_[bus] : 0.0f);
    if (!voice.started) {
        voice.started = true;
        // The first chunk starts right at its target, without a fade from zero.
        voice.applied = voice.ramp_target = target;
    } else if (target != voice.ramp_target) {
        // A change in the middle of a ramp sets out from the gain reached so far and takes a full
        // ramp again.
        voice.ramp_target = target;
        voice.ramp_left = ramp_frames_;
        voice.ramp_step = (target - voice.applied) / static_cast<float>(ramp_frames_);
    }

    const size_t got = voice.playback->mix(scratch_.data(), frames);
    size_t i = 0;
    for (; i < got && voice.ramp_left > 0; ++i) {
        // The last step takes the target itself, so rounding in the added steps leaves no lasting
        // error.
        voice.applied =
            --voice.ramp_left == 0 ? voice.ramp_target : voice.applied + voice.ramp_step;
        stereo[2 * i] += scratch_[2 * i] * voice.applied;
        stereo[2 * i + 1] += scratch_[2 * i + 1] * voice.applied;
    }
    const float gain = voice.applied;
    for (; i < got; ++i) {
        stereo[2 * i] += scratch_[2 * i] * gain;
        stereo[2 * i + 1] += scratch_[2 * i + 1] * gain;
    }
}

}  // namespace vn
