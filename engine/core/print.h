#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace vn {

// Diagnostics are plain lines on standard output.
void print_line(std::string_view line);

template <class... Args>
void print_line(std::string_view pattern, Args&&... args) {
    print_line(format(pattern, std::forward<Args>(args)...));
}

// While alive, printed lines go to a function instead of standard output (tests read them).
class PrintCapture {
public:
    explicit PrintCapture(std::function<void(std::string_view)> sink);
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;
    ~PrintCapture();

private:
    std::function<void(std::string_view)> previous_;
};

}  // namespace vn
