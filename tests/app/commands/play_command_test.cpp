/*
 * Runs `play` as a separate process, mostly headless, and judges it by its exit status, its
 * messages and the screenshots it saves. The runs that play use the ProgramFixture project and end
 * by a script's quit or by --quit-after; the refused ones must fail with a message that names the
 * cause. Each test passes a user folder of its own where the game gets far enough to need one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/program_fixture.h"
#include "tests/support/program_run.h"

namespace vn {
namespace {

using test::ProgramFixture;
using test::ProgramRun;
using test::TemporaryFolder;
using test::shell_quoted;

// Runs `vn play` with the arguments given, after the environment changes given (for env).
ProgramRun run_play(const std::string& arguments, const std::string& environment = "") {
    // The environment text is left unquoted so that env sees separate words, such as "-u DISPLAY
    // -u WAYLAND_DISPLAY" to remove two variables.
    const std::string prefix = environment.empty() ? "" : "env " + environment + " ";
    return test::run_command(prefix + shell_quoted(VN_PROGRAM) + " play " + arguments);
}

void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program is started to read it.
    std::ofstream(file) << text;
}

TEST(PlayCommand, PlaysTheFixtureHeadlessFromAnInputScript) {
    TemporaryFolder folder;
    const auto early = folder / "early.png";
    const auto after = folder / "after.png";
    // Each line starts with its time. The click and the screenshot share time 1, so their order in
    // the script matters: the picture has to show the toggle after the click. The other
    // screenshot, from the command line, is due at 0.25, well before it.
    write(folder / "run.input", "1 click 80 40\n1 screenshot " + after.string() + "\n2 quit\n");
    const ProgramRun run =
        run_play("--project " + shell_quoted(ProgramFixture::folder()) + " --headless" +
                             " --user-dir " + shell_quoted((folder / "user").string()) + " --input " +
                             shell_quoted((folder / "run.input").string()) + " --screenshot " +
                             shell_quoted("0.25:" + early.string()));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Messages come in order of time, whichever way a screenshot was asked for: 0.25 from the
    // option, then 1 from the script.
    EXPECT_EQ(run.out, "Screenshot saved at " + early.string() + "\nScreenshot saved at " +
                           after.string() + "\n");
    EXPECT_EQ(run.err, "");

    const Ref<Image> before_click = test::read_png(early);
    const Ref<Image> after_click = test::read_png(after);
    // Both pictures are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(before_click && after_click);
    EXPECT_EQ(test::pixel_at(*before_click, ProgramFixture::kOnToggle), ProgramFixture::kToggleUp);
    EXPECT_EQ(test::pixel_at(*after_click, ProgramFixture::kOnToggle), ProgramFixture::kToggleDown);
    // The backdrop has its own colour in the later picture, so the click changed the toggle and
    // did not repaint everything.
    EXPECT_EQ(test::pixel_at(*after_click, ProgramFixture::kOnBackdrop), ProgramFixture::kBackdrop);
}

TEST(PlayCommand, EndsAfterTheTimeGiven) {
    TemporaryFolder folder;
    const ProgramRun run = run_play("--project " + shell_quoted(ProgramFixture::folder()) +
                                                " --headless --quit-after 0.5 --user-dir " +
                                                shell_quoted((folder / "user").string()));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Joined so that one check covers both streams: a run without a script or screenshots prints
    // nothing at all.
    EXPECT_EQ(run.out + run.err, "");
}

TEST(PlayCommand, RefusesWhatItCannotPlayWithAClearMessage) {
    TemporaryFolder folder;
    const std::string fixture = " --project " + shell_quoted(ProgramFixture::folder());
    const std::string user = " --user-dir " + shell_quoted((folder / "user").string());
    // The file is there so that the folder exists and is not empty; what it lacks is project.yaml.
    write(folder / "empty/readme.txt", "no game here");
    // This project file can be read, so the run gets as far as the main scene, which does not
    // exist.
    write(folder / "broken/project.yaml",
          "application: {id: broken, main_scene: res://Scenes/none.scene}\n"
          "display: {width: 32, height: 32}\n");
    write(folder / "jump.input", "1 action jump\n");
    struct Case {
        std::string arguments;
        std::string message;  // in what the program writes to standard error
        // Empty by default, so just the case that needs another environment has to give one.
        std::string environment = "";
    };
    // The cases run from the project through the options to the input script and the window. The
    // last is the one without --headless; it removes the display variables and SDL's driver
    // choice, so that it fails in the same way on a machine that has a screen.
    const Case cases[] = {
        {"--project " + shell_quoted((folder / "empty").string()) + " --headless" + user,
         "is not a game project: it has no project.yaml"},
        {"--project " + shell_quoted((folder / "broken").string()) + " --headless" + user,
         "vn play: The main scene res://Scenes/none.scene is not a scene that loads"},
        {fixture + " --headless --bogus", "--bogus"},
        {fixture + " --headless --fixed-fps 0", "--fixed-fps"},
        {fixture + " --headless --screenshot 1:shot.jpg",
         "vn play: --screenshot 1:shot.jpg: expected a file name ending in .png after the colon"},
        {fixture + " --headless --screenshot soon:shot.png",
         "vn play: --screenshot soon:shot.png: 'soon' is not a time in seconds"},
        {fixture + " --headless --input " + shell_quoted((folder / "none.input").string()),
         "vn play: Cannot read the input script"},
        {fixture + " --headless" + user + " --input " + shell_quoted((folder / "jump.input").string()),
         "jump.input:1: no input action 'jump'"},
        {fixture + user,
         "vn play: No display to open a window on (Cannot open a window: there is no screen to "
         "show it on); use --headless to run without one",
         "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = run_play(c.arguments, c.environment);
        // Any failing status will do here; the message is what tells the cases apart.
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace vn
