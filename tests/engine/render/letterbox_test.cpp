/*
 * Checks how a 1280x720 design is fitted into windows of other shapes, and how points convert
 * between the two. The picture is scaled evenly and centred, and what remains of the window
 * becomes bars.
 */
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(Letterbox, FitsTheDesignIntoTheWindowWithItsAspect) {
    struct Case {
        const char* name;
        Size2i window;
        Rect2 rect;
    } cases[] = {
        {"same size", {1280, 720}, {0, 0, 1280, 720}},
        {"same aspect, larger", {1920, 1080}, {0, 0, 1920, 1080}},
        {"wider: bars left and right", {1920, 720}, {320, 0, 1280, 720}},
        {"taller: bars above and below", {1280, 1024}, {0, 152, 1280, 720}},
        {"smaller and square", {640, 640}, {0, 140, 640, 360}},
    };
    // The smaller of the two ratios sets the scale: for 640x640 it is 0.5, giving 640x360 and bars
    // of (640 - 360) / 2 = 140.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Letterbox({1280, 720}, c.window).get_rect(), c.rect);
    }
}

TEST(Letterbox, MapsWindowPointsToDesignPointsAndBack) {
    const Letterbox box({1280, 720}, {1920, 1440});  // scale 1.5, bars of 180 above and below
    struct Case {
        Vec2 window, design;
    } cases[] = {
        {{0, 180}, {0, 0}},
        {{960, 720}, {640, 360}},
        {{1920, 1260}, {1280, 720}},
        {{0, 0}, {0, -120}},  // on a bar: outside the picture
    };
    // Window y 720 gives (720 - 180) / 1.5 = 360. Points on a bar are not clamped, so the way back
    // is exact.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << ", " << c.window.y);
        EXPECT_EQ(box.window_to_design(c.window), c.design);
        EXPECT_EQ(box.design_to_window(c.design), c.window);
    }
}

}  // namespace
}  // namespace vn
