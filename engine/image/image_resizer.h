#pragma once

#include "engine/image/image.h"
#include "engine/image/interpolation.h"

namespace vn {

// Makes resized copies of RGBA8 pictures. Every result is a new picture; the source is only
// read, so a worker thread may resize a picture that nothing else touches.
class ImageResizer {
public:
    // Each 2x2 block averaged, rounded to nearest; sides halved and rounded down, a 1-pixel
    // side stays 1 (its pixel pairs are averaged along the other side).
    static Ref<Image> halved(const Image& source);
    // width and height must be positive; null when the resampler cannot allocate.
    static Ref<Image> resized(const Image& source, int width, int height,
                              Interpolation interpolation);

private:
    static Ref<Image> nearest(const Image& source, int width, int height);
    static Ref<Image> filtered(const Image& source, int width, int height,
                               Interpolation interpolation);
    static Ref<Image> trilinear(const Image& source, int width, int height);
};

}  // namespace vn
