/*
 * Sends each printed line to standard output or to the installed capture function, under one lock.
 * Captures nest and must end in reverse order, since each puts back the sink it replaced.
 */
#include "engine/core/print.h"

#include <cstdio>
#include <mutex>

namespace vn {

namespace {

// Recursive because a sink runs with the lock held and may print again.
std::recursive_mutex& print_mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> current;
    return current;
}

}  // namespace

void print_line(std::string_view line) {
    std::lock_guard lock(print_mutex());
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

PrintCapture::PrintCapture(std::function<void(std::string_view)> capture) {
    std::lock_guard lock(print_mutex());
    previous_ = std::exchange(sink(), std::move(capture));
}

PrintCapture::~PrintCapture() {
    std::lock_guard lock(print_mutex());
    sink() = std::move(previous_);
}

}  // namespace vn
