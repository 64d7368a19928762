#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vn {

// The width and height that a PNG, JPEG or WebP file declares, read from its header without
// decoding it, so that a small file cannot make a decoder allocate an enormous picture.
// Nothing when the header is cut short or does not say.
class PictureHeader {
public:
    struct Size {
        int64_t width = 0;
        int64_t height = 0;
    };

    static std::optional<Size> png_size(std::span<const uint8_t> file);
    static std::optional<Size> jpeg_size(std::span<const uint8_t> file);
    static std::optional<Size> webp_size(std::span<const uint8_t> file);
};

}  // namespace vn
