/*
 * Makes resized copies of RGBA8 pictures by a choice of methods. resized() picks the method:
 * nearest copies whole pixels, filtered hands the work to stb_image_resize, and Lanczos goes to
 * its own resampler. trilinear combines the others, shrinking with halved() step by step and then
 * blending two filtered results. All sizes passed to the private methods must be positive, and the
 * source must have pixels, which resized() checks first.
 */
#include "engine/image/image_resizer.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/image/lanczos_resampler.h"

namespace vn {

namespace {

constexpr int kChannels = 4;
// Tells stb which channel is alpha, so that it weights the colours by it.
constexpr int kAlphaChannel = 3;
// A blend weight below this keeps the sharper level alone.
constexpr double kLevelEpsilon = 1e-6;

// Adding half the count rounds to nearest, with halves going up: a sum of 10 over 4 gives (10 + 2)
// / 4 = 3. Four bytes sum to at most 1020, so the result fits a byte.
uint8_t average(unsigned sum, unsigned count) {
    return static_cast<uint8_t>((sum + count / 2) / count);
}

}  // namespace

// An odd last column or row is left out: 5x3 becomes 2x1, made from columns 0 to 3 and rows 0 and
// 1.
Ref<Image> ImageResizer::halved(const Image& source) {
    const int width = source.width();
    const int height = source.height();
    const int new_width = width > 1 ? width / 2 : width;
    const int new_height = height > 1 ? height / 2 : height;
    // Along a side of one pixel the block is that single pixel.
    const int step_x = width > 1 ? 1 : 0;
    const int step_y = height > 1 ? 1 : 0;
    // Pixels per block: 4 normally, 2 when one side is a single pixel, and 1 for a 1x1 picture.
    const unsigned count = (1u + step_x) * (1u + step_y);

    Ref<Image> result = Image::create(new_width, new_height);
    const uint8_t* in = source.data().data();
    uint8_t* out = result->data().data();
    const size_t row = static_cast<size_t>(width) * kChannels;
    for (int y = 0; y < new_height; ++y) {
        const uint8_t* top = in + static_cast<size_t>(y) * (1 + step_y) * row;
        // With a height of 1 this is the same row as top, and the sum below leaves it out so that
        // no pixel counts twice.
        const uint8_t* bottom = top + step_y * row;
        for (int x = 0; x < new_width; ++x) {
            const size_t left = static_cast<size_t>(x) * (1 + step_x) * kChannels;
            const size_t right = left + step_x * kChannels;
            for (int c = 0; c < kChannels; ++c) {
                unsigned sum = top[left + c];
                if (step_x) sum += top[right + c];
                if (step_y) sum += step_x ? bottom[left + c] + bottom[right + c] : bottom[left + c];
                *out++ = average(sum, count);
            }
        }
    }
    return result;
}

Ref<Image> ImageResizer::resized(const Image& source, int width, int height,
                                 Interpolation interpolation) {
    // There is nothing to sample, so the result is transparent black at the new size.
    if (source.is_empty()) return Image::create(width, height);
    switch (interpolation) {
        case Interpolation::Nearest:
            return nearest(source, width, height);
        case Interpolation::Trilinear:
            return trilinear(source, width, height);
        case Interpolation::Lanczos:
            return Image::create(width, height, Image::Format::RGBA8,
                                 LanczosResampler::resample(source.data().data(), source.width(),
                                                            source.height(), width, height));
        case Interpolation::Bilinear:
        case Interpolation::Cubic:
            return filtered(source, width, height, interpolation);
    }
    // Reached only by a number that names no enumerator; it is treated as Bilinear.
    return filtered(source, width, height, Interpolation::Bilinear);
}

Ref<Image> ImageResizer::nearest(const Image& source, int width, int height) {
    Ref<Image> result = Image::create(width, height);
    const int64_t source_width = source.width();
    const int64_t source_height = source.height();
    // The source column under the centre of each new column, in exact integer arithmetic.
    std::vector<int64_t> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        // The centre (x + 0.5) * source_width / width, with both parts doubled to stay in
        // integers. From 4 columns to 2 it picks 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3; from 2 to 3 it
        // picks 0, 1 and 1.
        columns[x] = std::min(source_width - 1, (2 * x + 1) * source_width / (2 * int64_t{width}));
    }
    const uint8_t* in = source.data().data();
    uint8_t* out = result->data().data();
    for (int y = 0; y < height; ++y) {
        const int64_t source_y =
            std::min(source_height - 1, (2 * y + 1) * source_height / (2 * int64_t{height}));
        const uint8_t* row = in + source_y * source_width * kChannels;
        for (int x = 0; x < width; ++x) {
            std::memcpy(out, row + columns[x] * kChannels, kChannels);
            out += kChannels;
        }
    }
    return result;
}

Ref<Image> ImageResizer::filtered(const Image& source, int width, int height,
                                  Interpolation interpolation) {
    // Even with no work to do the caller gets a copy, because callers move from the result or
    // write into it.
    if (source.width() == width && source.height() == height) return source.duplicate();
    const stbir_filter filter =
        interpolation == Interpolation::Cubic ? STBIR_FILTER_CATMULLROM : STBIR_FILTER_TRIANGLE;
    Ref<Image> result = Image::create(width, height);
    // The zero strides mean tightly packed rows. Zero flags mean the colours are not
    // premultiplied, so stb weights them by alpha while filtering. The linear colour space filters
    // the byte values as they are, without sRGB conversion. A result of 0 means failure and
    // becomes null.
    const int ok = stbir_resize_uint8_generic(source.data().data(), source.width(), source.height(),
                                              0, result->data().data(), width, height, 0, kChannels,
                                              kAlphaChannel, 0, STBIR_EDGE_CLAMP, filter,
                                              STBIR_COLORSPACE_LINEAR, nullptr);
    return ok ? result : Ref<Image>();
}

Ref<Image> ImageResizer::trilinear(const Image& source, int width, int height) {
    // The stronger of the two reductions decides: 800x600 to 100x100 gives ratios 8 and 6, so 8 is
    // used and the level is 3.
    const double ratio = std::max(static_cast<double>(source.width()) / width,
                                  static_cast<double>(source.height()) / height);
    // Neither side shrinks here, so no halving is needed; it also keeps the logarithm below from
    // going negative.
    if (ratio <= 1.0) return filtered(source, width, height, Interpolation::Bilinear);

    // The halvings on either side of the wanted reduction, each sampled bilinearly.
    const double level = std::log2(ratio);
    const int sharper_level = static_cast<int>(std::floor(level));
    // For a ratio of 6 the level is about 2.585: two halvings give the sharper picture, three the
    // softer one, and the softer one weighs about 0.585.
    const double blend = level - sharper_level;
    const Image* sharper = &source;
    Ref<Image> halving;
    for (int i = 0; i < sharper_level; ++i) {
        // The next halving is complete before the assignment releases the one sharper points to.
        // halving is declared outside the loop because it must keep that picture alive afterwards.
        halving = halved(*sharper);
        sharper = halving.get();
    }
    Ref<Image> result = filtered(*sharper, width, height, Interpolation::Bilinear);
    // When the ratio is a power of two the softer picture would weigh nothing, so the second pass
    // is skipped.
    if (!result || blend < kLevelEpsilon) return result;

    Ref<Image> softer = filtered(*halved(*sharper), width, height, Interpolation::Bilinear);
    if (!softer) return softer;
    const float weight = static_cast<float>(blend);
    std::vector<uint8_t>& pixels = result->data();
    const std::vector<uint8_t>& blurred = softer->data();
    // Both pictures have the new size, so their bytes pair up. The difference is taken as int and
    // may be negative: 200 and 100 at weight 0.25 give 175. The result lies between the two
    // inputs, so it fits a byte.
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] =
            static_cast<uint8_t>(std::lround(pixels[i] + (blurred[i] - pixels[i]) * weight));
    }
    return result;
}

}  // namespace vn
