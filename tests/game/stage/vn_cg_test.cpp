/*
 * Steps a CG through its pictures and checks its fades, its removal and its search for a state
 * animator. Advancing moves the CG's state number, which is passed on to the animator as an input
 * while one exists for it; beyond that the CG raises ended, which EndedCounter counts. Once
 * removal has begun, entering and advancing have no effect. Most tests use the sunset scene, the
 * last a bare VNCG.
 */
#include "game/stage/vn_cg.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/state_animator.h"
#include "tests/game/stage/stage_fixture.h"

namespace vn {
namespace {

using test::StageFixture;

constexpr const char* kSunset = "res://Objects/VN/CG/sunset.scene";

// Counts the CG's "ended" signals.
struct EndedCounter {
    // The callback holds this, so the counter must stay in place while the CG can still raise the
    // signal.
    explicit EndedCounter(VNCG& cg) {
        cg.connect("ended", Callable::function(nullptr, "count", [this](auto) {
                       ++count;
                       return Variant();
                   }));
    }
    int count = 0;
};

TEST(VNCG, StepsThroughItsThreeStatesAndEndsOnEveryStepPastTheLast) {
    StageFixture stage;
    auto* cg = stage.add<VNCG>(kSunset);
    ASSERT_NE(cg, nullptr);
    EXPECT_TRUE(stage.printed().empty()) << stage.printed().front();
    EXPECT_TRUE(cg->is_in_group("VNCG"));
    StateAnimator* states = cg->get_state_tree();
    ASSERT_NE(states, nullptr);
    EndedCounter ended(*cg);

    struct Step {
        int64_t state;
        int64_t input;
        int ended;
        const char* shown;
    };
    // The inputs end at 2. From state 3 on the number keeps rising, but the input and picture stay
    // where they were and each step raises ended again.
    const Step steps[] = {
        {1, 1, 0, "Picture1"}, {2, 2, 0, "Picture2"}, {3, 2, 1, "Picture2"}, {4, 2, 2, "Picture2"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        cg->call("advance");
        stage.step(0.1);
        EXPECT_EQ(cg->get_state(), step.state);
        EXPECT_EQ(states->get_current(), step.input);
        EXPECT_EQ(ended.count, step.ended);
        for (const char* picture : {"Picture0", "Picture1", "Picture2"}) {
            auto* sprite = dynamic_cast<Sprite*>(cg->get_node(picture));
            EXPECT_EQ(sprite->is_visible(), std::string_view(picture) == step.shown) << picture;
        }
    }
}

TEST(VNCG, AdvanceWithANumberGoesToThatState) {
    StageFixture stage;
    auto* cg = stage.add<VNCG>(kSunset);
    ASSERT_NE(cg, nullptr);
    EndedCounter ended(*cg);
    struct Case {
        Variant argument;
        int64_t state;
        int64_t input;
        int ended;
    };
    // The cases run in order on one CG. A number is the target state, while true and false both
    // mean one step on: true goes from 2 to 3, and false from 0 to 1 rather than to state 0. Going
    // to 3 from there leaves the input at 1 and raises ended.
    const Case cases[] = {{2, 2, 2, 0},     {true, 3, 2, 1}, {0, 0, 0, 1},
                          {false, 1, 1, 1}, {3, 3, 1, 2},    {7, 7, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument.to_string());
        cg->advance(c.argument);
        EXPECT_EQ(cg->get_state(), c.state);
        EXPECT_EQ(cg->get_state_tree()->get_current(), c.input);
        EXPECT_EQ(ended.count, c.ended);
    }
}

TEST(VNCG, EnterFadesInOverHalfASecond) {
    StageFixture stage;
    auto* cg = stage.add<VNCG>(kSunset);
    ASSERT_NE(cg, nullptr);
    cg->enter();
    // enter clears the picture at once, so it does not flash up fully visible before the fade
    // begins.
    EXPECT_EQ(cg->get_modulate(), Color::transparent()) << "transparent before the first frame";
    stage.step(0.25);
    EXPECT_NEAR(cg->get_modulate().a, 0.5f, 1e-6);
    stage.step(0.25);
    EXPECT_EQ(cg->get_modulate(), Color::white());
}

TEST(VNCG, AfterRemoveEnterAndAdvanceDoNothingAndItIsFreed) {
    struct Case {
        bool skip;
        double freed_after;
    };
    for (const Case& c : {Case{false, 0.5}, Case{true, 0.0}}) {
        SCOPED_TRACE(c.skip);
        StageFixture stage;
        auto* cg = stage.add<VNCG>(kSunset);
        ASSERT_NE(cg, nullptr);
        EndedCounter ended(*cg);
        const ObjectId id = cg->get_instance_id();
        cg->remove(c.skip);
        EXPECT_TRUE(cg->is_removed());
        // These calls come after remove and must change nothing, not even advance(5), which would
        // otherwise set the state to 5.
        cg->enter();
        cg->advance();
        cg->advance(5);
        EXPECT_EQ(cg->get_state(), 0);
        EXPECT_EQ(ended.count, 0);
        if (!c.skip) {
            stage.step(0.25);
            EXPECT_NEAR(cg->get_modulate().a, 0.5f, 1e-6) << "still fading out, not in";
            // This brings the total to 0.4999 s, just short of the half second at which the CG is
            // freed.
            stage.step(0.2499);
            EXPECT_TRUE(ObjectDB::is_alive(id));
            stage.step(0.0001);
        } else {
            // When skipping, the CG goes without a fade, and one frame of no length is enough to
            // free it.
            stage.step(0.0);
        }
        EXPECT_FALSE(ObjectDB::is_alive(id));
    }
}

TEST(VNCG, WithoutAStateAnimatorEveryAdvanceEndsUntilThePathLeadsToOne) {
    StageFixture stage;
    auto* cg = new VNCG();
    // The path names a child that does not exist yet, so both advances below find no animator and
    // raise ended.
    cg->set_state_tree_path("Later");
    stage.root()->add_child(cg);
    EndedCounter ended(*cg);
    cg->advance();
    cg->advance(1);
    EXPECT_EQ(ended.count, 2);
    EXPECT_EQ(cg->get_state_tree(), nullptr);

    auto* states = new StateAnimator();
    states->set_name("Later");
    states->set_inputs(Array{"a", "b"});
    cg->add_child(states);
    EXPECT_EQ(cg->get_state_tree(), states) << "looked up again";
    cg->advance();
    EXPECT_EQ(ended.count, 2);
    // State 1 shows that the two earlier calls left the state at 0; had they counted, this step
    // would have gone further.
    EXPECT_EQ(cg->get_state(), 1);
}

}  // namespace
}  // namespace vn
