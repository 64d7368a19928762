/*
 * Works out the margins of a style and the room they leave. Sizes and offsets go through
 * get_margin, so a content margin below zero falls back to get_style_margin, which derived styles
 * override.
 */
#include "engine/gui/style_box.h"

#include <algorithm>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(StyleBox) {
    c.method("get_margin", &StyleBox::get_margin);
    c.method("set_content_margin", &StyleBox::set_content_margin);
    c.method("set_content_margin_all", &StyleBox::set_content_margin_all);
    c.method("get_minimum_size", &StyleBox::get_minimum_size);
}

double StyleBox::get_margin(Side side) const {
    const double margin = content_margins_[side];
    return margin >= 0.0 ? margin : get_style_margin(side);
}

void StyleBox::set_content_margin(Side side, double margin) {
    content_margins_[side] = margin;
}

void StyleBox::set_content_margin_all(double margin) {
    std::fill(std::begin(content_margins_), std::end(content_margins_), margin);
}

Vec2 StyleBox::get_minimum_size() const {
    return {get_margin(SIDE_LEFT) + get_margin(SIDE_RIGHT),
            get_margin(SIDE_TOP) + get_margin(SIDE_BOTTOM)};
}

Rect2 StyleBox::get_content_rect(const Rect2& rect) const {
    const Vec2 size = rect.size - get_minimum_size();
    // Margins wider than the rectangle give a size of zero, not a negative one: a width of 10 with
    // margins of 8 and 8 would be -6.
    return {rect.position + get_offset(), {std::max(0.0, size.x), std::max(0.0, size.y)}};
}

}  // namespace vn
