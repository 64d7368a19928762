#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/core/resource.h"
#include "engine/image/interpolation.h"

namespace vn {

// A picture in memory: 8-bit RGBA rows from top to bottom, or S3TC-compressed blocks.
// The operations change the picture in place; those that need pixels refuse a compressed
// picture with InvalidParameter and leave it as it was.
class Image : public Resource {
    VN_CLASS(Image, Resource)

public:
    enum class Format : uint8_t { RGBA8 = 0, DXT1 = 1, DXT5 = 2 };
    // The block format compress() writes. Auto takes DXT5 only when some alpha is below 255.
    enum class CompressMode : uint8_t { Auto = 0, DXT1 = 1, DXT5 = 2 };
    // The largest width or height of a decoded or resized picture (256 MiB of pixels).
    static constexpr int kMaxSize = 8192;

    Image() = default;
    // data must hold exactly data_size(width, height, format) bytes; empty makes a
    // transparent black picture.
    static Ref<Image> create(int width, int height, Format format = Format::RGBA8,
                             std::vector<uint8_t> data = {});
    static size_t data_size(int width, int height, Format format);
    static const char* format_name(Format format);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool is_empty() const { return width_ == 0 || height_ == 0; }
    bool is_compressed() const { return format_ != Format::RGBA8; }
    const std::vector<uint8_t>& data() const { return data_; }
    std::vector<uint8_t>& data() { return data_; }
    Ref<Image> duplicate() const;

    // Pixels of an RGBA8 picture. Outside the picture get_pixel gives transparent black and
    // set_pixel changes nothing.
    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, const Color& color);
    Error fill(const Color& color);

    Error flip_vertically();
    // Averages every 2x2 block; each side is halved, rounded down, and a 1-pixel side stays 1.
    Error halve();
    Error resize(int width, int height, Interpolation interpolation = Interpolation::Bilinear);

    // quality from 0 (fastest) to 1 (best); srgb tells that the colours are sRGB-encoded.
    Error compress(CompressMode mode, bool srgb, float quality);
    // Back to RGBA8; an RGBA8 picture stays as it is.
    Error decompress();

    // The picture as a PNG file; empty for a compressed or empty picture.
    std::vector<uint8_t> save_png_to_buffer() const;
    Error save_png(const std::string& path) const;

private:
    bool require_pixels(const char* operation) const;
    void take(Image& other);

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::RGBA8;
    std::vector<uint8_t> data_;
};

}  // namespace vn
