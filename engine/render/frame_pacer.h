#pragma once

#include <chrono>

namespace vn {

// Spaces frames to a target rate: each frame is due one interval after the one before. A
// frame that comes late is not made up for with a burst: after a stall of more than one
// interval the schedule starts again from now.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    int get_target_fps() const { return fps_; }
    void set_target_fps(int fps);  // 0 or less: no limit

    // How long to wait, from now, until the next frame is due; the schedule moves on by one.
    Clock::duration next_wait(Clock::time_point now);

private:
    int fps_ = 60;
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace vn
