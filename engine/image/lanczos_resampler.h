#pragma once

#include <cstdint>
#include <vector>

namespace vn {

// A separable Lanczos-3 resampler for RGBA8 pixels. Colours are weighted by alpha, so
// transparent pixels lend no colour to their neighbours; results are clamped, which keeps
// the ringing of the negative lobes within range.
class LanczosResampler {
public:
    static std::vector<uint8_t> resample(const uint8_t* rgba, int width, int height, int new_width,
                                         int new_height);
};

}  // namespace vn
