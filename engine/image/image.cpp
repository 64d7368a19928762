#include "engine/image/image.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Image) {
    c.method("get_width", &Image::width);
    c.method("get_height", &Image::height);
}

Ref<Image> Image::create(int width, int height, Format format, std::vector<uint8_t> data) {
    if (width < 0 || height < 0) return {};
    const size_t size = data_size(width, height, format);
    if (data.empty()) data.assign(size, 0);
    if (data.size() != size) return {};
    Ref<Image> image = make_ref<Image>();
    image->width_ = width;
    image->height_ = height;
    image->format_ = format;
    image->data_ = std::move(data);
    return image;
}

size_t Image::data_size(int width, int height, Format format) {
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    switch (format) {
        case Format::RGBA8: return w * h * 4;
        case Format::DXT1: return ((w + 3) / 4) * ((h + 3) / 4) * 8;
        case Format::DXT5: return ((w + 3) / 4) * ((h + 3) / 4) * 16;
    }
    return 0;
}

const char* Image::format_name(Format format) {
    switch (format) {
        case Format::RGBA8: return "RGBA8";
        case Format::DXT1: return "DXT1";
        case Format::DXT5: return "DXT5";
    }
    return "?";
}

}  // namespace vn
