#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/gui/side.h"
#include "engine/input/input_event.h"

namespace vn {

class Control;
class SceneTree;

// The controls' side of one scene tree: the focus owner, the control under the pointer, the
// control that holds the pointer while a button is down, and the delivery of input to them.
// The tree keeps it from the first control that needs it and hands it every input event
// that no node processing input has taken.
//
// Pointer events go to the topmost control under the pointer (or to the one that holds the
// pointer), then up through its parent controls while they let them pass; a wheel event goes
// on up to a control that uses it. Other events go to the focus owner and up through its
// parents; when none uses them, the ui_* navigation actions move the focus.
class GuiContext : public Object {
    VN_CLASS(GuiContext, Object)

public:
    // The tree's context, made and installed on first use.
    static GuiContext& of(SceneTree& tree);
    // Null when the tree has none yet.
    static GuiContext* find(const SceneTree* tree);

    explicit GuiContext(SceneTree& tree);

    Control* get_focus_owner() const;
    // Moves the focus (null: nobody has it), emitting focus_exited, then focus_entered.
    void set_focus_owner(Control* control);
    Control* get_hovered() const;

    // True when a control used the event or stopped it.
    bool handle_input(const Ref<InputEvent>& event);
    void accept_event() { accepted_ = true; }

    // A control was hidden (loses focus, hover and the pointer, with signals) or left the
    // tree (forgotten without signals).
    void control_hidden(Control& control);
    void control_removed(const Control& control);

private:
    bool handle_pointer(const Ref<InputEvent>& event, Vec2 position, bool pressed, bool is_wheel);
    bool handle_motion(const Ref<InputEvent>& event, Vec2 position);
    bool handle_focus_input(const Ref<InputEvent>& event);
    bool navigate(const InputEvent& event);
    // Gives the event to control and its parent controls in turn; true when it was used or
    // stopped.
    bool deliver(Control* control, const Ref<InputEvent>& event, bool pointer, bool is_wheel);
    void set_hovered(Control* control);
    Control* pick(Vec2 position) const;
    Vec2 to_canvas(Vec2 viewport_point) const;

    SceneTree& tree_;
    ObjectId focus_owner_ = 0;
    ObjectId hovered_ = 0;
    ObjectId pointer_holder_ = 0;  // the control pressed on, until the last button is up
    int buttons_down_ = 0;
    std::map<int, int> axis_directions_;  // gamepad axes past half way, for navigation edges
    bool accepted_ = false;
};

}  // namespace vn
