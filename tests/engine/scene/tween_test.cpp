/*
 * Steps a Tween by hand and compares the values it writes to an AnimatedNode, and the signals it
 * sends, with figures worked out in the tests. A test adds ramps or callbacks, calls start(), then
 * moves time on with steps(); nothing is written before that. The fixture's log records started,
 * completed and all-completed signals in order, while the target keeps its own record of marks and
 * progress calls. Later tests change, stop or free the tween from inside its own signals and
 * callbacks, where the order of work within one step matters.
 */
#include "engine/scene/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/scene/animated_node.h"
#include "tests/engine/scene/penner_equations.h"

namespace vn {
namespace {

using test::AnimatedNode;
using Transition = Tween::Transition;
using Ease = Tween::Ease;

// A tween and a target in a tree, with the tween's signals written to a log.
struct TweenFixture {
    SceneTree tree;
    Tween* tween = new Tween();
    AnimatedNode* target = new AnimatedNode();
    std::vector<std::string> log;

    TweenFixture() {
        tween->set_name("Tween");
        target->set_name("Target");
        tree.get_root()->add_child(target);
        tree.get_root()->add_child(tween);
        for (const char* signal : {"tween_started", "tween_completed"}) {
            // The handler copies the signal pointer, which stays valid after the loop because it
            // points at a string literal. Its arguments are the target and the property or method
            // name, logged as "tween_started Target value".
            tween->connect(
                signal,
                Callable::function(tween, signal, [this, signal](std::span<const Variant> args) {
                    const auto* node = args[0].to_object<Node>();
                    log.push_back(std::string(signal) + " " + (node ? node->get_name() : "null") +
                                  " " + args[1].to_string());
                    return Variant();
                }));
        }
        tween->connect("tween_all_completed",
                       Callable::function(tween, "all", [this](std::span<const Variant>) {
                           log.push_back("tween_all_completed");
                           return Variant();
                       }));
    }
    void steps(int count, double dt) {
        for (int i = 0; i < count; ++i) tree.step(dt);
    }
};

TEST(Tween, LinearRampsOfEveryValueType) {
    struct Case {
        const char* property;
        Variant from, to;
        // Expected values after 0.25, 0.5, 0.75 and 1 s of a 1 s ramp. Quarters are exact in
        // binary, which allows plain equality, and whole numbers are rounded: 2.5 becomes 3 and
        // 7.5 becomes 8.
        std::vector<Variant> after_each_quarter;
    };
    const Case cases[] = {
        {"value", 0.0, 10.0, {2.5, 5.0, 7.5, 10.0}},
        {"count", int64_t{0}, int64_t{10}, {int64_t{3}, int64_t{5}, int64_t{8}, int64_t{10}}},
        {"offset", Vec2(0, 0), Vec2(8, -4), {Vec2(2, -1), Vec2(4, -2), Vec2(6, -3), Vec2(8, -4)}},
        {"tint",
         Color(0, 0, 0, 0),
         Color(1, 1, 1, 1),
         {Color(.25f, .25f, .25f, .25f), Color(.5f, .5f, .5f, .5f), Color(.75f, .75f, .75f, .75f),
          Color(1, 1, 1, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        TweenFixture f;
        ASSERT_TRUE(f.tween->interpolate_property(f.target, c.property, c.from, c.to, 1.0));
        f.tween->start();
        for (const Variant& expected : c.after_each_quarter) {
            f.steps(1, 0.25);
            EXPECT_EQ(f.target->get(c.property), expected) << f.target->get(c.property).to_string();
        }
    }
}

TEST(Tween, ElasticRampsFollowPennersEquations) {
    struct Case {
        Ease ease;
        std::function<double(double)> curve;
    };
    const Case cases[] = {{Ease::In, test::penner::elastic_in},
                          {Ease::Out, test::penner::elastic_out},
                          {Ease::InOut, test::penner::elastic_in_out}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        TweenFixture f;
        f.tween->interpolate_property(f.target, "value", 2.0, 6.0, 0.4, Transition::Elastic,
                                      c.ease);
        f.tween->start();
        // The loop stops one step short of the end, since the last step is held to a stricter rule
        // below. Each step is a tenth of the duration, and a curve value of 0.5 would give 2 + 4 *
        // 0.5 = 4. The tolerance allows for rounding in the summed step times.
        for (int step = 1; step < 10; ++step) {
            f.steps(1, 0.04);
            const double t = step * 0.04 / 0.4;
            EXPECT_NEAR(f.target->value, 2.0 + 4.0 * c.curve(t), 1e-9) << "step " << step;
        }
        f.steps(1, 0.04);
        EXPECT_EQ(f.target->value, 6.0);  // the final value exactly
    }
}

TEST(Tween, DelayHoldsTheRampBack) {
    TweenFixture f;
    // A value outside the ramp's range shows whether the tween touches the property during the
    // delay. Neither a write nor the started signal may come before 0.3 s.
    f.target->value = -1.0;
    f.tween->interpolate_property(f.target, "value", 0.0, 1.0, 0.5, Transition::Linear, Ease::In,
                                  0.3);
    f.tween->start();
    f.steps(2, 0.1);
    EXPECT_EQ(f.target->value, -1.0);
    EXPECT_TRUE(f.log.empty());
    f.steps(1, 0.1);  // 0.3 s: the ramp starts from its first value
    EXPECT_NEAR(f.target->value, 0.0, 1e-9);
    EXPECT_EQ(f.log, std::vector<std::string>{"tween_started Target value"});
    // The ramp is timed from the end of the delay: 0.1 s of 0.5 s gives 0.2. Four more steps reach
    // 0.8 s, which is delay plus duration.
    f.steps(1, 0.1);
    EXPECT_NEAR(f.target->value, 0.2, 1e-9);
    f.steps(4, 0.1);
    EXPECT_EQ(f.target->value, 1.0);
    EXPECT_FALSE(f.tween->is_active());
}

TEST(Tween, MethodRampAndCallbackMakeAShake) {
    // Progress handed to a method on every step for 0.5 s, then a callback at 0.51 s.
    TweenFixture f;
    f.tween->interpolate_method(f.target, "set_progress", 0.0, 1.0, 0.5);
    f.tween->interpolate_callback(f.target, 0.51, "mark", Array{"reset"});
    f.tween->start();
    f.steps(5, 0.1);
    ASSERT_EQ(f.target->progress_calls.size(), 5u);
    // Each step is a fifth of the ramp, so the calls carry 0.2, 0.4, 0.6, 0.8 and 1.0.
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(f.target->progress_calls[i], 0.2 * (i + 1), 1e-9);
    EXPECT_EQ(f.target->progress_calls.back(), 1.0);
    EXPECT_TRUE(f.target->marks.empty());
    // At 0.5 s the ramp is done but the callback at 0.51 s is still due, which keeps the tween
    // active. It runs on the step to 0.6 s, and the finished ramp makes no further progress calls.
    EXPECT_TRUE(f.tween->is_active());
    f.steps(3, 0.1);
    EXPECT_EQ(f.target->marks, std::vector<std::string>{"reset"});
    EXPECT_EQ(f.target->progress_calls.size(), 5u);
    // A callback reports started and completed like a ramp, and tween_all_completed comes once,
    // after the last of them.
    EXPECT_EQ(f.log, (std::vector<std::string>{
                         "tween_started Target set_progress", "tween_completed Target set_progress",
                         "tween_started Target mark", "tween_completed Target mark",
                         "tween_all_completed"}));
}

TEST(Tween, LaterRampOfOnePropertyWins) {
    // A fade-in still running when a fade-out of the same property is added: the fade-out is
    // applied after it in every step, so it is what shows.
    TweenFixture f;
    f.tween->interpolate_property(f.target, "value", 0.0, 1.0, 1.0);
    f.tween->start();
    f.steps(2, 0.1);
    f.tween->interpolate_property(f.target, "value", 0.0, -60.0, 0.5);
    f.tween->start();
    f.steps(1, 0.1);
    // The second ramp counts from when it was added, not from the tween's first start: 0.1 s of
    // 0.5 s is a fifth of -60.
    EXPECT_NEAR(f.target->value, -12.0, 1e-9);
    f.steps(4, 0.1);
    EXPECT_EQ(f.target->value, -60.0);
    f.steps(1, 0.1);  // the fade-in goes on alone
    // The first ramp kept its own time underneath: eight steps of 0.1 s have passed since it
    // began, hence 0.8.
    EXPECT_NEAR(f.target->value, 0.8, 1e-9);
}

TEST(Tween, FlashRampsOneColourOutAndBack) {
    // White to red over 0.4 s (elastic in-out), then back to white over 0.3 s (elastic in)
    // after a delay of 0.4 s.
    TweenFixture f;
    const Color red(1, 0, 0, 1);
    f.tween->interpolate_property(f.target, "tint", Color::white(), red, 0.4, Transition::Elastic,
                                  Ease::InOut);
    f.tween->interpolate_property(f.target, "tint", red, Color::white(), 0.3, Transition::Elastic,
                                  Ease::In, 0.4);
    f.tween->start();
    f.steps(3, 0.1);
    // Green shows the progress because it goes from 1 in white to 0 in red. At 0.3 s of 0.4 s the
    // curve is read at 0.75; the second ramp is still in its delay and writes nothing.
    EXPECT_NEAR(f.target->tint.g, 1.0 - test::penner::elastic_in_out(0.75), 1e-6);
    f.steps(1, 0.1);  // 0.4 s: the first ramp ends on red, the second starts from red
    // The wide tolerance matters here: just past its start the elastic-in curve already reads
    // about -0.0005, so a tiny rounding of the time shifts the colour by that much.
    EXPECT_NEAR(f.target->tint.r, 1.0, 1e-3);
    EXPECT_NEAR(f.target->tint.g, 0.0, 1e-3);
    f.steps(1, 0.1);
    // Now green climbs from 0 back to 1, so it equals the curve itself, read at 0.1 s of 0.3 s.
    EXPECT_NEAR(f.target->tint.g, test::penner::elastic_in(1.0 / 3.0), 1e-6);
    f.steps(2, 0.1);
    EXPECT_EQ(f.target->tint, Color::white());
    EXPECT_FALSE(f.tween->is_active());
}

TEST(Tween, BoolSwitchesHalfway) {
    TweenFixture f;
    f.tween->interpolate_property(f.target, "flag", false, true, 0.1);
    f.tween->start();
    f.steps(1, 0.025);
    // A quarter of the way the first value still holds; the next step reaches exactly half.
    EXPECT_FALSE(f.target->flag);
    f.steps(1, 0.025);
    EXPECT_TRUE(f.target->flag);  // true from 0.05 s on
}

TEST(Tween, ZeroDurationSetsTheFinalValueOnTheFirstStep) {
    TweenFixture f;
    f.tween->interpolate_property(f.target, "value", 0.0, 4.0, 0.0);
    f.tween->start();
    // start() does not jump to the end by itself. The value is written by the first step, however
    // short, and the completion signals come in that step too.
    EXPECT_EQ(f.target->value, 0.0);
    f.steps(1, 0.016);
    EXPECT_EQ(f.target->value, 4.0);
    EXPECT_EQ(f.log.back(), "tween_all_completed");
}

TEST(Tween, WaitsForStart) {
    TweenFixture f;
    f.tween->interpolate_property(f.target, "value", 0.0, 1.0, 0.2);
    // Steps taken before start() do not count towards the ramp. Afterwards one step of 0.1 s gives
    // half of the 0.2 s ramp, where counting the earlier ones would have finished it.
    f.steps(3, 0.1);
    EXPECT_EQ(f.target->value, 0.0);
    EXPECT_FALSE(f.tween->is_active());
    f.tween->start();
    EXPECT_TRUE(f.tween->is_active());
    f.steps(1, 0.1);
    EXPECT_NEAR(f.target->value, 0.5, 1e-9);
}

TEST(Tween, StopAllAbandonsEverythingForGood) {
    TweenFixture f;
    f.tween->interpolate_property(f.target, "value", 0.0, 1.0, 1.0);
    f.tween->interpolate_callback(f.target, 0.3, "mark", Array{"late"});
    f.tween->start();
    f.steps(2, 0.1);
    f.tween->stop_all();
    EXPECT_FALSE(f.tween->is_active());
    // Clearing the log here leaves only the new ramp's signals for the comparison at the end.
    f.log.clear();
    // A new ramp started afterwards runs alone: the old ramp and callback never come back.
    f.tween->interpolate_property(f.target, "count", int64_t{0}, int64_t{10}, 1.0);
    f.tween->start();
    // Two seconds are well past the old ramp's 1 s and the callback's 0.3 s, so either would have
    // shown up. The value stays at the 0.2 it had when everything was stopped, as stopping neither
    // finishes nor rewinds it.
    f.steps(20, 0.1);
    EXPECT_NEAR(f.target->value, 0.2, 1e-9);
    EXPECT_TRUE(f.target->marks.empty());
    EXPECT_EQ(f.target->count, 10);
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"tween_started Target count",
                                        "tween_completed Target count", "tween_all_completed"}));
}

TEST(Tween, RemoveDropsOnlyTheMatchingInterpolations) {
    TweenFixture f;
    f.tween->interpolate_property(f.target, "value", 0.0, 1.0, 1.0);
    f.tween->interpolate_property(f.target, "count", int64_t{0}, int64_t{10}, 1.0);
    f.tween->interpolate_method(f.target, "set_progress", 0.0, 1.0, 1.0);
    f.tween->start();
    f.steps(1, 0.5);
    // Naming a key drops that ramp alone and leaves the property where it was, at 0.5, while the
    // count and the progress method run on to their ends.
    f.tween->remove(f.target, "value");
    f.steps(1, 0.5);
    EXPECT_EQ(f.target->value, 0.5);
    EXPECT_EQ(f.target->count, 10);
    EXPECT_EQ(f.target->progress_calls.size(), 2u);
    f.tween->interpolate_property(f.target, "value", 0.0, 1.0, 1.0);
    f.tween->interpolate_property(f.target, "count", int64_t{0}, int64_t{4}, 1.0);
    f.tween->start();
    f.tween->remove(f.target);  // every key of the object
    EXPECT_FALSE(f.tween->is_active());
    f.steps(2, 0.5);
    // The removed ramps never had a step, so not even their first values were written: the count
    // is still 10, not 0 or 4.
    EXPECT_EQ(f.target->count, 10);
}

TEST(Tween, FreedTargetIsSkipped) {
    TweenFixture f;
    auto* other = new test::AnimatedNode();
    f.tree.get_root()->add_child(other);
    f.tween->interpolate_property(other, "value", 0.0, 1.0, 0.5);
    f.tween->interpolate_property(f.target, "value", 0.0, 1.0, 0.5);
    f.tween->start();
    f.steps(1, 0.1);
    // The first ramp loses its target partway. The other must still reach its end at 0.5 s, and
    // the lost one must not hold back tween_all_completed.
    other->free();
    f.steps(5, 0.1);
    EXPECT_EQ(f.target->value, 1.0);
    EXPECT_EQ(f.log.back(), "tween_all_completed");
    EXPECT_FALSE(f.tween->is_active());
}

TEST(Tween, HandlersMayChangeTheTweenWhileItSteps) {
    TweenFixture f;
    // Each completion of the callback queues another, which begins with the next step.
    int rounds = 0;
    f.tween->connect("tween_completed",
                     Callable::function(f.tween, "again", [&](std::span<const Variant>) {
                         // The first and second completions each add a callback and the third does
                         // not, which gives three marks in all. No new start() is needed, since
                         // the tween is still running when the handler adds to it.
                         if (++rounds < 3)
                             f.tween->interpolate_callback(f.target, 0.1, "mark", Array{"again"});
                         return Variant();
                     }));
    f.tween->interpolate_callback(f.target, 0.1, "mark", Array{"first"});
    f.tween->start();
    f.steps(1, 0.1);
    EXPECT_EQ(f.target->marks.size(), 1u);
    // The added callback waits its full 0.1 s from the next step on, so each step runs one
    // callback and not the whole chain at once.
    f.steps(1, 0.1);
    EXPECT_EQ(f.target->marks.size(), 2u);
    f.steps(5, 0.1);
    EXPECT_EQ(f.target->marks, (std::vector<std::string>{"first", "again", "again"}));
    EXPECT_FALSE(f.tween->is_active());

    // A handler that frees the tween ends the step there.
    f.tween->interpolate_callback(f.target, 0.1, "mark", Array{"last"});
    f.tween->interpolate_callback(f.target, 0.1, "mark", Array{"never"});
    // The handler is bound to the target, which outlives the tween. It runs before the callback it
    // announces, so neither "last" nor "never" is marked. After this step f.tween dangles and must
    // not be used.
    f.tween->connect("tween_started",
                     Callable::function(f.target, "free_tween", [&](std::span<const Variant>) {
                         f.tween->free();
                         return Variant();
                     }));
    f.tween->start();
    f.steps(2, 0.1);
    EXPECT_EQ(f.target->marks.back(), "again");
}

TEST(Tween, CallbackMayRestartItsOwnTween) {
    // A progress ring that runs up, then from its callback stops everything and runs down.
    TweenFixture f;
    // This runs on every mark, including the "again" it queues itself, so each round starts
    // another.
    f.target->on_mark = [&](const std::string&) {
        f.tween->stop_all();
        f.tween->interpolate_property(f.target, "value", 100.0, 0.0, 1.0);
        f.tween->interpolate_callback(f.target, 1.0, "mark", Array{"again"});
        f.tween->start();
    };
    f.tween->interpolate_property(f.target, "value", 0.0, 100.0, 1.0);
    f.tween->interpolate_callback(f.target, 1.0, "mark", Array{"up"});
    f.tween->start();
    f.steps(4, 0.25);
    // The step that reaches 1 s writes 100 and then runs the callback. The ramp added there takes
    // no part in that step, or the value would have dropped already; the next step brings it to
    // 75.
    EXPECT_EQ(f.target->value, 100.0);
    EXPECT_TRUE(f.tween->is_active());
    f.steps(1, 0.25);
    EXPECT_EQ(f.target->value, 75.0);
    // The restart puts new work in place before the old step ends, so the tween never counts as
    // all completed.
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "tween_all_completed"), 0);
    f.steps(3, 0.25);
    EXPECT_EQ(f.target->marks, (std::vector<std::string>{"up", "again"}));
    // The second mark has restarted the tween once more, which is why it is still active at the
    // end of the round.
    EXPECT_TRUE(f.tween->is_active());
}

TEST(Tween, RefusesRampsItCannotMake) {
    SceneTree tree;
    auto* tween = new Tween();
    auto* target = new test::AnimatedNode();
    tree.get_root()->add_child(tween);
    tree.get_root()->add_child(target);
    struct Case {
        const char* what;
        // Each refused call must return false and print exactly one line containing line_part.
        // Only a part is compared, so the rest of the message may change.
        std::function<bool()> add;
        const char* line_part;
    };
    const Case cases[] = {
        {"no object", [&] { return tween->interpolate_property(nullptr, "value", 0.0, 1.0, 1.0); },
         "no object given"},
        {"unknown property",
         [&] { return tween->interpolate_property(target, "width", 0.0, 1.0, 1.0); },
         "no property 'width'"},
        {"unknown method",
         [&] { return tween->interpolate_method(target, "nothing", 0.0, 1.0, 1.0); },
         "no method 'nothing'"},
        {"unknown callback", [&] { return tween->interpolate_callback(target, 1.0, "nothing"); },
         "no method 'nothing'"},
        {"negative duration",
         [&] { return tween->interpolate_property(target, "value", 0.0, 1.0, -1.0); }, "duration"},
        {"negative delay", [&] { return tween->interpolate_callback(target, -0.5, "mark"); },
         "delay"},
        {"values that do not blend",
         [&] { return tween->interpolate_property(target, "offset", Vec2(), Color(), 1.0); },
         "do not blend"},
        {"no such curve",
         [&] {
             return tween->interpolate_property(target, "value", 0.0, 1.0, 1.0,
                                                static_cast<Transition>(9));
         },
         "no curve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that every case counts its own lines. The capture writes to
        // lines and so comes after it, which means it is destroyed first.
        std::vector<std::string> lines;
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_FALSE(c.add());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.line_part), std::string::npos) << lines[0];
    }
    // No refused ramp may stay behind: with nothing added, starting leaves the tween inactive.
    tween->start();
    EXPECT_FALSE(tween->is_active());
}

TEST(Tween, ScenesCallItByNameWithCurveNumbers) {
    TweenFixture f;
    // The arguments go through Variant, with the curve and ease as plain integers, in the order of
    // the direct call. After 0.1 s of 0.4 s the result is the elastic-out curve at 0.25, so both
    // numbers were understood.
    const Variant args[] = {f.target,
                            "value",
                            0.0,
                            1.0,
                            0.4,
                            static_cast<int>(Transition::Elastic),
                            static_cast<int>(Ease::Out)};
    EXPECT_EQ(f.tween->call("interpolate_property", std::span<const Variant>(args)), Variant(true));
    f.tween->call("start");
    f.steps(1, 0.1);
    EXPECT_NEAR(f.target->value, test::penner::elastic_out(0.25), 1e-9);
    f.tween->call("remove_all");
    EXPECT_EQ(f.tween->call("is_active"), Variant(false));
}

}  // namespace
}  // namespace vn
