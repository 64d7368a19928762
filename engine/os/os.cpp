/*
 * Answers questions about the platform the program runs on and binds most of them by name in the
 * class table. The feature tags are chosen by the preprocessor and stored when the singleton is
 * first used, so has_feature() describes the build; the locale and the touch devices are looked up
 * on every call.
 */
#include "engine/os/os.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(OS) {
    c.method("get_locale", &OS::get_locale);
    c.method("has_feature", &OS::has_feature);
    c.method("has_touchscreen", &OS::has_touchscreen);
    c.method("shell_open", &OS::shell_open);
}

namespace {

std::vector<std::string> platform_feature_tags() {
    std::vector<std::string> tags;
#if defined(__ANDROID__)
    tags = {"mobile", "android"};
#elif defined(__linux__)
    tags = {"pc", "linux"};
#elif defined(_WIN32)
    tags = {"pc", "windows"};
#elif defined(__APPLE__)
    tags = {"pc", "macos"};
#endif
    // Pointer size tells the width of the build, which can be 32 on a 64-bit system.
    tags.emplace_back(sizeof(void*) == 8 ? "64" : "32");
#if defined(__x86_64__) || defined(_M_X64)
    tags.emplace_back("x86_64");
#elif defined(__i386__) || defined(_M_IX86)
    tags.emplace_back("x86_32");
#elif defined(__aarch64__) || defined(_M_ARM64)
    tags.emplace_back("arm64");
#elif defined(__arm__) || defined(_M_ARM)
    tags.emplace_back("arm32");
#endif
    return tags;
}

}  // namespace

OS& OS::get_singleton() {
    static OS os;
    return os;
}

OS::OS() : feature_tags_(platform_feature_tags()) {}

std::string OS::get_locale() const {
    return locale_from_environment([](const char* name) { return std::getenv(name); });
}

std::string OS::locale_from_environment(const std::function<const char*(const char*)>& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // An empty variable counts as unset, so the next name is tried.
        if (!value || !*value) continue;
        std::string_view locale(value);
        // Cuts off encoding and modifier: "de_DE.UTF-8" gives "de_DE", and "C.UTF-8" gives "C" and
        // so "en".
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
        return std::string(locale);
    }
    return "en";
}

bool OS::has_feature(std::string_view tag) const {
    return std::find(feature_tags_.begin(), feature_tags_.end(), tag) != feature_tags_.end();
}

bool OS::has_touchscreen() const {
    // Without SDL's video part running, the answer is no.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // Only direct devices are screens; touchpads report an indirect type.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

}  // namespace vn
