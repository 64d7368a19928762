#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/resource.h"

namespace vn {

// A picture in memory: 8-bit RGBA rows from top to bottom, or S3TC-compressed blocks.
class Image : public Resource {
    VN_CLASS(Image, Resource)

public:
    enum class Format : uint8_t { RGBA8 = 0, DXT1 = 1, DXT5 = 2 };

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
    const std::vector<uint8_t>& data() const { return data_; }
    std::vector<uint8_t>& data() { return data_; }

private:
    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::RGBA8;
    std::vector<uint8_t> data_;
};

}  // namespace vn
