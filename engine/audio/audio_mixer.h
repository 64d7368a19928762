#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/audio_stream_playback.h"

namespace vn {

// Mixes the playing voices into stereo float frames: each voice's frames times its own gain
// and its bus's gain, summed and clipped to [-1, 1]. A change of gain glides over 5 ms so
// that fades and volume steps do not click. The main thread adds, changes and removes voices
// while the output thread mixes: all of it goes through one lock, under which the output
// decodes, so a call from the main thread waits at most for one block of mixing.
class AudioMixer {
public:
    using VoiceId = uint64_t;  // never reused; 0 is no voice

    struct VoiceState {
        bool ended = false;
        bool failed = false;  // ended early at damaged data
        bool paused = false;
        double position = 0.0;  // seconds into the stream
    };

    explicit AudioMixer(int mix_rate);
    ~AudioMixer();

    int mix_rate() const { return mix_rate_; }

    // The gain of each bus by index, mute and routing already applied.
    void set_bus_gains(std::vector<float> gains);

    VoiceId add_voice(std::unique_ptr<AudioStreamPlayback> playback, int bus, float gain,
                      bool paused);
    void remove_voice(VoiceId voice);
    void set_voice_gain(VoiceId voice, float gain);
    void set_voice_bus(VoiceId voice, int bus);
    void set_voice_paused(VoiceId voice, bool paused);
    std::optional<VoiceState> get_voice_state(VoiceId voice) const;  // none once removed
    size_t get_voice_count() const;

    // Fills 2 * frames floats with the next frames of the mix.
    void mix(float* stereo, size_t frames);

private:
    struct Voice;
    Voice* find(VoiceId voice) const;  // with the lock held
    void mix_voice(Voice& voice, float* stereo, size_t frames);

    const int mix_rate_;
    const int ramp_frames_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<float> bus_gains_;
    std::vector<float> scratch_;
    VoiceId next_id_ = 1;
};

}  // namespace vn
