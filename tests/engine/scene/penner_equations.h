/*
 * Maps progress t from 0 to 1 onto eased progress, which may overshoot that range for the elastic
 * and back curves. The functions are stateless, so a test scales the result itself, as from +
 * change * curve(t).
 */
#pragma once

#include <cmath>
#include <numbers>

// Penner's equations as he wrote them (start 0, change 1, duration 1), for checking the
// easing curves against an independent form.
namespace vn::test::penner {

inline double elastic_in(double t) {
    // The ends are returned as they are because the formula misses 0 here: without this,
    // elastic_in(0) would be about -0.0005.
    if (t == 0.0 || t == 1.0) return t;
    const double p = 0.3, s = p / 4.0;
    t -= 1.0;
    return -(std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * std::numbers::pi) / p));
}

inline double elastic_out(double t) {
    if (t == 0.0 || t == 1.0) return t;
    const double p = 0.3, s = p / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * std::numbers::pi) / p) + 1.0;
}

inline double elastic_in_out(double t) {
    if (t == 0.0 || t == 1.0) return t;
    const double p = 0.3 * 1.5, s = p / 4.0;
    t *= 2.0;
    if (t < 1.0) {
        t -= 1.0;
        return -0.5 * (std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * std::numbers::pi) / p));
    }
    // The halves meet at t = 0.5: here t becomes 0, the sine is -1, and the result is 1 * -1 * 0.5
    // + 1 = 0.5.
    t -= 1.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * std::numbers::pi) / p) * 0.5 + 1.0;
}

inline double back_in_out(double t) {
    const double s = 1.70158 * 1.525;
    t *= 2.0;
    if (t < 1.0) return 0.5 * (t * t * ((s + 1.0) * t - s));
    t -= 2.0;
    return 0.5 * (t * t * ((s + 1.0) * t + s) + 2.0);
}

inline double sine_out(double t) {
    return std::sin(t * std::numbers::pi / 2.0);
}

inline double quad_in_out(double t) {
    t *= 2.0;
    if (t < 1.0) return 0.5 * t * t;
    t -= 1.0;
    return -0.5 * (t * (t - 2.0) - 1.0);
}

inline double cubic_out(double t) {
    t -= 1.0;
    return t * t * t + 1.0;
}

}  // namespace vn::test::penner
