#pragma once

#include <algorithm>

#include "engine/core/variant_traits.h"
#include "engine/core/vec2.h"

namespace vn {

// An axis-aligned rectangle: its top-left corner and its size (both in the same space).
struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 position_, Vec2 size_) : position(position_), size(size_) {}
    constexpr Rect2(double x, double y, double width, double height)
        : position(x, y), size(width, height) {}

    constexpr Vec2 end() const { return position + size; }
    constexpr bool has_area() const { return size.x > 0.0 && size.y > 0.0; }
    constexpr bool has_point(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < end().x &&
               point.y < end().y;
    }
    // The overlap of both rectangles; empty (no area) when they do not meet.
    constexpr Rect2 intersection(const Rect2& other) const {
        const Vec2 from(std::max(position.x, other.position.x),
                        std::max(position.y, other.position.y));
        const Vec2 to(std::min(end().x, other.end().x), std::min(end().y, other.end().y));
        return {from, Vec2(std::max(0.0, to.x - from.x), std::max(0.0, to.y - from.y))};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

// Across calls by name a rectangle is the list [x, y, width, height].
template <>
struct VariantTraits<Rect2> {
    static Rect2 from(const Variant& v) {
        const Array list = v.to_array();
        return {list.get(0).to_real(), list.get(1).to_real(), list.get(2).to_real(),
                list.get(3).to_real()};
    }
    static Variant to(const Rect2& r) {
        return Array{r.position.x, r.position.y, r.size.x, r.size.y};
    }
};

}  // namespace vn
