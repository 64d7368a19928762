#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/image/image.h"

namespace vn::test {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
               << ")";
}

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

// The pixel at (x, y), y counted from the top, of a picture stored rows top first.
inline Rgba pixel_top_first(const Image& image, int x, int y) {
    const uint8_t* p = image.data().data() + (size_t(y) * image.width() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The same for a picture read back from a renderer, which stores its rows bottom first.
inline Rgba pixel(const Image& read_back, int x, int y) {
    return pixel_top_first(read_back, x, read_back.height() - 1 - y);
}

// An RGBA8 picture made of the given pixels, rows top first.
inline Ref<Image> make_image(int width, int height, const std::vector<Rgba>& pixels) {
    std::vector<uint8_t> data;
    for (const Rgba& c : pixels) data.insert(data.end(), {c.r, c.g, c.b, c.a});
    return Image::create(width, height, Image::Format::RGBA8, std::move(data));
}

}  // namespace vn::test
