#include "engine/render/frame_pacer.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, SpacesFramesByTheTargetInterval) {
    FramePacer pacer;
    pacer.set_target_fps(50);  // 20 ms a frame
    const Clock::time_point start{};
    struct Step {
        Clock::duration now;   // when the frame's work is done
        Clock::duration wait;  // until the next frame
    } steps[] = {
        {0ms, 20ms},   // the first frame
        {25ms, 15ms},  // 5 ms of work after the 20 ms wait
        {40ms, 20ms},  // no work: a whole interval
        {65ms, 15ms},  // slightly late is made up within the schedule
        {130ms, 0ms},  // a stall of over one interval: the schedule starts again
        {130ms, 20ms},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::milliseconds>(step.now).count());
        EXPECT_EQ(pacer.next_wait(start + step.now), step.wait);
    }
}

TEST(FramePacer, WaitsNeverWithoutALimit) {
    FramePacer pacer;
    pacer.set_target_fps(0);
    EXPECT_EQ(pacer.next_wait(Clock::time_point{}), Clock::duration{});
    EXPECT_EQ(pacer.next_wait(Clock::time_point{} + 1ms), Clock::duration{});
}

}  // namespace
}  // namespace vn
