/*
 * Drives a button with simulated pointer, touch, key and action events and compares the signals it
 * sends, in order. The fixture puts one 50 x 50 button at the origin, so (10, 10) is over it and
 * (100, 100) is not. SignalLog records each signal as "B:name", and take() returns what has
 * gathered since the previous take(), so each step is checked on its own. Input helpers return
 * whether the event was handled, which matters for disabled and freed buttons.
 */
#include "engine/gui/base_button.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;
using test::SignalLog;
using Names = std::vector<std::string>;

class BaseButtonTest : public GuiFixture {
protected:
    // The button must exist before its signals can be watched. The name "B" becomes the prefix in
    // the log.
    BaseButtonTest() {
        button = add_at<BaseButton>({0, 0, 50, 50}, nullptr, "B");
        for (const char* signal : {"button_down", "pressed", "button_up", "toggled"}) {
            log.watch(*button, signal);
        }
    }
    BaseButton* button = nullptr;
    SignalLog log;
};

TEST_F(BaseButtonTest, APressIsAReleaseOverTheButton) {
    const Names full{"B:button_down", "B:pressed", "B:button_up"};
    EXPECT_TRUE(click({10, 10}));
    EXPECT_EQ(log.take(), full);

    // Leaving the button while held ends the pressing state but not the hold: button_up still
    // follows the release, and coming back over the button makes the press count again.
    press({10, 10});
    move({100, 100});
    EXPECT_FALSE(button->is_pressing());
    release({100, 100});  // let go elsewhere: no press
    EXPECT_EQ(log.take(), (Names{"B:button_down", "B:button_up"}));

    press({10, 10});
    move({100, 100});
    move({20, 20});  // and back over it
    release({20, 20});
    EXPECT_EQ(log.take(), full);

    // A touch gives the same signals as the left mouse button.
    send(make_ref<InputEventScreenTouch>(0, true, Vec2(5, 5)));
    send(make_ref<InputEventScreenTouch>(0, false, Vec2(5, 5)));
    EXPECT_EQ(log.take(), full);

    click({10, 10});
    // The expected list holds one press, from the left click just before; the right button adds
    // nothing.
    press({10, 10}, InputEventMouseButton::RIGHT);  // only the left button presses
    release({10, 10}, InputEventMouseButton::RIGHT);
    EXPECT_EQ(log.take(), full);

    // In this mode "pressed" moves from the release to the moment the button goes down, and the
    // release sends only button_up.
    button->set_action_mode(BaseButton::ACTION_MODE_BUTTON_PRESS);
    press({10, 10});
    EXPECT_EQ(log.take(), (Names{"B:button_down", "B:pressed"}));
    release({10, 10});
    EXPECT_EQ(log.take(), Names{"B:button_up"});
}

TEST_F(BaseButtonTest, UiAcceptPressesTheFocusedButton) {
    EXPECT_FALSE(tap("ui_accept"));  // not focused
    EXPECT_TRUE(log.take().empty());
    button->grab_focus();
    EXPECT_TRUE(action("ui_accept", true));
    EXPECT_EQ(log.take(), Names{"B:button_down"});
    EXPECT_TRUE(action("ui_accept", false));
    EXPECT_EQ(log.take(), (Names{"B:pressed", "B:button_up"}));

    key("Return");
    // The last argument marks a key repeat. It must not start a second press, so button_down
    // appears once for the whole hold.
    send(make_ref<InputEventKey>(InputEventKey::key_code("Return"), true, 0, true));  // held: echo
    key("Return", false);
    EXPECT_EQ(log.take(), (Names{"B:button_down", "B:pressed", "B:button_up"}));
}

TEST_F(BaseButtonTest, ADisabledButtonTakesNoPressButStillStopsThePointer) {
    button->set_disabled(true);
    button->grab_focus();
    // The click is still handled although no signal is sent, so it does not reach whatever lies
    // beneath.
    EXPECT_TRUE(click({10, 10}));
    tap("ui_accept");
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_DISABLED);
}

TEST_F(BaseButtonTest, AToggleButtonFlipsBeforeItReportsThePress) {
    button->set_pressed(true);  // not a toggle button: ignored
    EXPECT_FALSE(button->is_pressed());
    button->set_toggle_mode(true);
    click({10, 10});
    EXPECT_TRUE(button->is_pressed());
    // "toggled" comes before "pressed", so a handler of "pressed" already reads the new state.
    EXPECT_EQ(log.take(), (Names{"B:button_down", "B:toggled", "B:pressed", "B:button_up"}));
    button->set_pressed(false);  // by code: toggled only
    EXPECT_EQ(log.take(), Names{"B:toggled"});
}

TEST_F(BaseButtonTest, ItsDrawModeFollowsPointerAndState) {
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_NORMAL);
    move({10, 10});
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_HOVER);
    press({10, 10});
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_HOVER_PRESSED);
    // Still held, but with the pointer away it looks normal, because letting go here would not
    // press it.
    move({100, 100});
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_NORMAL);
    release({100, 100});
    // Needed before set_pressed(), which is ignored otherwise. The pointer is still away, hence
    // the plain pressed look without hover.
    button->set_toggle_mode(true);
    button->set_pressed(true);
    EXPECT_EQ(button->get_draw_mode(), BaseButton::DRAW_PRESSED);
}

TEST_F(BaseButtonTest, AHandlerMayFreeTheButton) {
    button->connect("pressed",
                    Callable::function(nullptr, "close", [this](std::span<const Variant>) {
                        // queue_free() puts the deletion off, so the button can finish handling
                        // its own release after the handler returns. It is gone only after step(),
                        // and the same click then finds nothing to handle it.
                        button->queue_free();
                        return Variant();
                    }));
    EXPECT_TRUE(click({10, 10}));
    step();
    EXPECT_EQ(root->get_child_count(), 0u);
    EXPECT_FALSE(click({10, 10}));
}

}  // namespace
}  // namespace vn
