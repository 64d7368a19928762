#include "app/frame_clock.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, FixedStepsAreExact) {
    FrameClock clock = FrameClock::fixed(50);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clock.tick(), 1.0 / 50);
    EXPECT_EQ(FrameClock::fixed(0).tick(), 1.0);  // no rate below one frame a second
}

TEST(FrameClock, RealTimeStepsFollowTheClockAndAreCappedAfterAStall) {
    FrameClock::TimePoint now{};
    FrameClock clock = FrameClock::real_time(60, [&] { return now; });
    struct Case {
        std::chrono::milliseconds passed;
        double step;
    };
    const Case cases[] = {
        {0ms, 1.0 / 60},  // the first frame: one step of the expected rate
        {20ms, 0.020},   {5ms, 0.005}, {0ms, 0.0}, {2s, FrameClock::kLongestStep},  // a stall
        {16ms, 0.016},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed.count());
        now += c.passed;
        EXPECT_DOUBLE_EQ(clock.tick(), c.step);
    }
}

}  // namespace
}  // namespace vn
