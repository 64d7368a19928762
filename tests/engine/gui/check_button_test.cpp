#include "engine/gui/check_button.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;

using CheckButtonTest = GuiDrawFixture;

TEST_F(CheckButtonTest, TogglesAndShowsItsStateInItsBox) {
    auto* check = add_at<CheckButton>({0, 0, 40, 30});
    EXPECT_TRUE(check->is_toggle_mode());
    EXPECT_GE(check->get_combined_minimum_size().x, 16);
    // The box sits at the right end, 16 pixels square, after the style's margin of 8.
    const auto mark = [&] { return at(frame(), 40 - 8 - 8, 15); };
    const test::Rgba unchecked = mark();
    click({10, 10});
    EXPECT_TRUE(check->is_pressed());
    EXPECT_NE(mark(), unchecked);
    click({10, 10});
    EXPECT_FALSE(check->is_pressed());
    EXPECT_EQ(mark(), unchecked);
}

}  // namespace
}  // namespace vn
