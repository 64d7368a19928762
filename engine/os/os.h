#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/os/shell_opener.h"

namespace vn {

// What the game asks of the system it runs on: the user's locale, the feature tags of the
// platform, whether a touch screen is there, and opening links in the system shell.
class OS : public Object {
    VN_CLASS(OS, Object)

public:
    static OS& get_singleton();

    OS();

    // The user's locale as language_REGION ("en_US"), from the environment.
    std::string get_locale() const;
    // The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, without its code
    // set or modifier ("de_DE.UTF-8@euro" gives "de_DE"); "en" for none and for C and POSIX.
    static std::string locale_from_environment(
        const std::function<const char*(const char*)>& lookup);

    // Tags of the platform: its kind ("pc" or "mobile"), its system ("linux", "windows",
    // "macos", "android"), the width of its addresses ("64" or "32") and its processor
    // ("x86_64", "x86_32", "arm64", "arm32").
    bool has_feature(std::string_view tag) const;
    const std::vector<std::string>& get_feature_tags() const { return feature_tags_; }

    // True when the video system has been started and reports a touch screen; false headless.
    bool has_touchscreen() const;

    Error shell_open(std::string_view link) const { return shell_opener_.open(link); }
    void set_shell_opener(ShellOpener opener) { shell_opener_ = std::move(opener); }

private:
    std::vector<std::string> feature_tags_;
    ShellOpener shell_opener_;
};

}  // namespace vn
