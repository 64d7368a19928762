#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/image/image_decoder.h"
#include "tests/engine/render/pixels.h"
#include "tests/support/temporary_folder.h"

namespace vn::test {

// The tiny game of tests/fixtures/program: a 320x180 picture with a backdrop, a toggle button
// that is red until pressed and green after, and a caption. Points to look at, in the upright
// picture, away from the button's text.
struct ProgramFixture {
    static std::string folder() { return VN_SOURCE_DIR "/tests/fixtures/program"; }

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    static constexpr Vec2 kToggleCentre{80, 40};  // where a click presses the button
    struct Probe {
        int x, y;
    };
    static constexpr Probe kOnToggle{28, 26};  // inside the button, above its text
    static constexpr Probe kOnBackdrop{300, 170};
    static constexpr Rgba kBackdrop{0x20, 0x40, 0x80, 255};
    static constexpr Rgba kToggleUp{0xc0, 0x30, 0x30, 255};
    static constexpr Rgba kToggleDown{0x30, 0xc0, 0x30, 255};
};

// A PNG file read back as a picture, rows top first; null, with a test failure, when it cannot.
inline Ref<Image> read_png(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = TemporaryFolder::read(file);
    const DecodedImage decoded = ImageDecoder::decode(bytes, file.string());
    EXPECT_TRUE(decoded.image) << decoded.message;
    return decoded.image;
}

// Whether two colours are the same within a step of blending either way (renderers differ).
inline bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline Rgba pixel_at(const Image& upright, ProgramFixture::Probe probe) {
    return pixel_top_first(upright, probe.x, probe.y);
}

}  // namespace vn::test
