/*
 * Turns linear progress into eased progress without keeping any state. One set of ease-in curves
 * serves all eases: the others come from mirroring that curve, or from joining two half-size
 * copies at the middle.
 */
#include "engine/scene/easing.h"

#include <cmath>
#include <numbers>

namespace vn {

namespace {

// The curve eased in, from 0 at 0 to 1 at 1. Penner's two-sided equations (in-out) use a
// wider elastic period and a stronger back overshoot on each half than the one-sided ones.
double ease_in(Easing::Transition transition, double t, bool half_of_two_sided) {
    using T = Easing::Transition;
    switch (transition) {
        case T::Linear:
            return t;
        case T::Sine:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case T::Quad:
            return t * t;
        case T::Cubic:
            return t * t * t;
        case T::Elastic: {
            // The ends are pinned because the formula misses 0: with period 0.3 it gives about
            // -0.0005 at t = 0.
            if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
            const double period = half_of_two_sided ? 0.45 : 0.3;
            const double u = t - 1.0;
            return -std::pow(2.0, 10.0 * u) *
                   std::sin((u - period / 4.0) * 2.0 * std::numbers::pi / period);
        }
        case T::Back: {
            const double overshoot = half_of_two_sided ? 1.70158 * 1.525 : 1.70158;
            // Dips below 0 first: one-sided, t = 0.5 gives about -0.088.
            return t * t * ((overshoot + 1.0) * t - overshoot);
        }
    }
    return t;
}

}  // namespace

bool Easing::is_valid(Transition transition) {
    // The range check relies on the enumerators being consecutive, with Linear first and Back
    // last.
    return transition >= Transition::Linear && transition <= Transition::Back;
}

bool Easing::is_valid(Ease ease) {
    return ease >= Ease::In && ease <= Ease::OutIn;
}

double Easing::apply(Transition transition, Ease ease, double t) {
    switch (ease) {
        case Ease::In:
            return ease_in(transition, t, false);
        case Ease::Out:
            // The curve turned by half a circle: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1.0 - ease_in(transition, 1.0 - t, false);
        case Ease::InOut:
            // Quad at 0.25 gives 0.5 * 0.5 / 2 = 0.125, and at 0.75 the mirrored 0.875.
            return t < 0.5 ? ease_in(transition, 2.0 * t, true) / 2.0
                           : 1.0 - ease_in(transition, 2.0 - 2.0 * t, true) / 2.0;
        case Ease::OutIn:
            // Quad at 0.25 gives (1 - 0.25) / 2 = 0.375; both halves meet at 0.5.
            return t < 0.5 ? (1.0 - ease_in(transition, 1.0 - 2.0 * t, true)) / 2.0
                           : 0.5 + ease_in(transition, 2.0 * t - 1.0, true) / 2.0;
    }
    return t;
}

}  // namespace vn
