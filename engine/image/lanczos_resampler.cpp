#include "engine/image/lanczos_resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vn {

namespace {

constexpr int kChannels = 4;
constexpr int kLobes = 3;
// Added to every alpha before weighting, so that where every pixel is transparent the
// colours still average instead of dividing zero by zero.
constexpr float kAlphaEpsilon = 1.0f / (1 << 20);

double sinc(double x) {
    if (x == 0.0) return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double lanczos(double x) {
    return std::abs(x) < kLobes ? sinc(x) * sinc(x / kLobes) : 0.0;
}

// For each output sample along one axis, the same number of (source index, weight) taps;
// indices past the edges are clamped to it, unused taps weigh nothing.
struct AxisTaps {
    int per_sample = 0;
    std::vector<int> index;
    std::vector<float> weight;

    AxisTaps(int source_size, int output_size) {
        const double scale = static_cast<double>(source_size) / output_size;
        // On reduction the kernel widens with the scale, so every source pixel counts.
        const double stretch = std::max(1.0, scale);
        const double support = kLobes * stretch;
        per_sample = 2 * static_cast<int>(std::ceil(support)) + 1;
        index.assign(static_cast<size_t>(per_sample) * output_size, 0);
        weight.assign(index.size(), 0.0f);
        for (int i = 0; i < output_size; ++i) {
            const double centre = (i + 0.5) * scale - 0.5;
            const int first = static_cast<int>(std::ceil(centre - support));
            const int last =
                std::min(static_cast<int>(std::floor(centre + support)), first + per_sample - 1);
            const size_t base = static_cast<size_t>(i) * per_sample;
            double sum = 0.0;
            for (int j = first; j <= last; ++j) sum += lanczos((j - centre) / stretch);
            for (int j = first; j <= last; ++j) {
                index[base + (j - first)] = std::clamp(j, 0, source_size - 1);
                weight[base + (j - first)] =
                    static_cast<float>(lanczos((j - centre) / stretch) / sum);
            }
        }
    }
};

// One source row as alpha-weighted floats: r*a, g*a, b*a, a.
void weight_row(const uint8_t* rgba, int width, float* out) {
    for (int x = 0; x < width; ++x, rgba += kChannels, out += kChannels) {
        const float alpha = rgba[3] / 255.0f + kAlphaEpsilon;
        const float scale = alpha / 255.0f;
        out[0] = rgba[0] * scale;
        out[1] = rgba[1] * scale;
        out[2] = rgba[2] * scale;
        out[3] = alpha;
    }
}

uint8_t to_byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void unweight_row(const float* in, int width, uint8_t* rgba) {
    for (int x = 0; x < width; ++x, in += kChannels, rgba += kChannels) {
        const float alpha = in[3];
        const float scale = alpha > 0.0f ? 1.0f / alpha : 0.0f;
        rgba[0] = to_byte(in[0] * scale);
        rgba[1] = to_byte(in[1] * scale);
        rgba[2] = to_byte(in[2] * scale);
        rgba[3] = to_byte(alpha - kAlphaEpsilon);
    }
}

}  // namespace

std::vector<uint8_t> LanczosResampler::resample(const uint8_t* rgba, int width, int height,
                                                int new_width, int new_height) {
    const AxisTaps columns(width, new_width);
    const AxisTaps rows(height, new_height);
    const size_t in_row = static_cast<size_t>(width) * kChannels;
    const size_t out_row = static_cast<size_t>(new_width) * kChannels;

    // Horizontal pass: every source row to the new width.
    std::vector<float> source_row(in_row);
    std::vector<float> narrowed(out_row * height);
    for (int y = 0; y < height; ++y) {
        weight_row(rgba + y * in_row, width, source_row.data());
        float* out = narrowed.data() + y * out_row;
        for (int x = 0; x < new_width; ++x, out += kChannels) {
            const size_t base = static_cast<size_t>(x) * columns.per_sample;
            float sum[kChannels] = {};
            for (int t = 0; t < columns.per_sample; ++t) {
                const float w = columns.weight[base + t];
                const float* pixel = source_row.data() + columns.index[base + t] * kChannels;
                for (int c = 0; c < kChannels; ++c) sum[c] += w * pixel[c];
            }
            std::copy(sum, sum + kChannels, out);
        }
    }

    // Vertical pass: weighted sums of whole narrowed rows.
    std::vector<uint8_t> result(out_row * new_height);
    std::vector<float> sum(out_row);
    for (int y = 0; y < new_height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const size_t base = static_cast<size_t>(y) * rows.per_sample;
        for (int t = 0; t < rows.per_sample; ++t) {
            const float w = rows.weight[base + t];
            if (w == 0.0f) continue;
            const float* row = narrowed.data() + rows.index[base + t] * out_row;
            for (size_t i = 0; i < out_row; ++i) sum[i] += w * row[i];
        }
        unweight_row(sum.data(), new_width, result.data() + y * out_row);
    }
    return result;
}

}  // namespace vn
