/*
 * Checks that StateAnimator turns an input number into an animation played on an AnimationPlayer.
 * The fixture builds a root with the player and the animator as siblings, and the root enters the
 * tree only when a test calls enter(), so settings can be made before the nodes are ready. Time
 * moves only through step(), and the results are read from the root: its marks tell which
 * animations started, its value how far the current one has run.
 */
#include "engine/scene/state_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/scene/animated_node.h"

namespace vn {
namespace {

// An indicator with two states: "writing" (input 0) and "done" (input 1), each of which
// marks its start on the root and moves the root's value.
struct IndicatorFixture {
    SceneTree tree;
    test::AnimatedNode* root = new test::AnimatedNode();
    AnimationPlayer* player = new AnimationPlayer();
    StateAnimator* states = new StateAnimator();

    // Both tracks address the root: a method key at time 0 calls mark(name), and a value track
    // runs from 0 to the given value over the 1 s length. "done" with 10 therefore reads 2.5 after
    // 0.25 s.
    static Dictionary state(const std::string& name, double value) {
        return {{"length", 1.0},
                {"tracks",
                 Array{Dictionary{{"type", "method"},
                                  {"path", "."},
                                  {"keys",
                                   Array{Dictionary{
                                       {"time", 0.0}, {"method", "mark"}, {"args", Array{name}}}}}},
                       Dictionary{{"type", "value"},
                                  {"path", ".:value"},
                                  {"keys", Array{Dictionary{{"time", 0.0}, {"value", 0.0}},
                                                 Dictionary{{"time", 1.0}, {"value", value}}}}}}}};
    }

    IndicatorFixture() {
        root->set_name("Indicator");
        player->set_name("Anim");
        states->set_name("States");
        player->set_animations({{"writing", state("writing", 1.0)}, {"done", state("done", 10.0)}});
        // The path is resolved from States, so it relies on the sibling's name set above.
        states->set("animation_player", "../Anim");
        states->set("inputs", Array{"writing", "done"});
        root->add_child(player);
        root->add_child(states);
    }
    void enter() { tree.get_root()->add_child(root); }
};

TEST(StateAnimator, PlaysTheCurrentInputWhenReady) {
    IndicatorFixture f;
    EXPECT_EQ(f.states->get_input_count(), 2);
    f.enter();
    EXPECT_EQ(f.player->get_current_animation(), "writing");
    f.tree.step(0.5);
    EXPECT_EQ(f.root->marks, std::vector<std::string>{"writing"});
    EXPECT_NEAR(f.root->value, 0.5, 1e-9);
}

TEST(StateAnimator, SwitchingPlaysTheInputFromTheStart) {
    IndicatorFixture f;
    f.enter();
    f.tree.step(0.5);
    f.states->set_current(1);
    EXPECT_EQ(f.states->get_current(), 1);
    f.tree.step(0.25);
    EXPECT_EQ(f.root->marks, (std::vector<std::string>{"writing", "done"}));
    // A quarter of the way from 0 to 10. A value carried on from "writing" would not fit, so this
    // also shows the restart.
    EXPECT_NEAR(f.root->value, 2.5, 1e-9);

    f.states->set_current(1);  // the same input: nothing restarts
    f.tree.step(0.25);
    EXPECT_EQ(f.root->marks.size(), 2u);
    EXPECT_NEAR(f.root->value, 5.0, 1e-9);

    f.states->set("current", 0);
    f.states->set("current", 1);  // away and back before a step: "done" from the start again
    f.tree.step(0.1);
    // There is no second "writing": the start key is reached by a step, and input 0 was replaced
    // before one came.
    EXPECT_EQ(f.root->marks, (std::vector<std::string>{"writing", "done", "done"}));
    EXPECT_NEAR(f.root->value, 1.0, 1e-9);
}

TEST(StateAnimator, TheSameAnimationUnderTwoInputsRestarts) {
    IndicatorFixture f;
    f.states->set_inputs(Array{"done", "done"});
    f.enter();
    f.tree.step(1.0);  // finished at its end
    // Both inputs name "done", so the change of input alone must restart it, even after it has run
    // out. Half a second later the value is 5 again.
    f.states->set_current(1);
    f.tree.step(0.5);
    EXPECT_EQ(f.root->marks, (std::vector<std::string>{"done", "done"}));
    EXPECT_NEAR(f.root->value, 5.0, 1e-9);
}

TEST(StateAnimator, CurrentGivenBeforeReadyIsPlayedThen) {
    IndicatorFixture f;
    // Before the root enters the tree the number is only remembered and nothing plays; on
    // entering, "done" starts in place of the default "writing".
    f.states->set_current(1);
    EXPECT_FALSE(f.player->is_playing());
    f.enter();
    EXPECT_EQ(f.player->get_current_animation(), "done");
}

TEST(StateAnimator, ReportsInputsAndPlayersThatAreNotThere) {
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    IndicatorFixture f;
    f.states->set_animation_player(f.player);  // the node itself serves as well as a path
    f.enter();
    f.states->set_current(2);
    f.states->set_current(-1);
    // With two inputs only 0 and 1 are valid, and a refused number leaves the current input as it
    // was.
    EXPECT_EQ(f.states->get_current(), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"StateAnimator States has no input 2 (it has 2)",
                                               "StateAnimator States has no input -1 (it has 2)"}));

    lines.clear();
    f.states->set_animation_player("../Nothing");
    f.states->set_current(1);
    EXPECT_EQ(f.states->get_animation_player(), nullptr);
    // Setting the bad path, switching the input and asking for the player print this one line
    // between them.
    EXPECT_EQ(lines, std::vector<std::string>{
                         "StateAnimator States finds no AnimationPlayer at '../Nothing'"});
}

}  // namespace
}  // namespace vn
