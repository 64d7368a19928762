/*
 * Drives the main loop headless over the tiny program fixture and checks when it stops, what exit
 * status it gives and what its screenshots show. SetUp opens a real play session; a test then
 * builds a loop from that session, options and an input script, and runs it to the end. Script
 * lines hold a time in seconds, a command and its arguments. Time and frame count belong to the
 * session's scene tree, so they carry on when a second loop runs on the same session.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include "app/play_session.h"
#include "engine/core/print.h"
#include "engine/gui/base_button.h"
#include "engine/io/scene_switcher.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "tests/app/program_fixture.h"

namespace vn {
namespace {

using test::ProgramFixture;

// Gives each test its own session and temporary folder, so frame counts start afresh and user
// files do not mix.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        IoResult<std::unique_ptr<PlaySession>> opened =
            PlaySession::open({.project = ProgramFixture::folder(),
                               .user_dir = (folder_ / "user").string(),
                               .headless = true});
        ASSERT_TRUE(opened.ok()) << opened.message();
        session_ = std::move(opened.value());
    }

    // The name "run.input" stands in for a file name, as the text comes from memory. An empty text
    // is a valid script with no steps.
    InputScriptPlayer script(std::string_view text) {
        IoResult<InputScript> parsed = InputScript::parse(text, "run.input");
        EXPECT_TRUE(parsed.ok()) << parsed.message();
        return InputScriptPlayer(std::move(parsed.value()));
    }

    BaseButton* toggle() const {
        return dynamic_cast<BaseButton*>(session_->tree().get_root()->get_node("Main/Toggle"));
    }

    // Declared before the session, so it is destroyed after it: the user folder still exists while
    // the session closes.
    test::TemporaryFolder folder_;
    std::unique_ptr<PlaySession> session_;
};

TEST_F(MainLoopTest, StepsTheFixedClockUntilTheTimeIsUp) {
    struct Case {
        int fps;
        double quit_after;
        uint64_t frames;
    };
    // Frames are the time multiplied by the rate: 0.5 s at 60 gives 30, and 1 s at 20 gives 20. A
    // rate of 0 selects the headless default.
    const Case cases[] = {
        {0, 0.5, 30},  // 60 frames a second headless
        {20, 1.0, 20},
        {0, 0.0, 1},  // at least one frame
    };
    uint64_t frames_before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const double start = session_->tree().get_time();
        // quit_after is a time on the tree's clock, not a length, so the time already used by
        // earlier cases is added. The frame count is compared as a difference for the same reason.
        MainLoop loop(*session_, {.fixed_fps = c.fps, .quit_after = start + c.quit_after},
                      script(""));
        EXPECT_EQ(loop.run(), 0);
        EXPECT_EQ(session_->tree().get_frame() - frames_before, c.frames);
        frames_before = session_->tree().get_frame();
    }
}

TEST_F(MainLoopTest, EndsWhenTheGameQuitsWithItsExitStatus) {
    // As a scene would wire it: a timer's timeout calls the tree's quit by name.
    SceneTree& tree = session_->tree();
    auto* timer = new Timer();
    tree.get_current_scene()->add_child(timer);
    // The bound 3 is passed to quit and becomes the loop's exit status.
    timer->connect("timeout", Callable(&tree, "quit"), Array{3});
    timer->start(0.5);
    // The script's quit at 9 s is a backstop: if the timer did not end the loop, the run would
    // still stop, and the checks would fail instead of hanging. The timer fires after 0.5 s, which
    // is frame 30 at 60 frames a second.
    MainLoop loop(*session_, {}, script("9 quit\n"));
    EXPECT_EQ(loop.run(), 3);
    EXPECT_EQ(tree.get_frame(), 30u);
}

TEST_F(MainLoopTest, ShowsTheScreenThatTheSwitcherPutsInPlace) {
    const auto shot = folder_ / "other.png";
    // The switch is asked for before the loop starts, and the screenshot at time 0 must already
    // show the new screen.
    ASSERT_TRUE(SceneSwitcher::of(*session_->tree().get_root())->go_to("other"));
    MainLoop loop(*session_, {}, script("0 screenshot " + shot.string() + "\n0 quit\n"));
    {
        PrintCapture quiet([](std::string_view) {});
        EXPECT_EQ(loop.run(), 0);
    }
    const Ref<Image> picture = test::read_png(shot);
    ASSERT_TRUE(picture);
    // The colour that the "other" screen shows where the first screen has its toggle.
    const test::Rgba olive{0x80, 0x80, 0x00, 255};
    EXPECT_EQ(test::pixel_at(*picture, ProgramFixture::kOnToggle), olive);
    EXPECT_EQ(session_->tree().get_root()->get_node_or_null("Main"), nullptr);
}

TEST_F(MainLoopTest, PlaysTheScriptAndSavesUprightScreenshots) {
    // The test does not create the "shots" folder, so saving has to.
    const auto before = folder_ / "shots/before.png";
    const auto after = folder_ / "shots/after.png";
    std::vector<std::string> lines;
    int status = -1;
    {
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        // The click and the second screenshot share the time 1 s and are carried out in the order
        // written, so the picture shows the button already pressed. The point 80 40 is the centre
        // of the toggle.
        MainLoop loop(*session_, {},
                      script("0.5 screenshot " + before.string() + "\n1 click 80 40\n" +
                             "1 screenshot " + after.string() + "\n2 quit\n"));
        status = loop.run();
    }
    EXPECT_EQ(status, 0);
    // The quit step at 2 s ends the frame that starts then: frame 121 on 1/60 s steps.
    EXPECT_EQ(session_->tree().get_frame(), 121u);
    EXPECT_TRUE(toggle()->is_pressed());
    EXPECT_EQ(lines, (std::vector<std::string>{"Screenshot saved at " + before.string(),
                                               "Screenshot saved at " + after.string()}));

    const Ref<Image> first = test::read_png(before);
    const Ref<Image> second = test::read_png(after);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width(), ProgramFixture::kWidth);
    EXPECT_EQ(first->height(), ProgramFixture::kHeight);
    // The colours are compared exactly, without the tolerance of test::near.
    EXPECT_EQ(test::pixel_at(*first, ProgramFixture::kOnToggle), ProgramFixture::kToggleUp);
    EXPECT_EQ(test::pixel_at(*first, ProgramFixture::kOnBackdrop), ProgramFixture::kBackdrop);
    // The click lands in the frame the screenshot shows.
    EXPECT_EQ(test::pixel_at(*second, ProgramFixture::kOnToggle), ProgramFixture::kToggleDown);
}

TEST_F(MainLoopTest, GoesOnWhenAScreenshotCannotBeSavedAndFailsAtTheEnd) {
    // An ordinary file takes the place where the screenshot's folder would be, so the path below
    // it cannot be created.
    test::TemporaryFolder::write(folder_ / "file", test::bytes_of("not a folder"));
    const std::string blocked = (folder_ / "file/shot.png").string();
    std::vector<std::string> lines;
    int status = -1;
    {
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        MainLoop loop(*session_, {},
                      script("0 screenshot " + blocked + "\n0.5 click 80 40\n1 quit\n"));
        status = loop.run();
    }
    // The failed screenshot does not stop the script, as the later click still lands, but it turns
    // the final status from 0 into 1.
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(toggle()->is_pressed());
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 can match only at the start, so this tests for a prefix; the reason
    // that follows it is left open.
    EXPECT_EQ(lines[0].rfind("Cannot save the screenshot " + blocked, 0), 0u) << lines[0];
}

}  // namespace
}  // namespace vn
