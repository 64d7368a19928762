/*
 * Checks a link and passes it to a launcher as the argument of xdg-open. A link has to get past
 * three checks, for being empty, for control characters and for its form, before the launcher is
 * called. The launcher can be replaced through the constructor, which lets a caller see the
 * command without starting a program. The default one spawns the process and returns at once, so
 * Ok means that the program was started, not that it opened the link.
 */
#include "engine/os/shell_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/print.h"

namespace vn {

namespace {

// Changes ASCII letters only, whatever the locale is.
char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (to_lower(text[i]) != prefix[i]) return false;
    }
    return true;
}

bool has_control_characters(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, the bytes of UTF-8 text from 0x80 up would be negative and pass
        // for control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

// An http or https link with something after the scheme, a file link with a path, or an
// absolute path.
bool is_openable(std::string_view link) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (starts_with_ignoring_case(link, scheme)) return link.size() > scheme.size();
    }
    if (starts_with_ignoring_case(link, "file:/")) return true;
    return link.starts_with('/');
}

}  // namespace

ShellOpener::ShellOpener() : launcher_(&ShellOpener::spawn_detached) {}

ShellOpener::ShellOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

Error ShellOpener::open(std::string_view link) const {
    if (link.empty()) {
        print_line("Refused to open an empty link");
        return Error::InvalidParameter;
    }
    // Comes before the messages that print the link, so control characters in it don't reach the
    // output.
    if (has_control_characters(link)) {
        print_line("Refused to open a link that holds control characters");
        return Error::InvalidParameter;
    }
    if (!is_openable(link)) {
        print_line(
            "Refused to open \"%s\": only http, https and file links and absolute paths "
            "are opened",
            link);
        return Error::InvalidParameter;
    }
    std::string message;
    const Error error = launcher_({"xdg-open", std::string(link)}, message);
    if (error != Error::Ok) print_line("Cannot open \"%s\": %s", link, message);
    return error;
}

Error ShellOpener::spawn_detached(const std::vector<std::string>& command, std::string& message) {
    if (command.empty()) {
        message = "no program given";
        return Error::InvalidParameter;
    }
    // The pointers borrow the strings of command, which outlives the spawn call; the list must end
    // with a null pointer.
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child would otherwise inherit the signals that the calling thread blocks; it starts with
    // none blocked.
    sigset_t no_signals;
    sigemptyset(&no_signals);
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    // The spawn call returns the error number itself, so result is read here and not errno.
    const int result =
        posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) {
        message = command[0] + ": " + std::strerror(result);
        return result == ENOENT ? Error::FileNotFound : Error::Failed;
    }
    // A child that has ended stays a zombie until its parent waits for it. The thread does that
    // without holding up the caller, and tries again when a signal interrupts the wait.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return Error::Ok;
}

}  // namespace vn
