/*
 * Takes a black screen through being raised, covered, lowered and uncovered, and compares the
 * signals it raises, in order, with expected lists. BlackScreen connects to the signals and
 * collects their names in one list, either for a bare node or for the game's own scene. The first
 * tests call the methods directly, without frames. Later ones step the tree to check the
 * two-second automatic end, what interrupts it, and how the scene's cover follows along.
 */
#include "game/stage/scene_break.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/color_rect.h"
#include "tests/game/stage/stage_fixture.h"

namespace vn {
namespace {

using test::StageFixture;

constexpr const char* kSignals[] = {"started", "start_ended", "skipped", "ended", "finished"};

// A black screen in the tree, and the signals it has raised, in order.
struct BlackScreen {
    BlackScreen() : screen(new SceneBreak()) {
        // Listening begins once the node is in the tree, so the list starts with what the test
        // itself causes.
        stage.root()->add_child(screen);
        listen();
    }
    // The play screen's black screen, from the game's content.
    explicit BlackScreen(std::string_view scene)
        : stage(VN_CONTENT_DIR), screen(stage.add<SceneBreak>(scene)) {
        // The screen is null if the scene cannot be loaded or its root is of another type; the
        // test asserts on that before using it.
        if (screen) listen();
    }
    void listen() {
        for (const char* signal : kSignals) {
            // The callback holds this, so a BlackScreen must stay where it was built and not be
            // copied or moved.
            screen->connect(signal, Callable::function(nullptr, signal, [this, signal](auto) {
                                raised.emplace_back(signal);
                                return Variant();
                            }));
        }
    }
    // stage has to be declared before screen, because the constructors use it to set screen up.
    StageFixture stage;
    SceneBreak* screen;
    std::vector<std::string> raised;
};

using Event = void (*)(SceneBreak&);

TEST(SceneBreak, FollowsItsStateTable) {
    const Event start_auto = [](SceneBreak& s) { s.start(true); };
    const Event start_manual = [](SceneBreak& s) { s.start(false); };
    const Event skip = [](SceneBreak& s) { s.skip(); };
    const Event end = [](SceneBreak& s) { s.end(); };
    const Event start_end = [](SceneBreak& s) { s.start_end(); };
    const Event finish = [](SceneBreak& s) { s.finish("uncover"); };
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<std::string> raised;
        bool started;
        bool auto_end;
    };
    // A raised screen ignores skip, and a second start changes its auto flag without a new signal.
    // end raises its signal just for a screen that is up, while start_end and finish raise theirs
    // even when it is down. No case calls start_end with auto on, so nothing waits and no frame is
    // needed.
    const Case cases[] = {
        {"down, start", {start_auto}, {"started"}, true, true},
        {"down, skip", {skip}, {"skipped"}, true, false},
        {"up, start changes only auto", {start_manual, start_auto}, {"started"}, true, true},
        {"up, start without auto", {start_auto, start_manual}, {"started"}, true, false},
        {"up, skip", {start_manual, skip}, {"started"}, true, false},
        {"skipped, start", {skip, start_auto}, {"skipped"}, true, true},
        {"up, end", {start_manual, end}, {"started", "ended"}, false, false},
        {"skipped, end", {skip, end}, {"skipped", "ended"}, false, false},
        {"down, end", {end}, {}, false, false},
        {"down, start_end", {start_end}, {"start_ended"}, false, false},
        {"up, start_end", {start_manual, start_end}, {"started", "start_ended"}, true, false},
        {"down, finish", {finish}, {"finished"}, false, false},
        {"a whole black screen",
         {start_manual, start_end, end, finish},
         {"started", "start_ended", "ended", "finished"},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen for each case, so every sequence begins lowered with an empty list.
        BlackScreen b;
        for (Event event : c.events) event(*b.screen);
        EXPECT_EQ(b.raised, c.raised);
        EXPECT_EQ(b.screen->is_started(), c.started);
        EXPECT_EQ(b.screen->get("started"), Variant(c.started));
        EXPECT_EQ(b.screen->get("auto"), Variant(c.auto_end));
    }
}

// The second start raises no signal, as the table above shows, yet it still prints its line.
TEST(SceneBreak, StartPrintsEveryTime) {
    BlackScreen b;
    b.screen->start();
    b.screen->start(true);
    EXPECT_EQ(b.stage.printed(),
              (std::vector<std::string>{"Black Screen started", "Black Screen started"}));
}

TEST(SceneBreak, WithAutoItEndsTwoSecondsAfterTheViewIsCovered) {
    BlackScreen b;
    b.screen->start(true);
    // Half a second passes first to show that the two seconds count from start_end, not from
    // start.
    b.stage.run(0.5, 0.1);
    // start_end runs at once up to its wait, so start_ended is already raised when the suspended
    // task comes back.
    const Task wait = b.screen->start_end();
    EXPECT_TRUE(wait.suspended());
    EXPECT_EQ(b.raised, (std::vector<std::string>{"started", "start_ended"}));
    // After 1.9 s the screen is still up; the next 0.1 s completes the two seconds.
    b.stage.run(1.9, 0.1);
    EXPECT_TRUE(b.screen->is_started());
    b.stage.step(0.1);
    EXPECT_FALSE(b.screen->is_started());
    EXPECT_TRUE(wait.done());
    EXPECT_EQ(b.raised, (std::vector<std::string>{"started", "start_ended", "ended"}));
}

TEST(SceneBreak, WithoutAutoItStaysUpUntilEnd) {
    BlackScreen b;
    b.screen->start(false);
    // With auto off there is nothing to wait for, so the task is not suspended on return.
    EXPECT_FALSE(b.screen->start_end().suspended());
    b.stage.run(5.0, 0.1);
    EXPECT_TRUE(b.screen->is_started());
    b.screen->end();
    EXPECT_EQ(b.raised, (std::vector<std::string>{"started", "start_ended", "ended"}));
}

// The automatic end is not called off by an earlier end: lowered in the meantime it does
// nothing, raised again in the meantime it lowers the new black screen.
TEST(SceneBreak, ThePendingAutomaticEndIsAPlainWait) {
    struct Case {
        const char* name;
        bool raised_again;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"lowered meanwhile", false, {"started", "start_ended", "ended"}},
        {"raised again meanwhile", true, {"started", "start_ended", "ended", "started", "ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlackScreen b;
        b.screen->start(true);
        // The returned task is dropped here, and the wait carries on regardless.
        b.screen->start_end();
        b.stage.step(1.0);
        b.screen->end();
        if (c.raised_again) b.screen->start(false);
        // With the first 1.0 s this reaches 2.0 s, when the old wait runs out. In the second case
        // it lowers the new screen although that one was started without auto.
        b.stage.run(1.0, 0.5);
        EXPECT_EQ(b.raised, c.raised);
        EXPECT_FALSE(b.screen->is_started());
    }
}

TEST(SceneBreak, FreedWhileWaitingItNeverEnds) {
    BlackScreen b;
    b.screen->start(true);
    const Task wait = b.screen->start_end();
    // Freeing the node abandons its wait: 3 s later, well past the two seconds, the task is
    // unfinished and no ended signal has come.
    b.screen->queue_free();
    b.stage.run(3.0, 0.5);
    EXPECT_FALSE(wait.done());
    EXPECT_EQ(b.raised, (std::vector<std::string>{"started", "start_ended"}));
}

TEST(SceneBreak, TheBlackScreenSceneCoversAndUncoversTheView) {
    BlackScreen b("res://Objects/VN/black_screen.scene");
    ASSERT_NE(b.screen, nullptr);
    // The message is evaluated just on failure, so front() is not called on an empty list.
    EXPECT_TRUE(b.stage.printed().empty()) << b.stage.printed().front();
    auto* cover = dynamic_cast<ColorRect*>(b.screen->get_node("Cover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->is_visible());
    const std::vector<std::string> covered{"started", "start_ended"};
    const std::vector<std::string> lowered{"started", "start_ended", "ended"};
    const std::vector<std::string> cleared{"started", "start_ended", "ended", "finished"};
    struct Sample {
        double time;
        bool visible;
        float alpha;
        // Held by reference, so the lists have to outlive the samples.
        const std::vector<std::string>& raised;
    };
    const std::vector<std::string> raised{"started"};
    // Each fade takes 0.5 s, so covering reaches 0.2 / 0.5 = 0.4 at the first sample. Uncovering
    // already uses the 0.1 s of the frame at 2.5 s and shows 1 - 0.1 / 0.5 = 0.8; three frames
    // later 0.2 is left. By 3.0 s the cover is hidden and finished has been raised.
    const Sample samples[] = {{0.2, true, 0.4f, raised},  {0.5, true, 1.0f, covered},
                              {2.4, true, 1.0f, covered}, {2.5, true, 0.8f, lowered},
                              {2.8, true, 0.2f, lowered}, {3.0, false, 0.0f, cleared}};

    // The automatic end comes at 2.5 s, and the uncovering begins in that frame.
    b.screen->start(true);
    double now = 0.0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.time);
        // Runs just the time since the previous sample, because the tree keeps its state between
        // samples.
        b.stage.run(sample.time - now, 0.1);
        now = sample.time;
        EXPECT_EQ(b.raised, sample.raised);
        EXPECT_EQ(cover->is_visible(), sample.visible);
        EXPECT_NEAR(cover->get_modulate().a, sample.alpha, 1e-5);
    }
    EXPECT_EQ(cover->get_color(), Color::black());
}

}  // namespace
}  // namespace vn
