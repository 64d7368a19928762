/*
 * Checks how the OS object picks a locale, reports feature tags, detects touch screens and opens
 * links. The locale and link tests pass in their own lookup and launcher, so they neither depend
 * on the real environment nor start a program. The touch screen test does start SDL's video part
 * and shuts it down again.
 */
#include "engine/os/os.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vn {
namespace {

struct LocaleCase {
    std::map<std::string, std::string> environment;
    const char* locale;
};

TEST(OS, TakesTheLocaleFromTheEnvironment) {
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. The encoding after "." and the modifier
    // after "@" are cut off, and "C", "POSIX" or nothing at all falls back to "en".
    const LocaleCase cases[] = {
        {{{"LANG", "fr_CA.UTF-8"}}, "fr_CA"},
        {{{"LANG", "fr_CA.UTF-8"}, {"LC_MESSAGES", "ja_JP.eucJP"}}, "ja_JP"},
        {{{"LANG", "fr_CA"}, {"LC_MESSAGES", "ja_JP"}, {"LC_ALL", "de_DE@euro"}}, "de_DE"},
        {{{"LANG", "fr_CA"}, {"LC_ALL", ""}}, "fr_CA"},  // an empty variable counts as unset
        {{{"LANG", "pt"}}, "pt"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{}, "en"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        // Answers nullptr for an unset name, as getenv does. The returned pointer stays valid
        // because the map outlives the call.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(OS::locale_from_environment(lookup), c.locale);
    }
}

TEST(OS, ReportsTheFeatureTagsOfThePlatform) {
    const OS& os = OS::get_singleton();
#if defined(__linux__) && defined(__x86_64__)
    EXPECT_EQ(os.get_feature_tags(), (std::vector<std::string>{"pc", "linux", "64", "x86_64"}));
#endif
    EXPECT_TRUE(os.has_feature("pc"));
    EXPECT_FALSE(os.has_feature("mobile"));
    EXPECT_FALSE(os.has_feature(""));
    EXPECT_EQ(OS::get_singleton().call("has_feature", "pc"), Variant(true));
}

TEST(OS, HasNoTouchScreenHeadless) {
    EXPECT_FALSE(OS::get_singleton().has_touchscreen());  // video not started
    // The hint has to come before the video start, which is when SDL picks its driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_FALSE(OS::get_singleton().has_touchscreen());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(OS, OpensLinksThroughItsShellOpener) {
    OS os;
    std::vector<std::string> opened;
    os.set_shell_opener(
        ShellOpener([&opened](const std::vector<std::string>& command, std::string&) {
            opened.push_back(command.back());
            return Error::Ok;
        }));
    EXPECT_EQ(os.call("shell_open", "https://example.org"), Variant(int64_t(Error::Ok)));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace vn
