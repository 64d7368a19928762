#pragma once

#include <vector>

#include "engine/gui/side.h"

namespace vn {

class Control;
class Node;

// Where keyboard and gamepad navigation leads from a control.
//
// A side leads to the explicit neighbour when one is set (going on from a neighbour that
// cannot take the focus as if navigating from it; a hidden neighbour leads nowhere). Otherwise it
// leads to the nearest control that lies wholly beyond that side of this one: the one whose
// rectangle is closest, then the one best lined up with it, then the first in tree order. Next and
// previous follow the explicit links, or else the tree order, wrapping around. Navigation only
// reaches visible controls with FOCUS_ALL in the same viewport.
class FocusFinder {
public:
    static Control* neighbour(const Control& from, Side side);
    static Control* next(const Control& from);
    static Control* previous(const Control& from);

    // The controls navigation can reach from this one, in tree order.
    static std::vector<Control*> reachable(const Control& from);
    static bool can_reach(const Control& control);

private:
    static Control* nearest(const Control& from, Side side);
    static Control* step(const Control& from, int direction);
};

}  // namespace vn
