/*
 * Blends two values by weight, choosing the arithmetic by their types, and falls back to a switch
 * at half weight for pairs that can_lerp refuses.
 */
#include "engine/scene/variant_lerp.h"

#include <cmath>

namespace vn {

bool can_lerp(const Variant& from, const Variant& to) {
    if (from.is_number() && to.is_number()) return true;
    return from.type() == to.type() && (from.is_vec2() || from.is_color());
}

Variant lerp_variant(const Variant& from, const Variant& to, double weight) {
    if (!can_lerp(from, to)) return weight < 0.5 ? from : to;
    if (from.is_int() && to.is_int()) {
        // Computed in doubles and then rounded: from 1 to 4 at weight 0.5 is 2.5, which gives 3.
        const double a = static_cast<double>(from.as_int());
        const double b = static_cast<double>(to.as_int());
        return static_cast<int64_t>(std::llround(a + (b - a) * weight));
    }
    if (from.is_number()) {
        const double a = from.to_real();
        return a + (to.to_real() - a) * weight;
    }
    if (from.is_vec2()) return from.as_vec2().lerp(to.as_vec2(), weight);
    return from.as_color().lerp(to.as_color(), static_cast<float>(weight));
}

}  // namespace vn
