#include "engine/core/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vn {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t to_byte(float component) {
    return static_cast<uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::from_hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint8_t bytes[4] = {};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = hex_digit(text[i]);
        const int low = hex_digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    if (text.size() == 6) return from_rgba8(bytes[0], bytes[1], bytes[2]);
    return from_rgba8(bytes[1], bytes[2], bytes[3], bytes[0]);
}

std::string Color::to_hex_rgba() const {
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", to_byte(r), to_byte(g), to_byte(b),
                  to_byte(a));
    return buffer;
}

uint32_t Color::to_rgba8() const {
    return (uint32_t{to_byte(r)} << 24) | (uint32_t{to_byte(g)} << 16) |
           (uint32_t{to_byte(b)} << 8) | uint32_t{to_byte(a)};
}

}  // namespace vn
