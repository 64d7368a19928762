/*
 * Checks which links are handed to the system opener, what is printed for the others, and how
 * programs are started. The first two tests replace the launcher with a function, so no browser
 * opens; the last one starts real processes. Printed lines are captured and compared word for
 * word, so a changed message has to be changed here as well.
 */
#include "engine/os/shell_opener.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"

namespace vn {
namespace {

// A refused link has to give InvalidParameter, launch nothing and print exactly one line.
struct LinkCase {
    const char* link;
    bool opened;
    const char* printed;  // empty when nothing is printed
};

TEST(ShellOpener, HandsOnlyWebAndFileLinksAndAbsolutePathsToTheSystem) {
    const LinkCase cases[] = {
        {"https://example.org/credits", true, ""},
        {"HTTP://example.org", true, ""},
        {"file:///home/player/.local/share/vn-demo", true, ""},
        {"/home/player/.local/share/vn-demo", true, ""},
        {"https://example.org/a b;$(rm -rf ~)", true, ""},  // one argument, never a shell
        {"", false, "Refused to open an empty link"},
        {"https://", false,
         "Refused to open \"https://\": only http, https and file links and absolute paths are "
         "opened"},
        {"javascript:alert(1)", false,
         "Refused to open \"javascript:alert(1)\": only http, https and file links and absolute "
         "paths are opened"},
        {"--help", false,
         "Refused to open \"--help\": only http, https and file links and absolute paths are "
         "opened"},
        {"relative/folder", false,
         "Refused to open \"relative/folder\": only http, https and file links and absolute paths "
         "are opened"},
        {"https://example.org/\nsecond line", false,
         "Refused to open a link that holds control characters"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.link);
        std::vector<std::vector<std::string>> launched;
        const ShellOpener opener(
            [&launched](const std::vector<std::string>& command, std::string&) {
                launched.push_back(command);
                return Error::Ok;
            });
        std::vector<std::string> printed;
        // Declared after the vector so that it is destroyed first, while the vector its callback
        // writes to still exists.
        PrintCapture capture([&printed](std::string_view line) { printed.emplace_back(line); });

        const Error error = opener.open(c.link);
        if (c.opened) {
            EXPECT_EQ(error, Error::Ok);
            // The link is one element of the argument list, so its spaces, ";" and "$(" reach the
            // program as plain text.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.link}}));
            EXPECT_TRUE(printed.empty());
        } else {
            EXPECT_EQ(error, Error::InvalidParameter);
            EXPECT_TRUE(launched.empty());
            EXPECT_EQ(printed, std::vector<std::string>{c.printed});
        }
    }
}

TEST(ShellOpener, ReportsALauncherThatFails) {
    // The launcher's message ends up behind the link in the printed line, and its error code is
    // returned unchanged.
    const ShellOpener opener([](const std::vector<std::string>&, std::string& message) {
        message = "xdg-open: No such file or directory";
        return Error::FileNotFound;
    });
    std::vector<std::string> printed;
    PrintCapture capture([&printed](std::string_view line) { printed.emplace_back(line); });
    EXPECT_EQ(opener.open("https://example.org"), Error::FileNotFound);
    EXPECT_EQ(printed,
              std::vector<std::string>{
                  "Cannot open \"https://example.org\": xdg-open: No such file or directory"});
}

TEST(ShellOpener, StartsAProgramWithoutWaitingAndReportsOneThatIsMissing) {
    std::string message;
    EXPECT_EQ(ShellOpener::spawn_detached({"true"}, message), Error::Ok);
    EXPECT_EQ(message, "");
    // The failed start is reported to the caller although the program runs detached.
    EXPECT_EQ(ShellOpener::spawn_detached({"vn-no-such-program"}, message), Error::FileNotFound);
    EXPECT_EQ(message, "vn-no-such-program: No such file or directory");
    // An empty command has no program name to start, so it is refused as a bad parameter.
    EXPECT_EQ(ShellOpener::spawn_detached({}, message), Error::InvalidParameter);
}

}  // namespace
}  // namespace vn
