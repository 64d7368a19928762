/*
 * Checks that a margin container insets its child by four separately set margins and adds them to
 * its own minimum size.
 */
#include "engine/gui/margin_container.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

using MarginContainerTest = GuiFixture;

TEST_F(MarginContainerTest, FitsChildrenInsideItsMargins) {
    auto* margins = add_at<MarginContainer>({0, 0, 100, 80});
    EXPECT_TRUE(margins->set("margin_left", 5));
    margins->set_margin(SIDE_TOP, 6);
    margins->set_margin(SIDE_RIGHT, 7);
    margins->set_margin(SIDE_BOTTOM, 8);
    Control* child = add(new Control(), margins);
    child->set_custom_minimum_size({10, 10});
    step();
    // Width is 100 - 5 - 7 = 88, height 80 - 6 - 8 = 66.
    EXPECT_EQ(child->get_rect(), Rect2(5, 6, 88, 66));
    EXPECT_EQ(margins->get_combined_minimum_size(), Vec2(22, 24));
}

}  // namespace
}  // namespace vn
