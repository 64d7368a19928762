#pragma once

#include <cmath>

namespace vn {

// Level conversions: 0 dB is a gain of 1, -6.02 dB about 0.5. A gain of 0 is minus infinity
// decibels and back; a level that is not a number is treated as silence.
inline double db_to_linear(double db) {
    return std::isnan(db) ? 0.0 : std::pow(10.0, db / 20.0);
}
inline double linear_to_db(double linear) {
    return 20.0 * std::log10(linear);
}

}  // namespace vn
