/*
 * Turns a direction or a next/previous request into the control to move the focus to. Explicit
 * links are tried first; without one, both routes gather candidates from a single canvas in tree
 * order, then either compare rectangles or step through the list. Nothing is cached, so each call
 * works on the tree as it stands. Null means there is nowhere to go.
 */
#include "engine/gui/focus_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/gui/control.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"

namespace vn {

namespace {

// Steps through explicit neighbours that cannot take the focus; a loop among them ends here.
constexpr int kMaxHops = 64;
constexpr double kEpsilon = 1e-6;

// The node whose canvas the control is drawn on: its viewport, or the tree's root.
Node* canvas_root_of(const Control& control) {
    if (Viewport* viewport = control.get_viewport()) return viewport;
    return control.get_tree() ? control.get_tree()->get_root() : nullptr;
}

// Parents come before their children, the order step() searches by. The walk descends even into
// controls that cannot be reached themselves, so a focusable child of an unfocusable parent is
// found.
void collect(Node& node, std::vector<Control*>& out) {
    for (Node* child : node.get_children()) {
        if (dynamic_cast<Viewport*>(child)) continue;
        auto* control = dynamic_cast<Control*>(child);
        if (control && FocusFinder::can_reach(*control)) out.push_back(control);
        collect(*child, out);
    }
}

// The gap between two spans, 0 when they overlap.
double gap(double a_begin, double a_end, double b_begin, double b_end) {
    // Spans 0 to 10 and 14 to 20 give max(0, 4, -20) = 4, whichever of them is passed first.
    return std::max({0.0, b_begin - a_end, a_begin - b_end});
}

}  // namespace

bool FocusFinder::can_reach(const Control& control) {
    return control.get_focus_mode() == Control::FOCUS_ALL && control.is_visible_in_tree();
}

std::vector<Control*> FocusFinder::reachable(const Control& from) {
    std::vector<Control*> controls;
    if (Node* root = canvas_root_of(from)) collect(*root, controls);
    return controls;
}

Control* FocusFinder::neighbour(const Control& from, Side side) {
    const Control* at = &from;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        // Geometry starts from the last control reached, not from the one the search began at.
        if (at->get_focus_neighbour(side) == nullptr) return nearest(*at, side);
        auto* target = dynamic_cast<Control*>(at->get_focus_neighbour(side));
        // A link to something that is not a control, or to a hidden one, ends the search without
        // falling back to geometry.
        if (!target || !target->is_visible_in_tree()) return nullptr;
        if (target->get_focus_mode() != Control::FOCUS_NONE) return target;
        at = target;
    }
    return nullptr;
}

Control* FocusFinder::nearest(const Control& from, Side side) {
    if (!from.is_inside_tree()) return nullptr;
    const Rect2 a = from.get_global_rect();
    const bool horizontal = side == SIDE_LEFT || side == SIDE_RIGHT;
    const double a_center = horizontal ? a.position.y + a.size.y / 2 : a.position.x + a.size.x / 2;
    Control* best = nullptr;
    double best_distance = std::numeric_limits<double>::infinity();
    double best_offset = std::numeric_limits<double>::infinity();
    for (Control* candidate : reachable(from)) {
        // A control of zero width or height would otherwise count as beyond its own side.
        if (candidate == &from) continue;
        const Rect2 b = candidate->get_global_rect();
        // Wholly beyond the side: it starts where this control ends, or further.
        const bool beyond = side == SIDE_LEFT    ? b.end().x <= a.position.x + kEpsilon
                            : side == SIDE_RIGHT ? b.position.x >= a.end().x - kEpsilon
                            : side == SIDE_TOP   ? b.end().y <= a.position.y + kEpsilon
                                                 : b.position.y >= a.end().y - kEpsilon;
        if (!beyond) continue;
        // Measured between the rectangles, so a wide neighbour counts from its nearest edge.
        const double dx = gap(a.position.x, a.end().x, b.position.x, b.end().x);
        const double dy = gap(a.position.y, a.end().y, b.position.y, b.end().y);
        const double distance = std::hypot(dx, dy);
        const double b_center =
            horizontal ? b.position.y + b.size.y / 2 : b.position.x + b.size.x / 2;
        const double offset = std::abs(b_center - a_center);
        const bool closer = distance < best_distance - kEpsilon;
        const bool as_close = std::abs(distance - best_distance) <= kEpsilon;
        // The centre offset only breaks ties in distance. Both tests demand a gain of more than
        // kEpsilon, so among equals the earlier in tree order stays.
        if (closer || (as_close && offset < best_offset - kEpsilon)) {
            best = candidate;
            best_distance = distance;
            best_offset = offset;
        }
    }
    return best;
}

Control* FocusFinder::next(const Control& from) {
    // Unlike neighbour(), this follows a link whatever the target's focus mode.
    if (auto* target = dynamic_cast<Control*>(from.get_focus_next())) {
        return target->is_visible_in_tree() ? target : nullptr;
    }
    return step(from, 1);
}

Control* FocusFinder::previous(const Control& from) {
    if (auto* target = dynamic_cast<Control*>(from.get_focus_previous())) {
        return target->is_visible_in_tree() ? target : nullptr;
    }
    return step(from, -1);
}

Control* FocusFinder::step(const Control& from, int direction) {
    if (!from.is_inside_tree()) return nullptr;
    // Where from stands in tree order among the reachable controls, even when it is not one.
    std::vector<Control*> controls = reachable(from);
    if (controls.empty()) return nullptr;
    const auto after = std::find_if(controls.begin(), controls.end(), [&](const Control* c) {
        return c != &from && is_before_in_tree(&from, c);
    });
    const long count = long(controls.size());
    long index = after - controls.begin();  // the first control after from
    if (direction > 0) {
        index = index % count;
    } else {
        // The entry before the first one after from may be from itself, hence the second step
        // back. With A, B, C and from = A, index goes 1, 0, -1 and wraps to 2, which is C.
        index = index - 1;
        if (index >= 0 && controls[size_t(index)] == &from) --index;
        if (index < 0) index += count;
    }
    Control* target = controls[size_t(index)];
    // With from as the only reachable control the wrap leads back to it, which counts as nowhere
    // to go.
    return target == &from ? nullptr : target;
}

}  // namespace vn
