#include "engine/gui/focus_finder.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

// A menu of six items in two rows, each 50 x 30, 10 pixels apart:
//   A B C
//   D E F
class FocusFinderTest : public GuiFixture {
protected:
    FocusFinderTest() {
        menu = add_at({10, 10, 170, 70}, nullptr, "Menu");
        const char* names[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i) {
            Control* item =
                add_at({double(i % 3) * 60, double(i / 3) * 40, 50, 30}, menu, names[i]);
            item->set_focus_mode(Control::FOCUS_ALL);
        }
    }
    Control* item(const std::string& name) { return dynamic_cast<Control*>(menu->get_node(name)); }
    // Where the action leads from the item, by the name of the item then focused.
    std::string from(const std::string& name, const std::string& navigation) {
        item(name)->grab_focus();
        tap(navigation);
        return focus_owner() ? focus_owner()->get_name() : "none";
    }

    Control* menu = nullptr;
};

TEST_F(FocusFinderTest, WithoutNeighboursTheNearestControlThatWayIsNext) {
    struct Case {
        const char* from;
        const char* action;
        const char* to;
    } cases[] = {
        {"A", "ui_right", "B"}, {"B", "ui_right", "C"}, {"C", "ui_right", "C"},  // nothing there
        {"A", "ui_down", "D"},  {"E", "ui_up", "B"},    {"E", "ui_left", "D"},
        {"F", "ui_left", "E"},  {"D", "ui_up", "A"},    {"D", "ui_down", "D"},
        {"C", "ui_left", "B"},  {"B", "ui_down", "E"},  {"F", "ui_up", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.action);
        EXPECT_EQ(from(c.from, c.action), c.to);
    }
}

TEST_F(FocusFinderTest, NavigationSkipsControlsItCannotReach) {
    // Without B, the nearest control to the right of A is E, below B; next in order is C.
    struct Case {
        const char* name;
        Control::FocusMode b_mode;
        bool b_visible;
        const char *right, *next;
    } cases[] = {
        {"reachable", Control::FOCUS_ALL, true, "B", "B"},
        {"no focus", Control::FOCUS_NONE, true, "E", "C"},
        {"click only", Control::FOCUS_CLICK, true, "E", "C"},
        {"hidden", Control::FOCUS_ALL, false, "E", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item("B")->set_focus_mode(c.b_mode);
        item("B")->set_visible(c.b_visible);
        EXPECT_EQ(from("A", "ui_right"), c.right);
        EXPECT_EQ(from("A", "ui_focus_next"), c.next);
    }
}

TEST_F(FocusFinderTest, ExplicitNeighboursWinAndPassOnThroughControlsWithoutFocus) {
    item("A")->set_focus_neighbour(SIDE_RIGHT, "../F");               // a path from A
    item("A")->set_focus_neighbour(SIDE_BOTTOM, Variant(item("C")));  // the node itself
    item("B")->set_focus_neighbour(SIDE_BOTTOM, "../E");
    item("E")->set_focus_mode(Control::FOCUS_NONE);
    item("E")->set_focus_neighbour(SIDE_BOTTOM, "../A");
    item("D")->set_focus_neighbour(SIDE_RIGHT, "../Missing");  // leads to no node: as if unset
    item("F")->set_focus_neighbour(SIDE_LEFT, "../C");
    item("C")->hide();
    struct Case {
        const char* from;
        const char* action;
        const char* to;
    } cases[] = {
        {"A", "ui_right", "F"},
        {"B", "ui_down", "A"},   // through E, which cannot take it
        {"D", "ui_right", "B"},  // E cannot take it; B is nearer than F
        {"F", "ui_left", "F"},   // a hidden neighbour leads nowhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.action);
        EXPECT_EQ(from(c.from, c.action), c.to);
    }
    item("C")->show();
    EXPECT_EQ(from("A", "ui_down"), "C");
}

TEST_F(FocusFinderTest, NextAndPreviousFollowTheTreeAndWrapAround) {
    struct Case {
        const char* from;
        const char* action;
        const char* to;
    } cases[] = {
        {"A", "ui_focus_next", "B"}, {"C", "ui_focus_next", "D"}, {"F", "ui_focus_next", "A"},
        {"A", "ui_focus_prev", "F"}, {"D", "ui_focus_prev", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.action);
        EXPECT_EQ(from(c.from, c.action), c.to);
    }
    item("A")->set_focus_next("../E");
    item("A")->set_focus_previous("../B");
    EXPECT_EQ(from("A", "ui_focus_next"), "E");
    EXPECT_EQ(from("A", "ui_focus_prev"), "B");
}

TEST_F(FocusFinderTest, KeysAndTheGamepadNavigate) {
    item("A")->grab_focus();
    EXPECT_TRUE(key("Right"));
    key("Right", false);
    EXPECT_EQ(focus_owner(), item("B"));
    EXPECT_TRUE(send(make_ref<InputEventKey>(InputEventKey::key_code("Tab"), true)));
    EXPECT_EQ(focus_owner(), item("C"));
    EXPECT_TRUE(
        send(make_ref<InputEventKey>(InputEventKey::key_code("Tab"), true, InputEventKey::SHIFT)));
    EXPECT_EQ(focus_owner(), item("B"));
    EXPECT_TRUE(send(
        make_ref<InputEventJoypadButton>(InputEventJoypadButton::button_code("dpdown"), true)));
    EXPECT_EQ(focus_owner(), item("E"));

    // A stick held to the left moves once; let go and pushed again, it moves again.
    const int axis = InputEventJoypadMotion::axis_code("leftx");
    const auto stick = [&](double value) {
        return send(make_ref<InputEventJoypadMotion>(axis, value));
    };
    item("F")->grab_focus();
    EXPECT_TRUE(stick(-0.8));
    EXPECT_TRUE(stick(-0.9));
    EXPECT_EQ(focus_owner(), item("E"));
    stick(0.0);
    stick(-0.8);
    EXPECT_EQ(focus_owner(), item("D"));
}

TEST_F(FocusFinderTest, NavigationIsUnusedWithoutAFocusOwner) {
    EXPECT_FALSE(tap("ui_right"));
    EXPECT_EQ(focus_owner(), nullptr);
}

}  // namespace
}  // namespace vn
