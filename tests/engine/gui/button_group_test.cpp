/*
 * Tests that toggle buttons sharing a group behave as radio buttons, with at most one pressed.
 * Clicking or setting one member releases the one pressed before, and the group reports presses
 * through a signal of its own. SignalLog shows the order in which the members change, and freeing
 * a member shows that the group does not hold on to it.
 */
#include "engine/gui/button_group.h"

#include <gtest/gtest.h>

#include "engine/gui/base_button.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;
using test::SignalLog;
using Names = std::vector<std::string>;

// Three 40-wide toggle buttons named A, B and C start at x = 0, 50 and 100, so clicks at 10, 60
// and 110 hit one each.
class ButtonGroupTest : public GuiFixture {
protected:
    ButtonGroupTest() {
        for (int i = 0; i < 3; ++i) {
            auto* button = add_at<BaseButton>({double(i) * 50, 0, 40, 40}, nullptr,
                                              std::string(1, char('A' + i)));
            button->set_toggle_mode(true);
            button->set_button_group(group);
            log.watch(*button, "toggled");
            log.watch(*button, "pressed");
            buttons.push_back(button);
        }
    }
    // Member initialisers run before the constructor body, so the group is ready when the buttons
    // join it.
    Ref<ButtonGroup> group = make_ref<ButtonGroup>();
    std::vector<BaseButton*> buttons;
    SignalLog log;
};

TEST_F(ButtonGroupTest, OneMemberIsPressedAtATime) {
    EXPECT_EQ(group->get_pressed_button(), nullptr);
    click({10, 10});
    EXPECT_EQ(group->get_pressed_button(), buttons[0]);
    click({60, 10});
    EXPECT_EQ(group->get_pressed_button(), buttons[1]);
    EXPECT_FALSE(buttons[0]->is_pressed());
    // The old member lets go before the new one reports: A toggles off, then B toggles on and is
    // pressed.
    EXPECT_EQ(log.take(), (Names{"A:toggled", "A:pressed", "A:toggled", "B:toggled", "B:pressed"}));

    // An ordinary toggle button would flip off here. In a group the click changes nothing, so
    // "pressed" comes without "toggled".
    click({60, 10});  // the pressed member stays pressed
    EXPECT_TRUE(buttons[1]->is_pressed());
    EXPECT_EQ(log.take(), Names{"B:pressed"});

    buttons[2]->set_pressed(true);  // a selection by code is no press
    EXPECT_EQ(group->get_pressed_button(), buttons[2]);
    EXPECT_EQ(log.take(), (Names{"B:toggled", "C:toggled"}));
}

TEST_F(ButtonGroupTest, ReportsPressesAndForgetsFreedMembers) {
    std::vector<Object*> reported;
    group->connect("pressed",
                   Callable::function(nullptr, "note", [&](std::span<const Variant> args) {
                       // The group's signal passes the pressed button as its first argument.
                       reported.push_back(args[0].to_object());
                       return Variant();
                   }));
    click({110, 10});
    EXPECT_EQ(reported, std::vector<Object*>{buttons[2]});
    EXPECT_EQ(group->get_buttons().size(), 3u);
    // C was the pressed member, so freeing it must also clear the group's pressed button. The
    // pointer left in the vector is not used again.
    buttons[2]->free();
    EXPECT_EQ(group->get_buttons().size(), 2u);
    EXPECT_EQ(group->get_pressed_button(), nullptr);
    // The same list must be reachable by name, as an array value.
    EXPECT_EQ(group->call("get_buttons").to_array().size(), 2u);
}

}  // namespace
}  // namespace vn
