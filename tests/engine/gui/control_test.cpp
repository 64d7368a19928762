/*
 * Exercises the geometry and the theme lookup that controls share. Anchors tie a rectangle to the
 * parent's size, offsets are distances from those anchors, and the minimum size and pivot then act
 * on the result. Most layout checks read the rectangle straight after a setter, without a step,
 * because a control updates itself at once. The theme tests put values on three levels (override,
 * parent's theme, default theme) and check which one wins.
 */
#include "engine/gui/control.h"

#include <gtest/gtest.h>

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/style_box_flat.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;
using test::SignalLog;

using ControlTest = GuiFixture;

TEST_F(ControlTest, PresetsPlaceTheRectangleInItsParent) {
    Control* parent = add_at({0, 0, 200, 100});
    struct Case {
        Control::LayoutPreset preset;
        Rect2 expected;
    } cases[] = {
        {Control::PRESET_TOP_LEFT, {0, 0, 40, 20}},
        {Control::PRESET_TOP_RIGHT, {160, 0, 40, 20}},
        {Control::PRESET_BOTTOM_LEFT, {0, 80, 40, 20}},
        {Control::PRESET_BOTTOM_RIGHT, {160, 80, 40, 20}},
        {Control::PRESET_CENTER, {80, 40, 40, 20}},
        {Control::PRESET_CENTER_TOP, {80, 0, 40, 20}},
        {Control::PRESET_LEFT_WIDE, {0, 0, 40, 100}},
        {Control::PRESET_TOP_WIDE, {0, 0, 200, 20}},
        {Control::PRESET_RIGHT_WIDE, {160, 0, 40, 100}},
        {Control::PRESET_BOTTOM_WIDE, {0, 80, 200, 20}},
        {Control::PRESET_HCENTER_WIDE, {0, 40, 200, 20}},
        {Control::PRESET_FULL_RECT, {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Starts away from every expected position, so a preset that left the position alone would
        // fail. The size of 40 x 20 is kept on an axis that the preset does not stretch: centring
        // gives x = (200 - 40) / 2 = 80 and y = (100 - 20) / 2 = 40.
        Control* child = add_at({7, 7, 40, 20}, parent);
        child->set_anchors_and_offsets_preset(c.preset);
        EXPECT_EQ(child->get_rect(), c.expected);
        EXPECT_EQ(child->get("layout_preset"), Variant(int(c.preset)));
        child->free();
    }
}

TEST_F(ControlTest, AnchoredChildrenFollowTheirParent) {
    Control* parent = add_at({0, 0, 200, 100});
    Control* inset = add(new Control(), parent);
    inset->set_anchors_preset(Control::PRESET_FULL_RECT);
    // Offsets count from the anchored side towards the right and bottom, so an inset needs
    // positive values on the left and top but negative ones on the right and bottom. The width
    // becomes 200 - 10 - 10 = 180.
    inset->set_offset(SIDE_LEFT, 10);
    inset->set_offset(SIDE_TOP, 10);
    inset->set_offset(SIDE_RIGHT, -10);
    inset->set_offset(SIDE_BOTTOM, -10);
    Control* corner = add_at({0, 0, 30, 30}, parent);
    corner->set_anchors_and_offsets_preset(Control::PRESET_BOTTOM_RIGHT);
    EXPECT_EQ(inset->get_rect(), Rect2(10, 10, 180, 80));

    // Watching starts only now, so the log holds what the parent's resize causes and nothing from
    // the setup.
    SignalLog log;
    log.watch(*inset, "resized");
    log.watch(*corner, "item_rect_changed");
    log.watch(*corner, "resized");
    parent->set_size({100, 50});
    EXPECT_EQ(inset->get_rect(), Rect2(10, 10, 80, 30));
    // The corner keeps its distance to the parent's bottom right: 100 - 30 = 70 and 50 - 30 = 20.
    // As its size stays the same, it reports a changed rectangle but no resize.
    EXPECT_EQ(corner->get_rect(), Rect2(70, 20, 30, 30));
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"Control:resized", "Control2:item_rect_changed"}));
}

TEST_F(ControlTest, TopLevelControlsAnchorToTheViewport) {
    Control* full = add(new Control());
    full->set_anchors_and_offsets_preset(Control::PRESET_FULL_RECT);
    // The fixture gives the root viewport 200 x 200 pixels.
    EXPECT_EQ(full->get_rect(), Rect2(0, 0, 200, 200));
    // Out of the tree there is nothing to anchor to; entering places it.
    Control* later = new Control();
    later->set_anchors_preset(Control::PRESET_FULL_RECT);
    EXPECT_EQ(later->get_size(), Vec2());
    add(later);
    EXPECT_EQ(later->get_size(), Vec2(200, 200));
}

TEST_F(ControlTest, TheMinimumSizeGrowsTheRectangleInItsGrowDirection) {
    struct Case {
        const char* name;
        Control::GrowDirection grow;
        Rect2 expected;
    } cases[] = {
        {"end", Control::GROW_DIRECTION_END, {40, 40, 30, 20}},
        {"begin", Control::GROW_DIRECTION_BEGIN, {20, 30, 30, 20}},
        {"both", Control::GROW_DIRECTION_BOTH, {30, 35, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control* control = add_at({40, 40, 10, 10});
        control->set_grow(HORIZONTAL, c.grow);
        control->set_grow(VERTICAL, c.grow);
        SignalLog log;
        log.watch(*control, "minimum_size_changed");
        // The minimum exceeds the 10 x 10 rectangle by 20 and 10. Growing towards the end keeps
        // the position, growing towards the beginning moves it by the whole excess to (20, 30),
        // and growing both ways moves it by half, to (30, 35).
        control->set_custom_minimum_size({30, 20});
        EXPECT_EQ(control->get_rect(), c.expected);
        EXPECT_EQ(log.take(), std::vector<std::string>{"Control:minimum_size_changed"});
        control->set_size({5, 5});  // never below the minimum
        EXPECT_EQ(control->get_size(), Vec2(30, 20));
        control->free();
    }
}

TEST_F(ControlTest, MovingChangesTheRectangleAndResizingAlsoTheSize) {
    Control* control = add_at({0, 0, 10, 10});
    SignalLog log;
    log.watch(*control, "item_rect_changed");
    log.watch(*control, "resized");
    control->set_position({5, 5});
    EXPECT_EQ(log.take(), std::vector<std::string>{"Control:item_rect_changed"});
    // A new size announces itself first as a resize, then as a changed rectangle; the order is
    // part of the check.
    control->set_size({20, 10});
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"Control:resized", "Control:item_rect_changed"}));
    // Setting the size it already has emits nothing, so listeners are not woken without a change.
    control->set_size({20, 10});
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(control->get_rect(), Rect2(5, 5, 20, 10));
}

TEST_F(ControlTest, ScaleAndRotationTurnAboutThePivot) {
    Control* control = add_at({10, 10, 20, 20});
    control->set_pivot_offset({10, 10});
    control->set_scale({2, 2});
    // The pivot lies at (20, 20) in the parent and stays there. At double scale the sides are 20
    // away from it, which gives 0 to 40 on both axes.
    EXPECT_EQ(control->get_global_rect(), Rect2(0, 0, 40, 40));
    control->set_scale({1, 1});
    control->set_rotation(3.14159265358979323846 / 2);
    const Rect2 turned = control->get_global_rect();
    // A quarter turn maps the square onto itself, but the cosine of a rounded pi / 2 is not
    // exactly zero, hence the tolerance.
    EXPECT_NEAR(turned.position.x, 10, 1e-9);
    EXPECT_NEAR(turned.position.y, 10, 1e-9);
    EXPECT_NEAR(turned.size.x, 20, 1e-9);
}

TEST_F(ControlTest, LooksComeFromOverridesThenParentThemesThenTheDefault) {
    Ref<Theme> defaults = Theme::create_builtin();
    defaults->set_color("font_color", "", Color(1, 0, 0));
    defaults->set_constant("separation", "Button", 3);
    // Replaces the default that the fixture installed; the fixture's destructor clears it again,
    // so later tests do not see these values.
    Theme::set_default(defaults);
    Ref<Theme> local = make_ref<Theme>();
    local->set_color("font_color", "Label", Color(0, 1, 0));

    Control* parent = add_at({0, 0, 100, 100});
    parent->set_theme(local);
    auto* label = add(new Label(), parent);
    auto* button = add(new Button(), parent);
    EXPECT_EQ(label->get_color("font_color"), Color(0, 1, 0));   // the parent's theme, by class
    EXPECT_EQ(button->get_color("font_color"), Color(1, 0, 0));  // the default's fallback class
    EXPECT_EQ(button->get_constant("separation"), 3);            // the default's own class
    EXPECT_EQ(label->get_constant("separation"), 4);             // the built-in fallback
    // A missing colour reads as black and a missing style box as null, so callers of the latter
    // have to test the result.
    EXPECT_EQ(label->get_color("no_such_color"), Color::black());
    EXPECT_FALSE(label->get_stylebox("no_such_style"));

    label->add_color_override("font_color", Color(0, 0, 1));
    EXPECT_EQ(label->get_color("font_color"), Color(0, 0, 1));
    // A derived class finds its parents' items.
    EXPECT_EQ(button->get_stylebox("normal"), defaults->find_stylebox("normal", "Button"));
}

TEST_F(ControlTest, ScenesSetOverridesByValueType) {
    Control* control = add_at({0, 0, 10, 10});
    Ref<Font> font = Font::create_default(12);
    ASSERT_TRUE(font);
    // One dictionary holds every kind of override, and the type of the value decides the kind: a
    // colour, an integer for a constant, a font object, or a nested dictionary that describes a
    // style box.
    EXPECT_TRUE(control->set("theme_overrides",
                             Dictionary{{"font_color", Color(0, 1, 0)},
                                        {"separation", 7},
                                        {"panel", Dictionary{{"bg_color", Color(1, 0, 0)}}},
                                        {"font", Variant(font.get())}}));
    EXPECT_TRUE(control->has_color_override("font_color"));
    EXPECT_EQ(control->get_constant("separation"), 7);
    EXPECT_EQ(control->get_font("font"), font);
    // The cast shows that the nested dictionary was turned into a real flat style box.
    auto* panel = dynamic_cast<StyleBoxFlat*>(control->get_stylebox_override("panel").get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->get_bg_color(), Color(1, 0, 0));
    EXPECT_EQ(control->get_theme_overrides().size(), 4u);
}

}  // namespace
}  // namespace vn
