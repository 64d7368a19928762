/*
 * Binds the event classes' methods and properties to names, and converts between SDL's codes and
 * readable names. An event does not know its actions: is_action() asks the main InputMap, which
 * finds out the concrete type. The name-to-code functions here are what the map uses when it
 * parses binding texts.
 */
#include "engine/input/input_event.h"

#include <SDL.h>

#include "engine/core/class_builder.h"
#include "engine/input/input_map.h"

namespace vn {

VN_CLASS_TABLE(InputEvent) {
    c.method("is_action", &InputEvent::is_action);
    c.method("is_action_pressed", &InputEvent::is_action_pressed);
    c.method("is_action_released", &InputEvent::is_action_released);
    c.method("is_pressed", &InputEvent::is_pressed);
}
VN_CLASS_TABLE(InputEventKey) {
    c.property("keycode", &InputEventKey::keycode);
    c.property("pressed", &InputEventKey::pressed);
    c.property("echo", &InputEventKey::echo);
}
VN_CLASS_TABLE(InputEventMouseButton) {
    c.property("button_index", &InputEventMouseButton::button_index);
    c.property("pressed", &InputEventMouseButton::pressed);
    c.property("position", &InputEventMouseButton::position);
    c.property("double_click", &InputEventMouseButton::double_click);
}
VN_CLASS_TABLE(InputEventMouseMotion) {
    c.property("position", &InputEventMouseMotion::position);
    c.property("relative", &InputEventMouseMotion::relative);
}
VN_CLASS_TABLE(InputEventScreenTouch) {
    c.property("index", &InputEventScreenTouch::index);
    c.property("pressed", &InputEventScreenTouch::pressed);
    c.property("position", &InputEventScreenTouch::position);
}
VN_CLASS_TABLE(InputEventJoypadButton) {
    c.property("button", &InputEventJoypadButton::button);
    c.property("pressed", &InputEventJoypadButton::pressed);
}
VN_CLASS_TABLE(InputEventJoypadMotion) {
    c.property("axis", &InputEventJoypadMotion::axis);
    c.property("value", &InputEventJoypadMotion::value);
}
VN_CLASS_TABLE(InputEventAction) {
    c.property("action", &InputEventAction::action);
    c.property("pressed", &InputEventAction::pressed);
}

// Ignores whether the input is down; is_action_pressed() and is_action_released() add that test.
// An axis at 0.3 belongs to its action but is not past half way, so it counts as released.
bool InputEvent::is_action(std::string_view action) const {
    return InputMap::main().event_matches(action, *this);
}

int32_t InputEventKey::key_code(std::string_view name) {
    // A string_view need not end in a zero byte, which SDL's C functions rely on, hence the
    // temporary string.
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    return code == SDLK_UNKNOWN ? 0 : static_cast<int32_t>(code);
}

// SDL may reuse the returned buffer on a later call; returning a std::string copies the text out
// in time.
std::string InputEventKey::key_name(int32_t keycode) { return SDL_GetKeyName(keycode); }

std::string InputEventKey::describe() const {
    return std::string("key ") + key_name(keycode) + (pressed ? " down" : " up");
}

std::string InputEventMouseButton::describe() const {
    return "mouse button " + std::to_string(button_index) + (pressed ? " down at " : " up at ") +
           Variant(position).to_string();
}

int InputEventJoypadButton::button_code(std::string_view name) {
    const SDL_GameControllerButton button =
        SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    // Unknown is -1 rather than 0 as for keys, because 0 is a real button (A). InputMap::parse()
    // therefore accepts codes from 0 up.
    return button == SDL_CONTROLLER_BUTTON_INVALID ? -1 : static_cast<int>(button);
}

int InputEventJoypadMotion::axis_code(std::string_view name) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    // Axis 0 is the left stick's horizontal one, so here too the unknown value must be negative.
    return axis == SDL_CONTROLLER_AXIS_INVALID ? -1 : static_cast<int>(axis);
}

}  // namespace vn
