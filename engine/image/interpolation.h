#pragma once

#include <cstdint>

namespace vn {

// How a resize computes the new pixels. The numbers are the ones scripts and scenes use.
enum class Interpolation : uint8_t {
    Nearest = 0,    // the closest source pixel
    Bilinear = 1,   // a tent filter; on enlargement the classic 2x2 blend
    Cubic = 2,      // an interpolating cubic spline (Catmull-Rom)
    Trilinear = 3,  // bilinear from the two nearest halvings, blended; bilinear on enlargement
    Lanczos = 4,    // a windowed sinc of three lobes: the sharpest, with slight ringing
};

}  // namespace vn
