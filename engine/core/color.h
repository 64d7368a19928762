#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vn {

// An RGBA colour with components from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Parses "RRGGBB" or "AARRGGBB" (alpha first), with or without a leading '#'.
    // Anything else is not a colour and gives nothing.
    static std::optional<Color> from_hex(std::string_view text);
    static constexpr Color from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color transparent() { return {1.0f, 1.0f, 1.0f, 0.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // "#rrggbbaa", the form in which colours are shown to writers.
    std::string to_hex_rgba() const;
    uint32_t to_rgba8() const;  // 0xRRGGBBAA

    constexpr Color lerp(const Color& to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace vn
