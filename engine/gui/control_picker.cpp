/*
 * Answers which control lies under a canvas point by replaying the draw order. A recursive walk
 * flattens the tree into entries, each carrying its accumulated transform, clip and z; a sort then
 * puts them in paint order, and a backward scan returns the first hit. The sort relies on the walk
 * pushing entries in tree order.
 */
#include "engine/gui/control_picker.h"

#include <algorithm>

#include "engine/gui/control.h"
#include "engine/render/viewport.h"

namespace vn {

Control* ControlPicker::pick(Node& canvas_root, Vec2 canvas_point) {
    ControlPicker picker;
    for (Node* child : canvas_root.get_children()) picker.visit(*child, {});
    // Must be stable: entries of equal z keep the order in which the walk pushed them, so the
    // later one wins the backward scan.
    std::stable_sort(picker.entries_.begin(), picker.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.z < b.z; });
    for (auto it = picker.entries_.rbegin(); it != picker.entries_.rend(); ++it) {
        if (it->clip && !it->clip->has_point(canvas_point)) continue;
        const Vec2 local = it->transform.affine_inverse().xform(canvas_point);
        if (it->control->has_point(local)) return it->control;
    }
    return nullptr;
}

void ControlPicker::visit(Node& node, const State& from) {
    if (dynamic_cast<Viewport*>(&node)) return;
    auto* item = dynamic_cast<CanvasItem*>(&node);
    if (!item) {
        for (Node* child : node.get_children()) visit(*child, from);
        return;
    }
    if (!item->is_visible()) return;
    State state = from;
    state.transform = from.transform * item->get_transform();
    // With an inherited z of 5, an index of 2 gives 7 when relative and 2 when not.
    state.z = std::clamp((item->is_z_relative() ? from.z : 0) + item->get_z_index(),
                         CanvasItem::kZMin, CanvasItem::kZMax);
    auto* control = dynamic_cast<Control*>(item);
    const bool pickable = control && control->get_mouse_filter() != Control::MOUSE_FILTER_IGNORE;
    // Taken before state.clip is narrowed, since a control's own clip limits its children and not
    // itself.
    const Entry entry{control, state.transform, from.clip, state.z};
    if (const auto clip = item->get_children_clip()) {
        const Rect2 bounds = state.transform.xform_bounds(*clip);
        state.clip = state.clip ? state.clip->intersection(bounds) : bounds;
    }
    const auto behind = [](const Node* child) {
        const auto* child_item = dynamic_cast<const CanvasItem*>(child);
        return child_item && child_item->is_shown_behind_parent();
    };
    bool any_behind = false;
    for (Node* child : node.get_children()) {
        if (!behind(child)) continue;
        any_behind = true;
        visit(*child, state);
    }
    if (pickable) entries_.push_back(entry);
    for (Node* child : node.get_children()) {
        if (!any_behind || !behind(child)) visit(*child, state);
    }
}

}  // namespace vn
