/*
 * Keeps a picture's size, format and bytes in step while they are edited, resized, compressed or
 * saved. Filling and flipping work directly on the buffer, while halving, resizing and block
 * coding are handed to ImageResizer and S3tcCodec, whose finished picture take() moves in.
 * Operations that need pixels pass require_pixels first, and arguments are checked before any
 * work, so a refusal changes nothing. The offset arithmetic relies on the byte count that create()
 * enforces for each size and format.
 */
#include "engine/image/image.h"

#include <algorithm>
#include <cstring>

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/image/image_resizer.h"
#include "engine/image/png_writer.h"
#include "engine/image/s3tc_codec.h"

namespace vn {

VN_CLASS_TABLE(Image) {
    c.method("get_width", &Image::width);
    c.method("get_height", &Image::height);
    c.method("get_format", &Image::format);
    c.method("is_empty", &Image::is_empty);
    c.method("is_compressed", &Image::is_compressed);
    c.method("duplicate", &Image::duplicate);
    c.method("get_pixel", &Image::get_pixel);
    c.method("set_pixel", &Image::set_pixel);
    c.method("fill", &Image::fill);
    c.method("flip_vertically", &Image::flip_vertically);
    c.method("halve", &Image::halve);
    // The default given to scripts repeats the one in the header, so the two must be changed
    // together.
    c.method("resize", &Image::resize, {static_cast<int64_t>(Interpolation::Bilinear)});
    c.method("compress", &Image::compress);
    c.method("decompress", &Image::decompress);
    c.method("save_png", &Image::save_png);
}

// Gives null for a negative side or a byte count that does not match: a 2x2 RGBA8 picture takes 16
// bytes, or none to be zero-filled. A side of 0 is allowed and makes an empty picture.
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

// Block formats store whole 4x4 blocks, so each side is rounded up: 5x5 takes 2x2 blocks, which is
// 32 bytes as DXT1 and 64 as DXT5. The sides are widened to size_t before multiplying, so the
// product is not limited to int.
size_t Image::data_size(int width, int height, Format format) {
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    switch (format) {
        case Format::RGBA8:
            return w * h * 4;
        case Format::DXT1:
            return ((w + 3) / 4) * ((h + 3) / 4) * 8;
        case Format::DXT5:
            return ((w + 3) / 4) * ((h + 3) / 4) * 16;
    }
    return 0;
}

const char* Image::format_name(Format format) {
    switch (format) {
        case Format::RGBA8:
            return "RGBA8";
        case Format::DXT1:
            return "DXT1";
        case Format::DXT5:
            return "DXT5";
    }
    return "?";
}

// create() takes its bytes by value, so the copy has a buffer of its own and later edits to either
// picture do not show in the other.
Ref<Image> Image::duplicate() const {
    return create(width_, height_, format_, data_);
}

Color Image::get_pixel(int x, int y) const {
    if (format_ != Format::RGBA8 || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // Rows are packed without padding: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const uint8_t* p = data_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, const Color& color) {
    if (format_ != Format::RGBA8 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const uint32_t rgba = color.to_rgba8();
    uint8_t* p = data_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    // The packed colour has red in its highest byte; shifting the bytes out one by one gives R, G,
    // B, A in memory on any byte order.
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
}

Error Image::fill(const Color& color) {
    if (!require_pixels("fill")) return Error::InvalidParameter;
    const uint32_t rgba = color.to_rgba8();
    const uint8_t pixel[4] = {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                              static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    for (size_t i = 0; i < data_.size(); i += 4) std::memcpy(data_.data() + i, pixel, 4);
    return Error::Ok;
}

Error Image::flip_vertically() {
    if (!require_pixels("flip_vertically")) return Error::InvalidParameter;
    const size_t row = static_cast<size_t>(width_) * 4;
    // The rows meet in the middle: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays. An
    // empty picture starts with bottom at -1, so nothing is swapped.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(data_.begin() + top * row, data_.begin() + (top + 1) * row,
                         data_.begin() + bottom * row);
    }
    return Error::Ok;
}

Error Image::halve() {
    if (!require_pixels("halve")) return Error::InvalidParameter;
    // The new picture is a temporary that lives until the end of this statement, long enough for
    // take() to move its buffer out.
    take(*ImageResizer::halved(*this));
    return Error::Ok;
}

Error Image::resize(int width, int height, Interpolation interpolation) {
    if (!require_pixels("resize")) return Error::InvalidParameter;
    if (width <= 0 || height <= 0 || width > kMaxSize || height > kMaxSize) {
        print_line("Image.resize: %sx%s is not a size between 1 and %s", width, height, kMaxSize);
        return Error::InvalidParameter;
    }
    // An enum over uint8_t can hold numbers that name no enumerator, such as 9. The comparison
    // relies on Lanczos staying the highest value.
    if (interpolation > Interpolation::Lanczos) {
        print_line("Image.resize: %s is not an interpolation (0 to 4)",
                   static_cast<int>(interpolation));
        return Error::InvalidParameter;
    }
    Ref<Image> result = ImageResizer::resized(*this, width, height, interpolation);
    if (!result) {
        print_line("Image.resize: out of memory resizing %sx%s to %sx%s", width_, height_, width,
                   height);
        return Error::Failed;
    }
    // Reached only with a finished result, so running out of memory above leaves the old pixels
    // and size in place.
    take(*result);
    return Error::Ok;
}

Error Image::compress(CompressMode mode, bool srgb, float quality) {
    if (!require_pixels("compress")) return Error::InvalidParameter;
    if (mode > CompressMode::DXT5) {
        print_line("Image.compress: %s is not a compression mode (0 auto, 1 DXT1, 2 DXT5)",
                   static_cast<int>(mode));
        return Error::InvalidParameter;
    }
    // The codec reads this picture in full before take() replaces its bytes and format with the
    // compressed ones.
    take(*S3tcCodec::compressed(*this, mode, srgb, quality));
    return Error::Ok;
}

Error Image::decompress() {
    if (is_compressed()) take(*S3tcCodec::decompressed(*this));
    return Error::Ok;
}

std::vector<uint8_t> Image::save_png_to_buffer() const {
    return PngWriter::encode(*this);
}

Error Image::save_png(const std::string& path) const {
    return PngWriter::save(*this, path);
}

// Prints the refusal under the name passed as operation, so callers only have to return the error.
bool Image::require_pixels(const char* operation) const {
    if (format_ == Format::RGBA8) return true;
    print_line("Image.%s: the picture is %s-compressed; decompress it first", operation,
               format_name(format_));
    return false;
}

// Moves the pixels instead of copying them, and changes only these four fields, so existing
// references to this Image see the new contents. The other picture keeps its size but loses its
// buffer, so pass only one that is about to be dropped.
void Image::take(Image& other) {
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    data_ = std::move(other.data_);
}

}  // namespace vn
