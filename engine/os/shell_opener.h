#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace vn {

// Opens a link or a folder with the system's default program (xdg-open). Only http, https
// and file links and absolute paths are handed on; anything else is refused with a line
// saying why. The program is started directly, never through a shell, so no character of
// the link is interpreted.
class ShellOpener {
public:
    // Starts command[0] with the rest as its arguments, without waiting for it. On failure,
    // sets message to the reason.
    using Launcher =
        std::function<Error(const std::vector<std::string>& command, std::string& message)>;

    ShellOpener();  // launches with spawn_detached
    explicit ShellOpener(Launcher launcher);

    Error open(std::string_view link) const;

    // Starts the program found on PATH in a session of its own; its end is collected by a
    // thread that waits for it.
    static Error spawn_detached(const std::vector<std::string>& command, std::string& message);

private:
    Launcher launcher_;
};

}  // namespace vn
