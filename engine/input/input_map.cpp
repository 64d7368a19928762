/*
 * Turns binding texts into numeric codes once, when they are added, so that matching an event
 * compares numbers instead of names. InputMap holds the bindings, and Input holds the state that
 * events leave behind. Input::note() asks the main map which actions an event belongs to and
 * stores the event's pressed state under those names. Input keeps its own table of names, so
 * clearing the map does not change what it reports as held.
 */
#include "engine/input/input_map.h"

#include <algorithm>

#include "engine/core/print.h"

namespace vn {

namespace {

// The bindings are texts in the form that parse() reads, so defaults take the same path as
// bindings from settings.
struct DefaultAction {
    const char* action;
    std::vector<const char*> bindings;
};

// Built on the first call and kept. The order of the entries becomes the order of actions_of() in
// a fresh map: Space gives ui_accept, then ui_select.
const std::vector<DefaultAction>& default_actions() {
    static const std::vector<DefaultAction> defaults = {
        {"ui_accept", {"key:Return", "key:Keypad Enter", "key:Space", "joy:a"}},
        {"ui_select", {"key:Space", "joy:y"}},
        {"ui_cancel", {"key:Escape", "joy:b"}},
        {"ui_focus_next", {"key:Tab"}},
        {"ui_focus_prev", {"key:Shift+Tab"}},
        {"ui_up", {"key:Up", "joy:dpup", "axis:lefty-"}},
        {"ui_down", {"key:Down", "joy:dpdown", "axis:lefty+"}},
        {"ui_left", {"key:Left", "joy:dpleft", "axis:leftx-"}},
        {"ui_right", {"key:Right", "joy:dpright", "axis:leftx+"}},
        {"ui_page_up", {"key:PageUp"}},
        {"ui_page_down", {"key:PageDown"}},
        {"ui_home", {"key:Home"}},
        {"ui_end", {"key:End"}},
    };
    return defaults;
}

// The valid buttons start at 1, so parse() can reject the -1 of an unknown name with a test for
// above zero.
int mouse_button(std::string_view name) {
    if (name == "left") return InputEventMouseButton::LEFT;
    if (name == "right") return InputEventMouseButton::RIGHT;
    if (name == "middle") return InputEventMouseButton::MIDDLE;
    if (name == "wheel_up") return InputEventMouseButton::WHEEL_UP;
    if (name == "wheel_down") return InputEventMouseButton::WHEEL_DOWN;
    return -1;
}

}  // namespace

InputMap& InputMap::main() {
    static InputMap map;
    return map;
}

InputMap::InputMap() { load_defaults(); }

// Both containers go together: order_ lists the keys of actions_, and actions_of() walks order_.
void InputMap::clear() {
    order_.clear();
    actions_.clear();
}

// Adds to what is there. A second call stores the default bindings twice, which leaves the matches
// unchanged; call clear() first to start over.
void InputMap::load_defaults() {
    for (const DefaultAction& action : default_actions()) {
        add_action(action.action);
        for (const char* binding : action.bindings) add_binding(action.action, binding);
    }
}

void InputMap::add_action(const std::string& action) {
    // emplace does nothing for a known name, so its bindings survive and order_ holds no
    // duplicates.
    if (actions_.emplace(action, std::vector<Binding>()).second) order_.push_back(action);
}

bool InputMap::has_action(std::string_view action) const {
    return actions_.count(std::string(action)) > 0;
}

// Expects a zeroed binding, since modifiers are added bit by bit. It may be partly filled when the
// result is false, so the caller must drop it then. For "key:Shift+Tab" the loop takes "Shift"
// off, sets SHIFT and leaves "Tab" to look up.
bool InputMap::parse(std::string_view text, Binding& binding) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view kind = text.substr(0, colon);
    std::string_view name = text.substr(colon + 1);
    if (kind == "key") {
        binding.kind = Binding::Kind::Key;
        // Modifiers come first: Shift+Tab, Ctrl+S.
        for (size_t plus = name.find('+'); plus != std::string_view::npos && plus + 1 < name.size();
             plus = name.find('+')) {
            const std::string_view modifier = name.substr(0, plus);
            if (modifier == "Shift") {
                binding.modifiers |= InputEventKey::SHIFT;
            } else if (modifier == "Ctrl") {
                binding.modifiers |= InputEventKey::CTRL;
            } else if (modifier == "Alt") {
                binding.modifiers |= InputEventKey::ALT;
            } else {
                return false;
            }
            name.remove_prefix(plus + 1);
        }
        // A plus in last place is part of the key name, not a separator: "Ctrl++" arrives here as
        // CTRL with the name "+".
        binding.code = InputEventKey::key_code(name);
        return binding.code != 0;
    }
    if (kind == "mouse") {
        binding.kind = Binding::Kind::MouseButton;
        binding.code = mouse_button(name);
        return binding.code > 0;
    }
    if (kind == "joy") {
        binding.kind = Binding::Kind::JoypadButton;
        binding.code = InputEventJoypadButton::button_code(name);
        return binding.code >= 0;
    }
    if (kind == "axis") {
        // The emptiness test must come first, as back() on an empty view is undefined.
        if (name.empty() || (name.back() != '+' && name.back() != '-')) return false;
        binding.kind = Binding::Kind::JoypadAxis;
        binding.direction = name.back() == '+' ? 1 : -1;
        // The sign is cut off before the lookup: "lefty-" becomes the axis "lefty" with direction
        // -1.
        binding.code = InputEventJoypadMotion::axis_code(name.substr(0, name.size() - 1));
        return binding.code >= 0;
    }
    return false;
}

bool InputMap::add_binding(const std::string& action, std::string_view text) {
    Binding binding{};
    if (!parse(text, binding)) {
        print_line("Input action %s: '%s' is not an input (key:Name, mouse:left, joy:a, axis:lefty+)",
                   action, std::string(text));
        return false;
    }
    // Comes after parsing, so a bad text creates no action, and before the lookup below, which
    // would otherwise create the entry without listing it in order_.
    add_action(action);
    actions_[action].push_back(binding);
    return true;
}

void InputMap::load(const Dictionary& actions) {
    for (const auto& [name, bindings] : actions) {
        const std::string action = name.to_string();
        add_action(action);
        // Cleared before the type check, so a value that is not a list leaves the action present
        // but without bindings.
        actions_[action].clear();
        if (!bindings.is_array()) {
            print_line("Input action %s: expected a list of inputs, got %s", action, bindings);
            continue;
        }
        // The result is ignored on purpose of the loop: a bad text is reported by add_binding()
        // and the rest of the list still binds.
        for (const Variant& binding : bindings.as_array()) add_binding(action, binding.to_string());
    }
}

// Says whether the event comes from the bound input, pressed or not. The casts give null for
// another event type, which makes the match false.
bool InputMap::matches(const Binding& binding, const InputEvent& event) {
    switch (binding.kind) {
        case Binding::Kind::Key: {
            const auto* key = dynamic_cast<const InputEventKey*>(&event);
            // Modifiers must be equal, not merely included, so Shift+Tab reaches ui_focus_prev
            // without also matching the plain Tab of ui_focus_next.
            return key && key->keycode == binding.code && key->modifiers == binding.modifiers;
        }
        case Binding::Kind::MouseButton: {
            const auto* mouse = dynamic_cast<const InputEventMouseButton*>(&event);
            return mouse && mouse->button_index == binding.code;
        }
        case Binding::Kind::JoypadButton: {
            const auto* button = dynamic_cast<const InputEventJoypadButton*>(&event);
            return button && button->button == binding.code;
        }
        case Binding::Kind::JoypadAxis: {
            const auto* motion = dynamic_cast<const InputEventJoypadMotion*>(&event);
            // The product is positive when the stick leans to the bound side: -0.8 with direction
            // -1 gives 0.8. Zero matches both directions, so a centred stick releases either
            // action.
            return motion && motion->axis == binding.code &&
                   (motion->value * binding.direction > 0 || motion->value == 0.0);
        }
    }
    return false;
}

bool InputMap::event_matches(std::string_view action, const InputEvent& event) const {
    // A raised action carries its own name and is compared directly, even if the map has no such
    // action.
    if (const auto* raised = dynamic_cast<const InputEventAction*>(&event)) return raised->action == action;
    const auto it = actions_.find(std::string(action));
    if (it == actions_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Binding& binding) { return matches(binding, event); });
}

std::vector<std::string> InputMap::actions_of(const InputEvent& event) const {
    std::vector<std::string> names;
    // Walks order_ because the unordered map has no stable order to offer.
    for (const std::string& action : order_) {
        if (event_matches(action, event)) names.push_back(action);
    }
    return names;
}

std::vector<std::string> InputMap::action_names() const { return order_; }

Input& Input::main() {
    static Input input;
    return input;
}

void Input::note(const InputEvent& event) {
    if (const auto* key = dynamic_cast<const InputEventKey*>(&event)) keys_[key->keycode] = key->pressed;
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&event)) {
        mouse_position_ = motion->position;
    } else if (const auto* button = dynamic_cast<const InputEventMouseButton*>(&event)) {
        mouse_position_ = button->position;
    }
    // No binding kind matches mouse motion, so the search through the actions would find nothing.
    if (dynamic_cast<const InputEventMouseMotion*>(&event)) return;
    for (const std::string& action : InputMap::main().actions_of(event)) {
        // An axis bound to lefty+ stores true at 0.8 and false at 0.3, since is_pressed() asks for
        // more than half way.
        actions_[action] = event.is_pressed();
    }
}

bool Input::is_action_pressed(std::string_view action) const {
    const auto it = actions_.find(std::string(action));
    // An action with no event so far has no entry and reads as not pressed.
    return it != actions_.end() && it->second;
}

bool Input::is_key_pressed(int32_t keycode) const {
    const auto it = keys_.find(keycode);
    return it != keys_.end() && it->second;
}

// A key that is physically down reads as up after this, until its next event is noted.
void Input::reset() {
    actions_.clear();
    keys_.clear();
    mouse_position_ = Vec2();
}

}  // namespace vn
