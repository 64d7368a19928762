/*
 * Turns pointer and ui_accept input into presses. on_gui_input drives press_down and press_up,
 * which track two flags: press_attempt_ (a press began here and has not ended) and
 * pressing_inside_ (it is still over the button). activate then flips the toggle state, calls
 * on_pressed and emits pressed, first on the button and then on its group.
 */
#include "engine/gui/base_button.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(BaseButton) {
    c.property("disabled", &BaseButton::is_disabled, &BaseButton::set_disabled);
    c.property("toggle_mode", &BaseButton::is_toggle_mode, &BaseButton::set_toggle_mode);
    c.property("pressed", &BaseButton::is_pressed, &BaseButton::set_pressed);
    c.property("action_mode", &BaseButton::get_action_mode, &BaseButton::set_action_mode);
    c.property("group", &BaseButton::get_button_group, &BaseButton::set_button_group);
    c.method("is_pressed", &BaseButton::is_pressed);
    c.method("set_pressed", &BaseButton::set_pressed);
    c.method("is_disabled", &BaseButton::is_disabled);
    c.method("set_disabled", &BaseButton::set_disabled);
    c.method("get_button_group", &BaseButton::get_button_group);
    c.method("set_button_group", &BaseButton::set_button_group);
    c.method("get_draw_mode", &BaseButton::get_draw_mode);
    c.signal("pressed");
    c.signal("button_down");
    c.signal("button_up");
    c.signal("toggled", {"button_pressed"});
}

namespace {

// Test the result before reading pressed: for a mouse button other than the left one it is written
// although the function returns false.
bool is_pointer_press(const InputEvent& event, bool& pressed) {
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(&event)) {
        pressed = button->pressed;
        return button->button_index == InputEventMouseButton::LEFT;
    }
    if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event)) {
        pressed = touch->pressed;
        return true;
    }
    return false;
}

Vec2 pointer_position(const InputEvent& event) {
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(&event))
        return button->position;
    if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&event))
        return touch->position;
    return {};
}

}  // namespace

BaseButton::BaseButton() {
    set_focus_mode(FOCUS_ALL);
}

BaseButton::~BaseButton() {
    if (group_) group_->remove(*this);
}

void BaseButton::set_disabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    // Drops a press under way without button_up or pressed. If the button is enabled again before
    // the release, press_up finds no attempt and returns.
    if (disabled) press_attempt_ = pressing_inside_ = false;
    queue_redraw();
}

void BaseButton::set_toggle_mode(bool toggle) {
    toggle_mode_ = toggle;
    // The state is cleared directly and without a toggled signal; set_pressed would ignore the
    // call, as toggle_mode_ is already false here.
    if (!toggle && pressed_) {
        pressed_ = false;
        queue_redraw();
    }
}

void BaseButton::set_pressed(bool pressed) {
    if (!toggle_mode_ || pressed == pressed_) return;
    pressed_ = pressed;
    queue_redraw();
    // The others go first: with A pressed, pressing B emits toggled(false) on A and then
    // toggled(true) on B. The releases pass false, so they do not come back into this branch.
    if (pressed && group_) group_->release_others(*this);
    on_toggled(pressed);
    emit_signal("toggled", pressed);
}

void BaseButton::set_button_group(const Ref<ButtonGroup>& group) {
    if (group == group_) return;
    if (group_) group_->remove(*this);
    group_ = group;
    if (group_) {
        group_->add(*this);
        // A button that joins while pressed wins over the member pressed until now.
        if (pressed_) group_->release_others(*this);
    }
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DRAW_DISABLED;
    // A toggled-on button looks pressed with no press under way, while a plain one dragged off
    // loses the pressed look until the pointer returns.
    const bool down = is_pressing() || pressed_;
    if (down) return is_hovered() ? DRAW_HOVER_PRESSED : DRAW_PRESSED;
    return is_hovered() ? DRAW_HOVER : DRAW_NORMAL;
}

void BaseButton::on_gui_input(const Ref<InputEvent>& event) {
    if (disabled_) return;
    const InputEvent& e = *event;
    bool down = false;
    if (is_pointer_press(e, down)) {
        accept_event();
        if (down) {
            press_down();
        } else {
            press_up(has_point(pointer_position(e)));
        }
        return;
    }
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&e)) {
        // Leaving the button clears only pressing_inside_, so coming back before the release makes
        // the press count again.
        if (!press_attempt_) return;
        const bool inside = has_point(motion->position);
        if (inside != pressing_inside_) {
            pressing_inside_ = inside;
            queue_redraw();
        }
        return;
    }
    if (e.is_action("ui_accept")) {
        const auto* key = dynamic_cast<const InputEventKey*>(&e);
        accept_event();
        // Repeats of a held key are accepted but start no further press, so holding it gives one
        // button_down.
        if (key && key->echo) return;
        if (e.is_pressed()) {
            press_down();
        } else if (press_attempt_) {
            // A key has no position to test, so its release counts as inside.
            press_up(true);
        }
    }
}

void BaseButton::press_down() {
    press_attempt_ = pressing_inside_ = true;
    queue_redraw();
    const ObjectId id = get_instance_id();
    emit_signal("button_down");
    if (action_mode_ == ACTION_MODE_BUTTON_PRESS && ObjectDB::is_alive(id)) activate();
}

void BaseButton::press_up(bool inside) {
    if (!press_attempt_) return;
    // Worked out before the flags are cleared, as it reads pressing_inside_. They are cleared
    // before activate so that handlers already see is_pressing() as false.
    const bool activates = inside && pressing_inside_ && action_mode_ == ACTION_MODE_BUTTON_RELEASE;
    press_attempt_ = pressing_inside_ = false;
    queue_redraw();
    // Taken while the button surely exists, because handlers run by activate may free it;
    // button_up is then skipped.
    const ObjectId id = get_instance_id();
    if (activates) activate();
    if (ObjectDB::is_alive(id)) emit_signal("button_up");
}

void BaseButton::activate() {
    const ObjectId id = get_instance_id();
    if (toggle_mode_) {
        // A pressed member of a group stays pressed.
        if (!(pressed_ && group_)) set_pressed(!pressed_);
    }
    // set_pressed has run the toggled handlers by now, and on_pressed may free the button as well,
    // hence a check after each.
    if (!ObjectDB::is_alive(id)) return;
    on_pressed();
    if (!ObjectDB::is_alive(id)) return;
    const Ref<ButtonGroup> group = group_;  // the handlers may free the button
    emit_signal("pressed");
    if (group && ObjectDB::is_alive(id)) group->emit_signal("pressed", Variant(this));
}

}  // namespace vn
