/*
 * Gives the length of each frame in seconds: the same step each time when there is no time source,
 * otherwise the measured time since the last tick, held between 0 and kLongestStep.
 */
#include "app/frame_clock.h"

#include <algorithm>

namespace vn {

FrameClock FrameClock::fixed(int fps) {
    // A rate of zero or less counts as 1, which avoids a division by zero and gives a step of one
    // second.
    return FrameClock(1.0 / std::max(fps, 1), {});
}

FrameClock FrameClock::real_time(int expected_fps, Now now) {
    return FrameClock(1.0 / std::max(expected_fps, 1), std::move(now));
}

double FrameClock::tick() {
    if (!now_) return step_;
    const TimePoint now = now_();
    const bool first = !started_;
    const double passed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    started_ = true;
    // On the first tick last_ still holds its initial value, so the measured difference means
    // nothing and the expected step is used.
    if (first) return step_;
    return std::clamp(passed, 0.0, kLongestStep);
}

}  // namespace vn
