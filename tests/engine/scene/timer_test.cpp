/*
 * Runs a Timer inside a SceneTree and counts its "timeout" signals while the tree is stepped by
 * hand, so the tests take no real time. The fixture connects the counter before any test starts
 * the timer.
 */
#include "engine/scene/timer.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"

namespace vn {
namespace {

struct TimerFixture {
    SceneTree tree;
    Timer* timer = new Timer();
    int timeouts = 0;

    TimerFixture() {
        tree.get_root()->add_child(timer);
        timer->connect("timeout", Callable::function(timer, "count", [this](std::span<const Variant>) {
            ++timeouts;
            return Variant();
        }));
    }
    void steps(int count, double dt) {
        for (int i = 0; i < count; ++i) tree.step(dt);
    }
};

TEST(Timer, OneShotFiresOnceAtItsTime) {
    TimerFixture f;
    f.timer->set_one_shot(true);
    f.timer->start(3.0);
    // 3 s are 180 steps of 1/60 s, so after 179 one step is left.
    f.steps(179, 1.0 / 60);
    EXPECT_EQ(f.timeouts, 0);
    EXPECT_NEAR(f.timer->get_time_left(), 1.0 / 60, 1e-9);
    f.steps(1, 1.0 / 60);
    EXPECT_EQ(f.timeouts, 1);
    EXPECT_TRUE(f.timer->is_stopped());
    f.steps(200, 1.0 / 60);
    EXPECT_EQ(f.timeouts, 1);
}

TEST(Timer, PausedHoldsItsTimeAndRepeatingStartsOver) {
    TimerFixture f;
    f.timer->set_wait_time(1.0);
    f.timer->start();
    f.steps(2, 0.25);
    f.timer->set_paused(true);
    f.steps(10, 0.25);
    EXPECT_DOUBLE_EQ(f.timer->get_time_left(), 0.5);
    f.timer->set_paused(false);
    // With 0.5 s left, six steps give 1.5 s: one timeout after two steps, and another after the
    // four that make up a full 1 s round.
    f.steps(6, 0.25);
    EXPECT_EQ(f.timeouts, 2);
    EXPECT_FALSE(f.timer->is_stopped());
    f.timer->stop();
    EXPECT_EQ(f.timer->get_time_left(), 0.0);
}

TEST(Timer, AutostartBeginsWhenReady) {
    SceneTree tree;
    auto* timer = new Timer();
    timer->set_autostart(true);
    timer->set_wait_time(0.5);
    // Autostart has no effect until the timer enters the tree.
    EXPECT_TRUE(timer->is_stopped());
    tree.get_root()->add_child(timer);
    EXPECT_FALSE(timer->is_stopped());
}

}  // namespace
}  // namespace vn
