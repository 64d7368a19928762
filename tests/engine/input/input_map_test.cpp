/*
 * Feeds hand-made input events to the action map and to the tracker of held input, without any
 * window or device. The map is checked first with its built-in bindings, then after loading a
 * dictionary whose entries replace them. The tracker is told of events one by one and asked what
 * is held after each step, so the order of those calls matters.
 */
#include "engine/input/input_map.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"

namespace vn {
namespace {

Ref<InputEvent> key(const char* name, bool pressed = true, uint32_t modifiers = 0) {
    return make_ref<InputEventKey>(InputEventKey::key_code(name), pressed, modifiers);
}

TEST(InputMap, DefaultUiActionsCoverKeysAndGamepad) {
    InputMap map;
    struct Case {
        Ref<InputEvent> event;
        std::vector<std::string> actions;
    };
    // The lists are compared whole, so the order of actions counts too: Space must give ui_accept
    // before ui_select. Shift+Tab must not also give ui_focus_next, and a stick value of -0.9 on
    // lefty means up.
    const std::vector<Case> cases = {
        {key("Return"), {"ui_accept"}},
        {key("Space"), {"ui_accept", "ui_select"}},
        {key("Escape"), {"ui_cancel"}},
        {key("Tab"), {"ui_focus_next"}},
        {key("Tab", true, InputEventKey::SHIFT), {"ui_focus_prev"}},
        {make_ref<InputEventJoypadButton>(InputEventJoypadButton::button_code("a"), true), {"ui_accept"}},
        {make_ref<InputEventJoypadButton>(InputEventJoypadButton::button_code("dpdown"), true), {"ui_down"}},
        {make_ref<InputEventJoypadMotion>(InputEventJoypadMotion::axis_code("lefty"), -0.9), {"ui_up"}},
        {make_ref<InputEventMouseButton>(InputEventMouseButton::LEFT, true, Vec2()), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event->describe());
        EXPECT_EQ(map.actions_of(*c.event), c.actions);
    }
}

TEST(InputMap, ProjectBindingsReplaceAnActionsInputsAndBadOnesAreReported) {
    InputMap map;
    std::vector<std::string> lines;
    // The capture has to exist before load, which is when bad bindings are reported. It writes
    // into lines, which is declared earlier and so outlives it.
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    Dictionary actions;
    actions["ui_accept"] = Array{"key:A", "mouse:left", "key:NoSuchKey", "pad:x"};
    actions["skip"] = Array{"key:Ctrl+S"};
    map.load(actions);
    EXPECT_TRUE(map.event_matches("ui_accept", *key("A")));
    // Return accepted by default; naming ui_accept in the loaded dictionary drops that binding
    // instead of adding to it.
    EXPECT_FALSE(map.event_matches("ui_accept", *key("Return")));
    EXPECT_TRUE(map.event_matches(
        "ui_accept", *make_ref<InputEventMouseButton>(InputEventMouseButton::LEFT, true, Vec2())));
    EXPECT_TRUE(map.event_matches("skip", *key("S", true, InputEventKey::CTRL)));
    EXPECT_FALSE(map.event_matches("skip", *key("S")));
    // Stops the test on a wrong count, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("NoSuchKey"), std::string::npos);
}

TEST(Input, TracksWhatIsHeld) {
    Input input;
    input.note(*key("Return"));
    EXPECT_TRUE(input.is_action_pressed("ui_accept"));
    input.note(*key("Return", false));
    EXPECT_FALSE(input.is_action_pressed("ui_accept"));
    input.note(InputEventMouseMotion(Vec2(10, 20), Vec2(1, 1)));
    EXPECT_EQ(input.get_mouse_position(), Vec2(10, 20));
    // An action event names its action directly, so no key binding is involved.
    input.note(InputEventAction("ui_cancel", true));
    EXPECT_TRUE(input.is_action_pressed("ui_cancel"));
}

}  // namespace
}  // namespace vn
