/*
 * Gives a panel container a bordered style box and checks both uses of it: the layout of the child
 * inside the content margin, and the pixels of border and centre.
 */
#include "engine/gui/panel_container.h"

#include <gtest/gtest.h>

#include "engine/gui/style_box_flat.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;
using test::Rgba;

using PanelContainerTest = GuiDrawFixture;

TEST_F(PanelContainerTest, DrawsItsPanelAndKeepsChildrenInsideItsMargins) {
    auto* panel = add_at<PanelContainer>({0, 0, 40, 40});
    panel->add_stylebox_override("panel",
                                 StyleBoxFlat::from_dictionary({{"bg_color", Color(0, 0, 1)},
                                                                {"border_color", Color(1, 0, 0)},
                                                                {"border_width", 2},
                                                                {"content_margin", 5}}));
    Control* child = add(new Control(), panel);
    child->set_custom_minimum_size({10, 10});
    step();
    // The content margin of 5 counts here, not the border of 2: 40 - 5 - 5 = 30.
    EXPECT_EQ(child->get_rect(), Rect2(5, 5, 30, 30));
    EXPECT_EQ(panel->get_combined_minimum_size(), Vec2(20, 20));
    const Ref<Image> image = frame();
    // Pixel (1, 1) lies within the 2-pixel border, (20, 20) in the centre.
    EXPECT_EQ(at(image, 1, 1), test::kRed);
    EXPECT_EQ(at(image, 20, 20), test::kBlue);
}

}  // namespace
}  // namespace vn
