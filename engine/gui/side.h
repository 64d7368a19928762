#pragma once

namespace vn {

// The four sides of a rectangle, in the order in which anchors, offsets and margins are kept.
enum Side : int { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };

// The two axes of a rectangle: x for horizontal things, y for vertical ones.
enum Orientation : int { HORIZONTAL = 0, VERTICAL = 1 };

}  // namespace vn
