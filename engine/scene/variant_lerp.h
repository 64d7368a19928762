#pragma once

#include "engine/core/variant.h"

namespace vn {

// Whether two values blend continuously: numbers (int or real, mixed freely), two Vec2 or
// two Colors.
bool can_lerp(const Variant& from, const Variant& to);

// The blend of two values that can_lerp at weight (0 gives from, 1 gives to; the weight may
// leave [0, 1] for overshooting curves). Two ints give an int, rounded to the nearest; a
// number with a real gives a real. Values that do not blend give from below half weight
// and to from half on.
Variant lerp_variant(const Variant& from, const Variant& to, double weight);

}  // namespace vn
