#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/program_fixture.h"
#include "tests/support/program_run.h"

namespace vn {
namespace {

using test::ProgramFixture;
using test::TemporaryFolder;
using test::shell_quoted;

// vn play on the fixture in a window of a virtual screen: the script clicks the toggle
// button between two screenshots, which show the window's picture before and after.
TEST(PlayWindow, AClickInTheWindowPressesTheButton) {
    ASSERT_TRUE(std::string(VN_XVFB_RUN).find("NOTFOUND") == std::string::npos)
        << "xvfb-run is missing: scripts/install-deps installs the xvfb package";
    TemporaryFolder folder;
    const auto before = folder / "before.png";
    const auto after = folder / "after.png";
    std::ofstream(folder / "run.input")
        << "0.5 screenshot " << before.string() << "\n1 click 80 40\n1.5 screenshot "
        << after.string() << "\n2 quit\n";
    // The sound device is SDL's dummy driver: the virtual screen has no sound card. In a
    // sanitizer build, leaks are not looked for here: the system's window and graphics
    // libraries (D-Bus, the GL driver it unloads) keep allocations to the end, which the
    // headless tests of the same code do not have.
    const test::ProgramRun run = test::run_command(
        "timeout 60 " + shell_quoted(VN_XVFB_RUN) + " -a -s '-screen 0 640x480x24' env " +
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + shell_quoted(VN_PROGRAM) +
        " play --project " + shell_quoted(ProgramFixture::folder()) + " --user-dir " +
        shell_quoted((folder / "user").string()) + " --input " +
        shell_quoted((folder / "run.input").string()) + " 2>&1");
    const std::string& printed = run.out;
    ASSERT_EQ(run.status, 0) << printed;
    EXPECT_NE(printed.find("Screenshot saved at " + after.string()), std::string::npos) << printed;

    const Ref<Image> first = test::read_png(before);
    const Ref<Image> second = test::read_png(after);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width(), ProgramFixture::kWidth);
    EXPECT_EQ(first->height(), ProgramFixture::kHeight);
    const auto expect_near = [](const Image& picture, ProgramFixture::Probe probe,
                                test::Rgba colour) {
        const test::Rgba seen = test::pixel_at(picture, probe);
        EXPECT_TRUE(test::near(seen, colour)) << seen << " where " << colour << " was expected";
    };
    expect_near(*first, ProgramFixture::kOnBackdrop, ProgramFixture::kBackdrop);
    expect_near(*first, ProgramFixture::kOnToggle, ProgramFixture::kToggleUp);
    expect_near(*second, ProgramFixture::kOnBackdrop, ProgramFixture::kBackdrop);
    expect_near(*second, ProgramFixture::kOnToggle, ProgramFixture::kToggleDown);
}

}  // namespace
}  // namespace vn
