#pragma once

namespace vn {

// A size in whole pixels: of a window, a render target or a picture.
struct Size2i {
    int width = 0;
    int height = 0;

    constexpr bool is_empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size2i&) const = default;
};

}  // namespace vn
