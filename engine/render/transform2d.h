#pragma once

#include "engine/core/vec2.h"
#include "engine/render/rect2.h"

namespace vn {

// A 2D affine transform: the images of the x and y axes and of the origin.
// Applied to a point p it gives x * p.x + y * p.y + origin.
struct Transform2D {
    Vec2 x{1.0, 0.0};
    Vec2 y{0.0, 1.0};
    Vec2 origin;

    constexpr Transform2D() = default;
    constexpr Transform2D(Vec2 x_, Vec2 y_, Vec2 origin_) : x(x_), y(y_), origin(origin_) {}

    // Scales, then rotates (radians, clockwise on screen since y points down), then moves.
    static Transform2D from_parts(Vec2 position, double rotation, Vec2 scale);
    static constexpr Transform2D translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }

    constexpr Vec2 xform(Vec2 p) const { return x * p.x + y * p.y + origin; }
    constexpr Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    // This transform applied after other: (a * b).xform(p) == a.xform(b.xform(p)).
    constexpr Transform2D operator*(const Transform2D& other) const {
        return {basis_xform(other.x), basis_xform(other.y), xform(other.origin)};
    }
    Transform2D affine_inverse() const;

    // True when the axes stay along the screen axes (scales and mirrors, no rotation or
    // shear): a rectangle then maps onto a rectangle.
    constexpr bool is_axis_aligned() const { return x.y == 0.0 && y.x == 0.0; }
    // The bounds of a rectangle after this transform.
    Rect2 xform_bounds(const Rect2& rect) const;

    constexpr bool operator==(const Transform2D&) const = default;
};

}  // namespace vn
