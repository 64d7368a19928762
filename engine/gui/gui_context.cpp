/*
 * Routes input events to controls and keeps track of which one has the focus, which is hovered and
 * which holds the pointer. Pointer events are aimed by position or go to the holder; other events
 * go to the focus owner and, if nobody takes them, may move the focus. Either way deliver()
 * carries the event up through the parents. The three controls are remembered by id and looked up
 * again after calls that can run handlers, because a handler may hide, remove or destroy a
 * control.
 */
#include "engine/gui/gui_context.h"

#include "engine/core/class_builder.h"
#include "engine/gui/control.h"
#include "engine/gui/control_picker.h"
#include "engine/gui/focus_finder.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"

namespace vn {

VN_CLASS_TABLE(GuiContext) {
    c.method("get_focus_owner", &GuiContext::get_focus_owner);
    c.method("get_hovered", &GuiContext::get_hovered);
}

namespace {

Control* control_of(ObjectId id) {
    return dynamic_cast<Control*>(ObjectDB::get(id));
}

// The same pointer event with its position in the control's own space.
Ref<InputEvent> localized(const Ref<InputEvent>& event, const Transform2D& to_local) {
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(event.get())) {
        auto local = make_ref<InputEventMouseButton>(button->button_index, button->pressed,
                                                     to_local.xform(button->position));
        local->double_click = button->double_click;
        return local;
    }
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(event.get())) {
        // relative is a displacement, so it takes the basis alone; the translation would shift it.
        return make_ref<InputEventMouseMotion>(to_local.xform(motion->position),
                                               to_local.basis_xform(motion->relative));
    }
    if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(event.get())) {
        return make_ref<InputEventScreenTouch>(touch->index, touch->pressed,
                                               to_local.xform(touch->position));
    }
    return event;
}

// The navigation actions, in the order in which an event is tested against them.
struct Navigation {
    const char* action;
    int side;  // a Side, or -1 for next and -2 for previous
};
// The first match wins, so an event bound to both ui_focus_next and ui_right moves to the next
// control.
constexpr Navigation kNavigation[] = {
    {"ui_focus_next", -1},    {"ui_focus_prev", -2},  {"ui_up", SIDE_TOP},
    {"ui_down", SIDE_BOTTOM}, {"ui_left", SIDE_LEFT}, {"ui_right", SIDE_RIGHT},
};

}  // namespace

GuiContext& GuiContext::of(SceneTree& tree) {
    if (GuiContext* context = find(&tree)) return *context;
    auto context = std::make_unique<GuiContext>(tree);
    // Taken before the move empties the pointer. The handler keeps this raw address, so it is
    // usable only while the tree holds the context.
    GuiContext* raw = context.get();
    tree.set_gui_state(std::move(context));
    tree.set_gui_input_handler(
        [raw](const Ref<InputEvent>& event) { return raw->handle_input(event); });
    return *raw;
}

GuiContext* GuiContext::find(const SceneTree* tree) {
    return tree ? dynamic_cast<GuiContext*>(tree->get_gui_state()) : nullptr;
}

GuiContext::GuiContext(SceneTree& tree) : tree_(tree) {}

Control* GuiContext::get_focus_owner() const {
    return control_of(focus_owner_);
}
Control* GuiContext::get_hovered() const {
    return control_of(hovered_);
}

void GuiContext::set_focus_owner(Control* control) {
    Control* previous = get_focus_owner();
    if (previous == control) return;
    // Stored before any signal, so handlers already see the new owner.
    focus_owner_ = control ? control->get_instance_id() : 0;
    if (previous) {
        previous->queue_redraw();
        previous->emit_signal("focus_exited");
    }
    // A handler of focus_exited may have moved the focus on already.
    if (!control || get_focus_owner() != control) return;
    control->queue_redraw();
    control->emit_signal("focus_entered");
    const ObjectId id = control->get_instance_id();
    // The id is looked up at each step because on_descendant_focused may destroy the focused
    // control, which the next call would be handed.
    for (Control* above = control->get_parent_control(); above && control_of(id);
         above = above->get_parent_control()) {
        above->on_descendant_focused(*control);
    }
}

void GuiContext::set_hovered(Control* control) {
    Control* previous = get_hovered();
    if (previous == control) return;
    hovered_ = control ? control->get_instance_id() : 0;
    if (previous) {
        previous->queue_redraw();
        previous->emit_signal("mouse_exited");
    }
    if (control && get_hovered() == control) {
        control->queue_redraw();
        control->emit_signal("mouse_entered");
    }
}

void GuiContext::control_hidden(Control& control) {
    const ObjectId id = control.get_instance_id();
    // Dropped first and silently; the two setters below emit signals, whose handlers then find no
    // stale holder.
    if (pointer_holder_ == id) pointer_holder_ = 0;
    if (hovered_ == id) set_hovered(nullptr);
    if (focus_owner_ == id) set_focus_owner(nullptr);
}

// Clears the ids without the exit signals that hiding sends.
void GuiContext::control_removed(const Control& control) {
    const ObjectId id = control.get_instance_id();
    if (pointer_holder_ == id) pointer_holder_ = 0;
    if (hovered_ == id) hovered_ = 0;
    if (focus_owner_ == id) focus_owner_ = 0;
}

Vec2 GuiContext::to_canvas(Vec2 viewport_point) const {
    const auto* viewport = dynamic_cast<const Viewport*>(tree_.get_root());
    if (!viewport) return viewport_point;
    // A canvas transform that shifts by (100, 0) turns viewport point (130, 20) into canvas point
    // (30, 20).
    return viewport->get_canvas_transform().affine_inverse().xform(viewport_point);
}

Control* GuiContext::pick(Vec2 position) const {
    return ControlPicker::pick(*tree_.get_root(), to_canvas(position));
}

bool GuiContext::handle_input(const Ref<InputEvent>& event) {
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(event.get())) {
        const bool wheel = button->button_index == InputEventMouseButton::WHEEL_UP ||
                           button->button_index == InputEventMouseButton::WHEEL_DOWN;
        return handle_pointer(event, button->position, button->pressed, wheel);
    }
    if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(event.get())) {
        return handle_pointer(event, touch->position, touch->pressed, false);
    }
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(event.get())) {
        return handle_motion(event, motion->position);
    }
    return handle_focus_input(event);
}

bool GuiContext::handle_pointer(const Ref<InputEvent>& event, Vec2 position, bool pressed,
                                bool is_wheel) {
    // A wheel goes to whatever lies under the pointer, even during a drag, and leaves the holder
    // and the button count alone.
    if (is_wheel) return deliver(pick(position), event, true, true);
    Control* target = control_of(pointer_holder_);
    if (pressed) {
        if (!target) target = pick(position);
        if (!target) return false;
        // Set before the focus moves and looked up again afterwards, in case a focus handler hid
        // the target and so cleared this id; deliver() then gets null and returns false.
        pointer_holder_ = target->get_instance_id();
        ++buttons_down_;
        const auto* button = dynamic_cast<const InputEventMouseButton*>(event.get());
        const bool left = !button || button->button_index == InputEventMouseButton::LEFT;
        if (left && target->get_focus_mode() != Control::FOCUS_NONE) target->grab_focus();
        return deliver(control_of(pointer_holder_), event, true, false);
    }
    // The holder stays until the last button is up: left down, right down, left up leaves a count
    // of 1. target was looked up earlier, so the final release still reaches the holder.
    if (buttons_down_ > 0 && --buttons_down_ == 0) pointer_holder_ = 0;
    return deliver(target ? target : pick(position), event, true, false);
}

bool GuiContext::handle_motion(const Ref<InputEvent>& event, Vec2 position) {
    Control* under = pick(position);
    set_hovered(under);
    Control* holder = control_of(pointer_holder_);
    // During a drag the holder gets the motion while hover follows the pointer. get_hovered() is
    // read again since the hover signals may have changed it.
    return deliver(holder ? holder : get_hovered(), event, true, false);
}

bool GuiContext::handle_focus_input(const Ref<InputEvent>& event) {
    Control* owner = get_focus_owner();
    if (!owner) return false;
    // The owner has the first say; navigation only sees events that it and its parents left.
    if (deliver(owner, event, false, false)) return true;
    return navigate(*event);
}

bool GuiContext::navigate(const InputEvent& event) {
    // A stick held past half way sends many events: only the first one moves the focus.
    bool repeated = false;
    if (const auto* motion = dynamic_cast<const InputEventJoypadMotion*>(&event)) {
        const int direction = motion->value > 0.5 ? 1 : motion->value < -0.5 ? -1 : 0;
        // Recorded before any return below, so a stick falling back to within half way clears the
        // direction and the next push counts as new. Values 0.6, 0.9, 0.3, 0.7 give 1, 1, 0, 1,
        // and only the second is a repeat.
        int& held = axis_directions_[motion->axis];
        repeated = direction != 0 && held == direction;
        held = direction;
    }
    Control* owner = get_focus_owner();
    if (!owner) return false;
    for (const Navigation& navigation : kNavigation) {
        if (!event.is_action_pressed(navigation.action)) continue;
        if (repeated) return true;
        Control* target = navigation.side == -1 ? owner->find_next_valid_focus()
                          : navigation.side == -2
                              ? owner->find_prev_valid_focus()
                              : owner->find_focus_neighbour(Side(navigation.side));
        if (target) target->grab_focus();
        // An event matching an action is consumed even when there is no control to move to.
        return true;
    }
    return false;
}

bool GuiContext::deliver(Control* control, const Ref<InputEvent>& event, bool pointer,
                         bool is_wheel) {
    accepted_ = false;
    bool stopped = false;
    const auto* root = dynamic_cast<const Viewport*>(tree_.get_root());
    const Transform2D viewport_to_canvas =
        root ? root->get_canvas_transform().affine_inverse() : Transform2D();
    // A null control skips the loop and returns false.
    for (ObjectId id = control ? control->get_instance_id() : 0; id != 0;) {
        Control* at = control_of(id);
        if (!at || !at->is_inside_tree()) return accepted_ || stopped;
        const Control::MouseFilter filter = at->get_mouse_filter();
        if (!pointer || filter != Control::MOUSE_FILTER_IGNORE) {
            // Converted afresh at each level from the original event: viewport to canvas, then
            // canvas to the control's own space.
            const Ref<InputEvent> local =
                pointer ? localized(event, at->get_global_transform().affine_inverse() *
                                               viewport_to_canvas)
                        : event;
            at->emit_signal("gui_input", Variant(local.get()));
            if (accepted_) return true;
            // If the signal's handler removed the control, the event counts as handled and goes no
            // further.
            if (!(at = control_of(id)) || !at->is_inside_tree()) return true;
            at->on_gui_input(local);
            if (accepted_) return true;
            if (pointer && filter == Control::MOUSE_FILTER_STOP) {
                // A wheel goes on up to whatever scrolls, past controls that stop the rest.
                if (!is_wheel) return true;
                stopped = true;
            }
            if (!(at = control_of(id))) return true;
        }
        Control* parent = at->get_parent_control();
        id = parent ? parent->get_instance_id() : 0;
    }
    // True for a wheel that a stopping control let pass, even if nobody above accepted it.
    return accepted_ || stopped;
}

}  // namespace vn
