/*
 * Builds and inverts 2D affine transforms and finds the bounds of transformed rectangles.
 */
#include "engine/render/transform2d.h"

#include <algorithm>
#include <cmath>

namespace vn {

Transform2D Transform2D::from_parts(Vec2 position, double rotation, Vec2 scale) {
    if (rotation == 0.0) return {{scale.x, 0.0}, {0.0, scale.y}, position};
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
}

Transform2D Transform2D::affine_inverse() const {
    const double det = x.x * y.y - x.y * y.x;
    // A scale of 0 on either axis leaves nothing to invert; the result then sends every point to
    // (0, 0) rather than dividing by zero.
    if (det == 0.0) return {{0, 0}, {0, 0}, {0, 0}};
    const double inv = 1.0 / det;
    const Vec2 ix(y.y * inv, -x.y * inv);
    const Vec2 iy(-y.x * inv, x.x * inv);
    const Transform2D basis(ix, iy, {});
    // The inverse must undo the move as well: with a scale of 2 and origin (10, 0), the new origin
    // is (-5, 0).
    return {ix, iy, -basis.basis_xform(origin)};
}

Rect2 Transform2D::xform_bounds(const Rect2& rect) const {
    const Vec2 corners[] = {xform(rect.position), xform({rect.end().x, rect.position.y}),
                            xform({rect.position.x, rect.end().y}), xform(rect.end())};
    // Starting from a real corner keeps (0, 0) out of bounds that lie away from it.
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, high - low};
}

}  // namespace vn
