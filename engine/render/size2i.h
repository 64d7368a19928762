#pragma once

#include <algorithm>

#include "engine/core/vec2.h"

namespace vn {

// A size in whole pixels: of a window, a render target or a picture.
struct Size2i {
    static constexpr int kLargest = 65536;

    int width = 0;
    int height = 0;

    // Whole pixels of a size given in reals (from scenes and scripts): truncated, and kept
    // from 0 to kLargest, so that a bad value makes an empty or a large size, never garbage.
    static constexpr Size2i from_vec(Vec2 size) { return {to_pixels(size.x), to_pixels(size.y)}; }
    constexpr Vec2 to_vec() const { return {double(width), double(height)}; }

    constexpr bool is_empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size2i&) const = default;

private:
    static constexpr int to_pixels(double value) {
        return value >= 1.0 ? int(std::min(value, double(kLargest))) : 0;  // NaN gives 0
    }
};

}  // namespace vn
