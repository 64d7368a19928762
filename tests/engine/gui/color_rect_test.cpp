/*
 * Draws a green rectangle in a headless frame and compares a pixel inside it with one outside.
 */
#include "engine/gui/color_rect.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;

using ColorRectTest = GuiDrawFixture;

TEST_F(ColorRectTest, FillsItsRectangle) {
    auto* rect = add_at<ColorRect>({10, 10, 10, 10});
    EXPECT_TRUE(rect->set("color", Color(0, 1, 0)));
    const Ref<Image> image = frame();
    EXPECT_EQ(at(image, 15, 15), test::kGreen);
    // The rectangle ends at x = 20.
    EXPECT_EQ(at(image, 25, 15), test::kBlack);
}

}  // namespace
}  // namespace vn
