/*
 * Plays input scripts into a scene tree and checks which events a node in that tree receives.
 * play_due takes the steps whose time has come, queues their input in the tree, and returns the
 * screenshots and the quit request for the caller to carry out. The queued events reach EventLog
 * at the next tree.step, so the test must step the tree before it reads the log.
 */
#include "app/input_script_player.h"

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/input/input_map.h"
#include "engine/scene/scene_tree.h"

namespace vn {
namespace {

// Notes each event that reaches the tree, as one line.
class EventLog : public Node {
public:
    // Without this the node isn't signed up for input and the log would stay empty.
    EventLog() { set_process_input(true); }
    void on_input(const Ref<InputEvent>& event) override {
        const InputEvent& e = *event;
        if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&e)) {
            lines.push_back(format("move %s by %s", motion->position, motion->relative));
        } else if (const auto* button = dynamic_cast<const InputEventMouseButton*>(&e)) {
            lines.push_back(format("button %s %s at %s", button->button_index,
                                   button->pressed ? "down" : "up", button->position));
        } else if (const auto* touch = dynamic_cast<const InputEventScreenTouch*>(&e)) {
            lines.push_back(format("touch %s %s at %s", touch->index,
                                   touch->pressed ? "down" : "up", touch->position));
        } else {
            // Keys and actions end up here, as the casts above take only mouse and touch events.
            lines.push_back(e.describe() + (e.is_pressed() ? " pressed" : " released"));
        }
    }
    std::vector<std::string> lines;
};

InputScriptPlayer player_of(std::string_view text) {
    IoResult<InputScript> script = InputScript::parse(text, "run.input");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(script.ok()) << script.message();
    return InputScriptPlayer(std::move(script.value()));
}

TEST(InputScriptPlayer, QueuesWhatAHandWouldDoForEachDueStep) {
    SceneTree tree;
    auto* log = new EventLog();
    tree.get_root()->add_child(log);
    InputScriptPlayer player = player_of(
        "0 click 10 20\n"
        "0 click 10 20 right\n"
        "0 move 30 25\n"
        "0 wheel up 40 25\n"
        "0 key Shift+Tab\n"
        "0 action ui_accept\n"
        "0 touch 5 6\n"
        "0.5 screenshot a.png\n"
        "0.5 screenshot b.png\n"
        "1 quit\n");
    // True because the script holds a quit step, though that step isn't due yet.
    EXPECT_TRUE(player.ends_run());

    const InputScriptPlayer::Due first = player.play_due(0.0, tree);
    EXPECT_TRUE(first.screenshots.empty());
    EXPECT_FALSE(first.quit);
    EXPECT_TRUE(log->lines.empty());  // queued for the tree's next step
    tree.step(0.1);
    // A click first moves the pointer, then presses and releases. The second click is at the same
    // place, so it adds no move. Each move is relative to the last position: from (10, 20) to (30,
    // 25) is (20, 5), and the wheel at (40, 25) first moves by (10, 0).
    EXPECT_EQ(log->lines, (std::vector<std::string>{
                              "move (10, 20) by (10, 20)",
                              "button 1 down at (10, 20)",
                              "button 1 up at (10, 20)",
                              "button 3 down at (10, 20)",
                              "button 3 up at (10, 20)",
                              "move (30, 25) by (20, 5)",
                              "move (40, 25) by (10, 0)",
                              "button 4 down at (40, 25)",
                              "button 4 up at (40, 25)",
                              "key Tab down pressed",
                              "key Tab up released",
                              "action ui_accept pressed",
                              "action ui_accept released",
                              "touch 0 down at (5, 6)",
                              "touch 0 up at (5, 6)",
                          }));

    // Both screenshots are due at the same time and come back in script order.
    const InputScriptPlayer::Due shots = player.play_due(0.5, tree);
    EXPECT_EQ(shots.screenshots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_FALSE(shots.quit);
    EXPECT_TRUE(player.play_due(1.0, tree).quit);
    EXPECT_FALSE(player.play_due(9.0, tree).quit);  // each step comes due once
}

TEST(InputScriptPlayer, RefusesActionsThatTheInputMapLacks) {
    InputMap map;
    map.add_binding("fixture_toggle", "key:T");
    // Only fixture_toggle was added to the map, so ui_cancel must be known to it from the start.
    EXPECT_TRUE(player_of("1 action ui_cancel\n2 action fixture_toggle\n").check_actions(map).ok());

    const IoStatus status = player_of("1 action ui_cancel\n\n3 action jump\n").check_actions(map);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(),
              "run.input:3: no input action 'jump' (the ui_* actions and "
              "those of project.yaml's input section)");
    EXPECT_FALSE(player_of("1 key A\n").ends_run());
}

}  // namespace
}  // namespace vn
