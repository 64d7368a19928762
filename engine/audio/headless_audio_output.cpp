/*
 * Turns elapsed time into frames by mixing the difference between a rounded running total and what
 * was already mixed, so rounding errors do not build up.
 */
#include "engine/audio/headless_audio_output.h"

#include <algorithm>
#include <cmath>

namespace vn {

void HeadlessAudioOutput::advance(double seconds) {
    // Written as a negation so that a step that is not a number also ends here, with the clock
    // unmoved.
    if (!(seconds > 0.0) || std::isinf(seconds)) {
        last_mix_.clear();
        return;
    }
    elapsed_ += seconds;
    const auto target = static_cast<int64_t>(std::llround(elapsed_ * mixer_.mix_rate()));
    const int64_t frames = std::max<int64_t>(0, target - mixed_frames_);
    last_mix_.resize(static_cast<size_t>(2 * frames));
    mixer_.mix(last_mix_.data(), static_cast<size_t>(frames));
    mixed_frames_ += frames;
}

}  // namespace vn
