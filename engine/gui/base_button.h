#pragma once

#include "engine/gui/button_group.h"
#include "engine/gui/control.h"

namespace vn {

// What every button shares: a press by the left mouse button, a touch, or ui_accept while it
// has the focus. button_down comes with the press, pressed and button_up with the release
// over the button (or pressed already with the press in ACTION_MODE_BUTTON_PRESS); a release
// elsewhere only ends the press. A toggle button flips its pressed state on each press
// (emitting toggled(pressed) before pressed); in a group, one member is pressed at a time.
// Disabled, it takes no presses.
class BaseButton : public Control {
    VN_CLASS(BaseButton, Control)

public:
    enum ActionMode : int { ACTION_MODE_BUTTON_PRESS, ACTION_MODE_BUTTON_RELEASE };
    enum DrawMode : int {
        DRAW_NORMAL,
        DRAW_PRESSED,
        DRAW_HOVER,
        DRAW_DISABLED,
        DRAW_HOVER_PRESSED
    };

    BaseButton();
    ~BaseButton() override;

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool is_toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool toggle);
    // The toggle state; setting it emits toggled, not pressed. Ignored outside toggle mode.
    bool is_pressed() const { return pressed_; }
    void set_pressed(bool pressed);
    ActionMode get_action_mode() const { return action_mode_; }
    void set_action_mode(ActionMode mode) { action_mode_ = mode; }
    Ref<ButtonGroup> get_button_group() const { return group_; }
    void set_button_group(const Ref<ButtonGroup>& group);

    // Being pressed down right now, by the pointer over it or by the key.
    bool is_pressing() const { return press_attempt_ && pressing_inside_; }
    DrawMode get_draw_mode() const;

protected:
    void on_gui_input(const Ref<InputEvent>& event) override;
    // After the state change of a press, before the pressed signal.
    virtual void on_pressed() {}
    virtual void on_toggled(bool) {}

private:
    void press_down();
    void press_up(bool inside);
    void activate();

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool pressed_ = false;
    bool press_attempt_ = false;
    bool pressing_inside_ = false;
    ActionMode action_mode_ = ACTION_MODE_BUTTON_RELEASE;
    Ref<ButtonGroup> group_;
};

}  // namespace vn
