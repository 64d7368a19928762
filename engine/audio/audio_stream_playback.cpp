#include "engine/audio/audio_stream_playback.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {
constexpr long kBlockFrames = 1024;
}

AudioStreamPlayback::AudioStreamPlayback(std::unique_ptr<OggVorbisDecoder> decoder, int mix_rate,
                                         bool loop)
    : decoder_(std::move(decoder)),
      source_rate_(decoder_->info().rate),
      mix_rate_(mix_rate),
      loop_(loop),
      block_(2 * kBlockFrames) {
    restart_at(0);
}

void AudioStreamPlayback::seek(double seconds) {
    const double frame = std::isnan(seconds) ? 0.0 : std::round(seconds * source_rate_);
    const double last = static_cast<double>(decoder_->info().frames);
    restart_at(static_cast<int64_t>(std::clamp(frame, 0.0, last)));
}

double AudioStreamPlayback::get_position() const {
    const double frames = static_cast<double>(current_index_) +
                          static_cast<double>(phase_) / static_cast<double>(mix_rate_);
    return frames / static_cast<double>(source_rate_);
}

void AudioStreamPlayback::restart_at(int64_t frame) {
    ended_ = false;
    failed_ = false;
    block_frames_ = block_next_ = 0;
    phase_ = 0;
    current_index_ = frame;
    if (frame >= decoder_->info().frames) {  // at the end: nothing is left to play
        ended_ = true;
        return;
    }
    if (!decoder_->seek(frame)) {
        ended_ = failed_ = true;
        return;
    }
    read_index_ = frame;
    if (!fetch(current_)) {
        ended_ = true;
        return;
    }
    current_index_ = read_index_ - 1;
    next_is_end_ = !fetch(next_);
    if (next_is_end_) std::copy_n(current_, 2, next_);
}

size_t AudioStreamPlayback::mix(float* stereo, size_t frames) {
    size_t written = 0;
    while (written < frames && !ended_) {
        // Step 1: the output frame lies between current and next, phase_ / mix_rate_ of the way.
        const float t =
            static_cast<float>(static_cast<double>(phase_) / static_cast<double>(mix_rate_));
        stereo[2 * written] = current_[0] + (next_[0] - current_[0]) * t;
        stereo[2 * written + 1] = current_[1] + (next_[1] - current_[1]) * t;
        ++written;

        // Step 2: advance by source_rate_ / mix_rate_ of a source frame, fetching as needed.
        phase_ += source_rate_;
        while (phase_ >= mix_rate_) {
            phase_ -= mix_rate_;
            if (next_is_end_) {  // the last frame has been passed
                ++current_index_;
                phase_ = 0;
                ended_ = true;
                break;
            }
            std::copy_n(next_, 2, current_);
            current_index_ = read_index_ - 1;
            next_is_end_ = !fetch(next_);
            if (next_is_end_) std::copy_n(current_, 2, next_);  // hold the last frame
        }
    }
    return written;
}

// After a call, read_index_ - 1 is the source index of the frame it gave (a loop wraps it).
// The stream ends at its stated length even where damaged data would decode to more.
bool AudioStreamPlayback::fetch(float frame[2]) {
    const bool at_end = read_index_ >= decoder_->info().frames;
    if (at_end || (block_next_ == block_frames_ && !refill())) {
        if (!loop_ || failed_ || !decoder_->seek(0)) return false;
        read_index_ = 0;
        if (!refill()) return false;  // nothing to loop over
    }
    frame[0] = block_[2 * block_next_];
    frame[1] = block_[2 * block_next_ + 1];
    ++block_next_;
    ++read_index_;
    return true;
}

bool AudioStreamPlayback::refill() {
    const long frames = decoder_->read(block_.data(), kBlockFrames);
    if (frames < 0) failed_ = true;
    if (frames <= 0) return false;
    block_frames_ = frames;
    block_next_ = 0;
    return true;
}

}  // namespace vn
