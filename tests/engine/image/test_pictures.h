#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/image/image.h"

namespace vn::test {

// Opaque grey pixels, one byte of brightness each, laid out width x (values / width).
inline Ref<Image> grey_picture(int width, std::vector<uint8_t> values) {
    const int height = static_cast<int>(values.size()) / width;
    std::vector<uint8_t> rgba;
    for (uint8_t v : values) rgba.insert(rgba.end(), {v, v, v, 255});
    return Image::create(width, height, Image::Format::RGBA8, std::move(rgba));
}

// The red channel of every pixel, row by row.
inline std::vector<int> reds(const Image& image) {
    std::vector<int> out;
    for (size_t i = 0; i < image.data().size(); i += 4) out.push_back(image.data()[i]);
    return out;
}

// A smooth picture: red across, green down, blue along the diagonal, and the given alpha
// (or an alpha ramp across when alpha is negative).
inline Ref<Image> gradient_picture(int width, int height, int alpha = 255) {
    Ref<Image> image = Image::create(width, height);
    uint8_t* p = image->data().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            p[2] = static_cast<uint8_t>((x + y) * 255 / std::max(1, width + height - 2));
            p[3] = static_cast<uint8_t>(alpha >= 0 ? alpha : x * 255 / std::max(1, width - 1));
        }
    }
    return image;
}

// Mean absolute difference per channel value of two pictures of the same size.
inline double mean_absolute_error(const Image& a, const Image& b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.data().size(); ++i) sum += std::abs(a.data()[i] - b.data()[i]);
    return a.data().empty() ? 0.0 : sum / static_cast<double>(a.data().size());
}

}  // namespace vn::test
