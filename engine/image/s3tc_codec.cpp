#include "engine/image/s3tc_codec.h"

#include <squish.h>

#include <algorithm>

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

}  // namespace

Image::Format S3tcCodec::auto_format(const Image& source) {
    const std::vector<uint8_t>& pixels = source.data();
    for (size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] < 255) return Image::Format::DXT5;
    }
    return Image::Format::DXT1;
}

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
    if (source.is_empty()) return result;
    float weights[3] = {kPerceptualWeights[0], kPerceptualWeights[1], kPerceptualWeights[2]};
    squish::CompressImage(
        source.data().data(), source.width(), source.height(), result->data().data(),
        block_flags(format) | fit_flags(std::clamp(quality, 0.0f, 1.0f)), srgb ? weights : nullptr);
    return result;
}

Ref<Image> S3tcCodec::decompressed(const Image& source) {
    Ref<Image> result = Image::create(source.width(), source.height());
    if (source.is_empty()) return result;
    squish::DecompressImage(result->data().data(), source.width(), source.height(),
                            source.data().data(), block_flags(source.format()));
    return result;
}

}  // namespace vn
