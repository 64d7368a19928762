#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/variant.h"
#include "engine/input/input_event.h"

namespace vn {

// Named actions and the inputs bound to them. Bindings are written as text:
//   key:Return   key:Shift+Tab   mouse:left|right|middle|wheel_up|wheel_down
//   joy:A (a gamepad button)   axis:lefty+ / axis:lefty- (an axis past half way)
// The defaults bind the ui_* actions to keys and the gamepad; project settings add to them.
class InputMap {
public:
    static InputMap& main();

    InputMap();  // with the default ui_* actions
    void clear();
    void add_action(const std::string& action);
    bool has_action(std::string_view action) const;
    // False, with a line naming the action and the binding, when the text is not a binding.
    bool add_binding(const std::string& action, std::string_view binding);
    // Replaces the bindings of every action named in actions (action → list of binding texts).
    void load(const Dictionary& actions);
    void load_defaults();

    bool event_matches(std::string_view action, const InputEvent& event) const;
    std::vector<std::string> actions_of(const InputEvent& event) const;
    std::vector<std::string> action_names() const;

private:
    struct Binding {
        enum class Kind { Key, MouseButton, JoypadButton, JoypadAxis } kind;
        int code = 0;
        uint32_t modifiers = 0;
        int direction = 0;  // axis: +1 or -1
    };
    static bool parse(std::string_view text, Binding& binding);
    static bool matches(const Binding& binding, const InputEvent& event);

    std::vector<std::string> order_;
    std::unordered_map<std::string, std::vector<Binding>> actions_;
};

// What is held down right now, as the delivered events left it.
class Input {
public:
    static Input& main();

    void note(const InputEvent& event);  // called by the scene tree for each delivered event
    bool is_action_pressed(std::string_view action) const;
    bool is_key_pressed(int32_t keycode) const;
    Vec2 get_mouse_position() const { return mouse_position_; }
    void reset();

private:
    std::unordered_map<std::string, bool> actions_;
    std::unordered_map<int32_t, bool> keys_;
    Vec2 mouse_position_;
};

}  // namespace vn
