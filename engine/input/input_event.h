#pragma once

#include "engine/core/ref_counted.h"

namespace vn {

// Base of every input event (keys, mouse, touch, gamepad, actions). Events are delivered by
// the scene tree: to nodes that process input, then to the controls, then as unhandled input.
class InputEvent : public RefCounted {
    VN_CLASS(InputEvent, RefCounted)

public:
    // Whether this event is a press, release or movement that belongs to the named action
    // of the input map.
    virtual bool is_action(std::string_view action) const;
    bool is_action_pressed(std::string_view action) const { return is_pressed() && is_action(action); }
    bool is_action_released(std::string_view action) const { return !is_pressed() && is_action(action); }
    virtual bool is_pressed() const { return false; }
};

}  // namespace vn
