#pragma once

#include <chrono>
#include <functional>

namespace vn {

// The game's clock, read once a frame: either a fixed step, so that a run repeats exactly
// (headless runs, tests), or the real time since the frame before, capped so that a stall
// (a window being dragged, a debugger) does not make the game jump ahead.
class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = std::function<TimePoint()>;

    static constexpr double kLongestStep = 0.25;  // seconds

    static FrameClock fixed(int fps);
    // The first frame takes one step of the expected rate; later ones the time that passed.
    static FrameClock real_time(int expected_fps, Now now = std::chrono::steady_clock::now);

    // The seconds of the frame that starts now.
    double tick();

private:
    FrameClock(double step, Now now) : step_(step), now_(std::move(now)) {}

    double step_;
    Now now_;  // empty for a fixed step
    TimePoint last_{};
    bool started_ = false;
};

}  // namespace vn
