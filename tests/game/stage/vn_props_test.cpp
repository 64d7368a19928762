/*
 * Loads the rain props from its scene and drives it by actions, by name through call as well as
 * directly. An action changes a state counter, which the props passes on to its StateAnimator, or
 * starts a fade of 0.3 s on its Tween. Removal frees the node when that fade ends, so the tests
 * keep an ObjectId to ask whether it is still alive.
 */
#include "game/stage/vn_props.h"

#include <gtest/gtest.h>

#include "engine/scene/state_animator.h"
#include "engine/scene/tween.h"
#include "tests/game/stage/stage_fixture.h"

namespace vn {
namespace {

using test::StageFixture;

constexpr const char* kRain = "res://Objects/VN/Effects/rain.scene";

TEST(VNProps, ItsTemplateGivesItsGroupStateAnimatorAndTweener) {
    StageFixture stage;
    auto* rain = stage.add<VNProps>(kRain);
    ASSERT_NE(rain, nullptr);
    EXPECT_TRUE(stage.printed().empty()) << stage.printed().front();
    EXPECT_TRUE(rain->is_in_group("Prop"));
    EXPECT_FALSE(rain->one_time);
    // The two references resolve to children of the scene, State and Fades; the call by name has
    // to return the same node as the C++ getter.
    EXPECT_EQ(rain->get_anim_node(), rain->get_node("State"));
    EXPECT_EQ(rain->get_tweener_node(), rain->get_node("Fades"));
    EXPECT_EQ(rain->call("get_anim_node").to_object(), rain->get_node("State"));
}

TEST(VNProps, EnterFadesInOverThreeTenthsOfASecond) {
    StageFixture stage;
    auto* rain = stage.add<VNProps>(kRain);
    ASSERT_NE(rain, nullptr);
    rain->enter();
    EXPECT_EQ(rain->get_modulate(), Color::transparent());
    // Half of the 0.3 s fade, so alpha is 0.5.
    stage.step(0.15);
    EXPECT_NEAR(rain->get_modulate().a, 0.5f, 1e-6);
    stage.step(0.15);
    EXPECT_EQ(rain->get_modulate(), Color::white());
}

TEST(VNProps, ActionsStepItsStateAnimator) {
    struct Case {
        const char* name;
        std::vector<Variant> actions;
        int64_t state;
        int64_t input;
    };
    // The state column is the props' own counter and the input column is what the animator shows.
    // A step of 3 raises the counter to 3 in one go, so the animator stays at 0 instead of passing
    // through 1 and 2. Steps may be negative: 2 and then -1 leave 1.
    const Case cases[] = {
        {"advance by name", {"advance"}, 1, 1},
        {"advance twice", {"advance", "advance"}, 2, 2},
        {"advance with [2]", {Array{"advance", Array{2}}}, 2, 2},
        {"advance without arguments", {Array{"advance"}}, 1, 1},
        {"advance with a bare argument", {Array{"advance", 2}}, 2, 2},
        {"past the last input the animator keeps its state", {Array{"advance", Array{3}}}, 3, 0},
        {"back again", {Array{"advance", Array{2}}, Array{"advance", Array{-1}}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageFixture stage;
        auto* rain = stage.add<VNProps>(kRain);
        ASSERT_NE(rain, nullptr);
        for (const Variant& action : c.actions) rain->call("set_action", action);
        EXPECT_EQ(rain->get_state(), c.state);
        EXPECT_EQ(rain->get_anim_node()->get_current(), c.input);
        EXPECT_TRUE(stage.printed_line("Props rain state: " + std::to_string(c.state)));
    }
}

TEST(VNProps, RemoveFadesOutAndFreesItAtThreeTenthsOfASecond) {
    StageFixture stage;
    auto* rain = stage.add<VNProps>(kRain);
    ASSERT_NE(rain, nullptr);
    const ObjectId id = rain->get_instance_id();
    rain->set_action("remove");
    EXPECT_TRUE(stage.printed_line("Props rain action: remove"));
    EXPECT_TRUE(stage.printed_line("Removing props"));
    stage.step(0.15);
    EXPECT_NEAR(rain->get_modulate().a, 0.5f, 1e-6);
    rain->set_action("advance");  // still found and driven while it fades
    EXPECT_EQ(rain->get_state(), 1);
    // 0.15 + 0.1499 = 0.2999 s, just short of the end, so the node must still exist; the next
    // 0.0001 s completes the fade and frees it.
    stage.step(0.1499);
    EXPECT_TRUE(ObjectDB::is_alive(id));
    stage.step(0.0001);
    EXPECT_FALSE(ObjectDB::is_alive(id));
}

TEST(VNProps, ActionsOtherThanItsOwnAreReportedAndIgnored) {
    struct Case {
        Variant action;
        const char* printed;
    };
    const Case cases[] = {
        {"free", "Props rain has no action 'free' (advance, remove or enter)"},
        {Array{"set_pos", Array{1}},
         "Props rain has no action 'set_pos' (advance, remove or enter)"},
        {42, "Props rain: the action 42 is neither a name nor [name, arguments]"},
        {Variant(), "Props rain: the action null is neither a name nor [name, arguments]"},
    };
    StageFixture stage;
    auto* rain = stage.add<VNProps>(kRain);
    ASSERT_NE(rain, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        stage.clear_printed();
        rain->set_action(c.action);
        EXPECT_TRUE(stage.printed_line(c.printed)) << stage.printed().back();
    }
    // A frame gives anything an ignored action might have started the time to show; the state, the
    // position and the group must be as they were.
    stage.step(0.1);
    EXPECT_EQ(rain->get_state(), 0);
    EXPECT_EQ(rain->get_position(), Vec2());
    EXPECT_EQ(stage.tree().get_nodes_in_group("Prop"), std::vector<Node*>{rain});
}

TEST(VNProps, WithoutItsReferencesItUsesItsOwnTweenerAndHasNoStates) {
    StageFixture stage;
    auto* bare = new VNProps();
    // Neither path leads to a node, and both are set before the props joins the tree.
    bare->set_anim_node_path("Nowhere");
    bare->set_tweener_node_path("Nowhere");
    stage.root()->add_child(bare);
    EXPECT_EQ(bare->get_anim_node(), nullptr);
    Tween* tween = bare->get_tweener_node();
    ASSERT_NE(tween, nullptr);
    // The replacement tween is a child of the props, and the removal below needs it: the fade
    // still ends, and frees the node, at 0.3 s.
    EXPECT_EQ(tween->get_parent(), bare);
    bare->advance(2);
    EXPECT_EQ(bare->get_state(), 2);
    const ObjectId id = bare->get_instance_id();
    bare->remove();
    stage.run(0.3, 0.1);
    EXPECT_FALSE(ObjectDB::is_alive(id));
}

}  // namespace
}  // namespace vn
