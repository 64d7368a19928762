/*
 * Lays out one child in a container, before and after a resize; each check follows a step, so that
 * the pending layout has run.
 */
#include "engine/gui/center_container.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

using CenterContainerTest = GuiFixture;

TEST_F(CenterContainerTest, CentresChildrenAtTheirMinimumSize) {
    auto* center = add_at<CenterContainer>({0, 0, 100, 81});
    Control* child = add(new Control(), center);
    child->set_custom_minimum_size({30, 20});
    step();
    // (81 - 20) / 2 is 30.5, which rounds down to 30.
    EXPECT_EQ(child->get_rect(), Rect2(35, 30, 30, 20));
    center->set_size({50, 50});
    step();
    EXPECT_EQ(child->get_rect(), Rect2(10, 15, 30, 20));
}

}  // namespace
}  // namespace vn
