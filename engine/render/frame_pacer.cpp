/*
 * Keeps a due time that advances by whole intervals, so small delays do not add up.
 */
#include "engine/render/frame_pacer.h"

namespace vn {

void FramePacer::set_target_fps(int fps) {
    fps_ = fps;
    started_ = false;
}

FramePacer::Clock::duration FramePacer::next_wait(Clock::time_point now) {
    if (fps_ <= 0) return {};
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_));
    if (!started_) {
        started_ = true;
        due_ = now;
    }
    due_ += interval;
    // At 50 fps the interval is 20 ms: a frame 15 ms late gets no wait but keeps the schedule, one
    // 25 ms late restarts it.
    if (due_ + interval < now) {  // stalled: start the schedule again from now
        due_ = now;
        return {};
    }
    return due_ > now ? due_ - now : Clock::duration{};
}

}  // namespace vn
