#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref_counted.h"
#include "engine/core/vec2.h"

namespace vn {

// Base of every input event. Events are delivered by the scene tree: to nodes that process
// input, then to the controls, then as unhandled input. Positions are in design-size
// coordinates, whatever the size of the window.
class InputEvent : public RefCounted {
    VN_CLASS(InputEvent, RefCounted)

public:
    // Whether this event belongs to the named action of the input map.
    bool is_action(std::string_view action) const;
    bool is_action_pressed(std::string_view action) const { return is_pressed() && is_action(action); }
    bool is_action_released(std::string_view action) const { return !is_pressed() && is_action(action); }
    virtual bool is_pressed() const { return false; }
    virtual std::string describe() const { return get_class(); }
};

// A key of the keyboard. Key codes are those of the platform layer; key_code() and
// key_name() convert from and to names such as "Return", "Space", "Escape", "A", "F11".
class InputEventKey : public InputEvent {
    VN_CLASS(InputEventKey, InputEvent)

public:
    enum Modifier : uint32_t { SHIFT = 1, CTRL = 2, ALT = 4 };

    InputEventKey() = default;
    InputEventKey(int32_t keycode, bool pressed, uint32_t modifiers = 0, bool echo = false)
        : keycode(keycode), pressed(pressed), modifiers(modifiers), echo(echo) {}

    static int32_t key_code(std::string_view name);  // 0 for an unknown name
    static std::string key_name(int32_t keycode);

    bool is_pressed() const override { return pressed; }
    std::string describe() const override;

    int32_t keycode = 0;
    bool pressed = false;
    uint32_t modifiers = 0;
    bool echo = false;
};

class InputEventMouseButton : public InputEvent {
    VN_CLASS(InputEventMouseButton, InputEvent)

public:
    enum Button : int { LEFT = 1, MIDDLE = 2, RIGHT = 3, WHEEL_UP = 4, WHEEL_DOWN = 5 };

    InputEventMouseButton() = default;
    InputEventMouseButton(int button, bool pressed, Vec2 position)
        : button_index(button), pressed(pressed), position(position) {}

    bool is_pressed() const override { return pressed; }
    std::string describe() const override;

    int button_index = LEFT;
    bool pressed = false;
    Vec2 position;
    bool double_click = false;
};

class InputEventMouseMotion : public InputEvent {
    VN_CLASS(InputEventMouseMotion, InputEvent)

public:
    InputEventMouseMotion() = default;
    InputEventMouseMotion(Vec2 position, Vec2 relative) : position(position), relative(relative) {}

    Vec2 position;
    Vec2 relative;
};

class InputEventScreenTouch : public InputEvent {
    VN_CLASS(InputEventScreenTouch, InputEvent)

public:
    InputEventScreenTouch() = default;
    InputEventScreenTouch(int index, bool pressed, Vec2 position)
        : index(index), pressed(pressed), position(position) {}

    bool is_pressed() const override { return pressed; }

    int index = 0;
    bool pressed = false;
    Vec2 position;
};

// A gamepad button, numbered as the platform's game-controller layout (A, B, X, Y, back,
// guide, start, stick presses, shoulders, d-pad); button_code() converts from names.
class InputEventJoypadButton : public InputEvent {
    VN_CLASS(InputEventJoypadButton, InputEvent)

public:
    InputEventJoypadButton() = default;
    InputEventJoypadButton(int button, bool pressed) : button(button), pressed(pressed) {}

    static int button_code(std::string_view name);  // -1 for an unknown name
    bool is_pressed() const override { return pressed; }

    int button = 0;
    bool pressed = false;
};

// A gamepad axis, value from -1 to 1. Counts as pressed beyond half way.
class InputEventJoypadMotion : public InputEvent {
    VN_CLASS(InputEventJoypadMotion, InputEvent)

public:
    InputEventJoypadMotion() = default;
    InputEventJoypadMotion(int axis, double value) : axis(axis), value(value) {}

    static int axis_code(std::string_view name);  // -1 for an unknown name
    bool is_pressed() const override { return value > 0.5 || value < -0.5; }

    int axis = 0;
    double value = 0.0;
};

// A named action raised directly (by input scripts, or by code that presses an action).
class InputEventAction : public InputEvent {
    VN_CLASS(InputEventAction, InputEvent)

public:
    InputEventAction() = default;
    InputEventAction(std::string action, bool pressed) : action(std::move(action)), pressed(pressed) {}

    bool is_pressed() const override { return pressed; }
    std::string describe() const override { return "action " + action; }

    std::string action;
    bool pressed = false;
};

}  // namespace vn
