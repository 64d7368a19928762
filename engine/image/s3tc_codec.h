#pragma once

#include "engine/image/image.h"

namespace vn {

// S3TC block compression of RGBA8 pictures (DXT1: colour with 1-bit alpha, 8 bytes per 4x4
// block; DXT5: colour with smooth alpha, 16 bytes) and the way back. Sides that are not
// multiples of 4 fill partial blocks.
class S3tcCodec {
public:
    // quality 0..1 picks the colour fit: below 0.75 the range fit, fast enough for run time;
    // below 0.9 the cluster fit; above that the iterative cluster fit, the slowest and best.
    // An sRGB source is fitted with perceptual weights (the eye's sensitivity to red, green
    // and blue); a linear one with equal weights.
    static Ref<Image> compressed(const Image& source, Image::CompressMode mode, bool srgb,
                                 float quality);
    static Ref<Image> decompressed(const Image& source);
    // The format Auto picks: DXT5 when some pixel is not fully opaque, else DXT1.
    static Image::Format auto_format(const Image& source);
};

}  // namespace vn
