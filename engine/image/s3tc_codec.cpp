#include "engine/image/s3tc_codec.h"

#include <squish.h>

#include <algorithm>
#include <cstring>

namespace vn {

namespace {

// Rec. 709 luminance weights: how much each channel's error shows in sRGB-encoded colour.
constexpr float kPerceptualWeights[3] = {0.2126f, 0.7152f, 0.0722f};

// The cluster fits cost tens of microseconds per block, a fifth of a second for a 320x180
// picture on one core, so they are kept for the top of the scale; the range fit compresses
// the same picture in a few milliseconds, at a slightly larger error.
int fit_flags(float quality) {
    if (quality < 0.75f) return squish::kColourRangeFit;
    if (quality < 0.9f) return squish::kColourClusterFit;
    return squish::kColourIterativeClusterFit;
}

int block_flags(Image::Format format) {
    return format == Image::Format::DXT1 ? squish::kDxt1 : squish::kDxt5;
}

size_t bytes_per_block(Image::Format format) {
    return format == Image::Format::DXT1 ? 8 : 16;
}

constexpr int kBlockSide = 4;
constexpr int kBlockBytes = kBlockSide * kBlockSide * 4;

// Copies the 4x4 block at (left, top) into pixels; the mask has a bit for each pixel that
// lies inside the picture, row by row.
int gather(const Image& image, int left, int top, uint8_t* pixels) {
    int mask = 0;
    for (int y = 0; y < kBlockSide; ++y) {
        for (int x = 0; x < kBlockSide; ++x) {
            if (left + x >= image.width() || top + y >= image.height()) continue;
            const size_t at = (static_cast<size_t>(top + y) * image.width() + left + x) * 4;
            std::memcpy(pixels + (y * kBlockSide + x) * 4, image.data().data() + at, 4);
            mask |= 1 << (y * kBlockSide + x);
        }
    }
    return mask;
}

// Copies the pixels of a decoded block that lie inside the picture to it.
void scatter(const uint8_t* pixels, int left, int top, Image& image) {
    const int width = std::min(kBlockSide, image.width() - left);
    const int height = std::min(kBlockSide, image.height() - top);
    for (int y = 0; y < height; ++y) {
        const size_t at = (static_cast<size_t>(top + y) * image.width() + left) * 4;
        std::memcpy(image.data().data() + at, pixels + y * kBlockSide * 4,
                    static_cast<size_t>(width) * 4);
    }
}

}  // namespace

Image::Format S3tcCodec::auto_format(const Image& source) {
    const std::vector<uint8_t>& pixels = source.data();
    for (size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] < 255) return Image::Format::DXT5;
    }
    return Image::Format::DXT1;
}

// The blocks are walked here rather than by squish's whole-image calls, which spread every
// picture over an OpenMP team of all cores: on a busy machine that team spins for longer than
// a thumbnail takes on one thread.
Ref<Image> S3tcCodec::compressed(const Image& source, Image::CompressMode mode, bool srgb,
                                 float quality) {
    Image::Format format = Image::Format::DXT5;
    switch (mode) {
        case Image::CompressMode::Auto:
            format = auto_format(source);
            break;
        case Image::CompressMode::DXT1:
            format = Image::Format::DXT1;
            break;
        case Image::CompressMode::DXT5:
            format = Image::Format::DXT5;
            break;
    }
    Ref<Image> result = Image::create(source.width(), source.height(), format);
    float weights[3] = {kPerceptualWeights[0], kPerceptualWeights[1], kPerceptualWeights[2]};
    float* metric = srgb ? weights : nullptr;
    const int flags = block_flags(format) | fit_flags(std::clamp(quality, 0.0f, 1.0f));
    const size_t block_size = bytes_per_block(format);
    uint8_t* out = result->data().data();
    for (int top = 0; top < source.height(); top += kBlockSide) {
        for (int left = 0; left < source.width(); left += kBlockSide, out += block_size) {
            uint8_t pixels[kBlockBytes] = {};
            const int mask = gather(source, left, top, pixels);
            squish::CompressMasked(pixels, mask, out, flags, metric);
        }
    }
    return result;
}

Ref<Image> S3tcCodec::decompressed(const Image& source) {
    Ref<Image> result = Image::create(source.width(), source.height());
    const int flags = block_flags(source.format());
    const size_t block_size = bytes_per_block(source.format());
    const uint8_t* in = source.data().data();
    for (int top = 0; top < source.height(); top += kBlockSide) {
        for (int left = 0; left < source.width(); left += kBlockSide, in += block_size) {
            uint8_t pixels[kBlockBytes];
            squish::Decompress(pixels, in, flags);
            scatter(pixels, left, top, *result);
        }
    }
    return result;
}

}  // namespace vn
