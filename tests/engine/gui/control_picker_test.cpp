/*
 * Builds small trees of overlapping controls and asks the picker which one lies at a point. The
 * answer depends on draw order, visibility, clipping, mouse filters and transforms, so the tests
 * change these and ask again.
 */
#include "engine/gui/control_picker.h"

#include <gtest/gtest.h>

#include "engine/render/node2d.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

using ControlPickerTest = GuiFixture;

TEST_F(ControlPickerTest, PicksTheTopmostControlAsDrawn) {
    Control* below = add_at({0, 0, 100, 100}, nullptr, "Below");
    Control* above = add_at({0, 0, 100, 100}, nullptr, "Above");
    Control* clipper = add_at({0, 0, 50, 50}, nullptr, "Clipper");
    add_at({0, 0, 100, 100}, clipper, "Clipped");
    clipper->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    const auto pick = [&](Vec2 at) {
        Control* found = ControlPicker::pick(*root, at);
        return found ? found->get_name() : std::string("none");
    };
    EXPECT_EQ(pick({20, 20}), "Clipped");
    EXPECT_EQ(pick({70, 70}), "Clipped");  // a child may reach out of its parent
    clipper->set_clip_contents(true);
    EXPECT_EQ(pick({70, 70}), "Above");  // unless the parent clips it
    EXPECT_EQ(pick({20, 20}), "Clipped");

    // Hiding the clipper hides its child with it, so the pick falls to the sibling drawn next
    // below.
    clipper->hide();
    EXPECT_EQ(pick({20, 20}), "Above");
    // A higher z index lifts the earlier sibling over the later one.
    below->set_z_index(1);
    EXPECT_EQ(pick({20, 20}), "Below");
    below->set_z_index(0);
    above->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    EXPECT_EQ(pick({20, 20}), "Below");
    EXPECT_EQ(pick({150, 150}), "none");
}

TEST_F(ControlPickerTest, FollowsTransformsAndDrawingBehindParents) {
    auto* moved = add(new Node2D());
    moved->set_position({100, 100});
    Control* inside = add_at({0, 0, 20, 20}, moved, "Inside");
    inside->set_scale({2, 2});
    Control* behind = add_at({0, 0, 40, 40}, inside, "Behind");
    behind->set_show_behind_parent(true);
    // Scaled by 2 from (100, 100), Inside reaches to 140 and Behind to 180, so 135 lies in both
    // and 150 only in Behind.
    EXPECT_EQ(ControlPicker::pick(*root, {135, 135}), inside);  // drawn over its child
    EXPECT_EQ(ControlPicker::pick(*root, {150, 150}), behind);  // its child reaches further
    EXPECT_EQ(ControlPicker::pick(*root, {99, 99}), nullptr);
}

}  // namespace
}  // namespace vn
