/*
 * Lays all children over one another in the same inner rectangle. The margins have no fields here:
 * they are read from the theme constants each time, and setting one adds an override on this
 * control.
 */
#include "engine/gui/margin_container.h"

#include <algorithm>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(MarginContainer) {
    c.property("margin_left", &MarginContainer::margin_at<SIDE_LEFT>,
               &MarginContainer::set_margin_at<SIDE_LEFT>);
    c.property("margin_top", &MarginContainer::margin_at<SIDE_TOP>,
               &MarginContainer::set_margin_at<SIDE_TOP>);
    c.property("margin_right", &MarginContainer::margin_at<SIDE_RIGHT>,
               &MarginContainer::set_margin_at<SIDE_RIGHT>);
    c.property("margin_bottom", &MarginContainer::margin_at<SIDE_BOTTOM>,
               &MarginContainer::set_margin_at<SIDE_BOTTOM>);
}

namespace {

// Indexed by Side, so the order must follow that enum's values.
constexpr const char* kMarginNames[4] = {"margin_left", "margin_top", "margin_right",
                                         "margin_bottom"};

}  // namespace

int MarginContainer::get_margin(Side side) const {
    return get_constant(kMarginNames[side]);
}

void MarginContainer::set_margin(Side side, int pixels) {
    add_constant_override(kMarginNames[side], pixels);
}

// Takes the largest width and height separately, as the children overlap: 100x20 and 60x50 with
// margins of 10 need 120x70.
Vec2 MarginContainer::get_minimum_size() const {
    Vec2 largest;
    for (const Control* child : get_layout_children()) {
        const Vec2 minimum = child->get_combined_minimum_size();
        largest = {std::max(largest.x, minimum.x), std::max(largest.y, minimum.y)};
    }
    return largest + Vec2(get_margin(SIDE_LEFT) + get_margin(SIDE_RIGHT),
                          get_margin(SIDE_TOP) + get_margin(SIDE_BOTTOM));
}

void MarginContainer::layout_children() {
    const Vec2 corner(get_margin(SIDE_LEFT), get_margin(SIDE_TOP));
    const Vec2 size = get_size() - corner - Vec2(get_margin(SIDE_RIGHT), get_margin(SIDE_BOTTOM));
    // Margins wider than the control give an empty rectangle, not a negative one: width 100 with
    // 60 on both sides becomes 0.
    const Rect2 inside(corner, {std::max(0.0, size.x), std::max(0.0, size.y)});
    for (Control* child : get_layout_children()) fit_child_in_rect(*child, inside);
}

}  // namespace vn
