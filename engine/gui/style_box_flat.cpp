/*
 * Holds a flat background style, read from a dictionary or set by calls, and draws it as up to
 * five plain rectangles: a centre and four borders. Widths are kept at zero or above when set and
 * cut to the target rectangle only in build, so one style can serve rectangles of different sizes.
 */
#include "engine/gui/style_box_flat.h"

#include <algorithm>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(StyleBoxFlat) {
    c.property("bg_color", &StyleBoxFlat::get_bg_color, &StyleBoxFlat::set_bg_color);
    c.property("border_color", &StyleBoxFlat::get_border_color, &StyleBoxFlat::set_border_color);
    c.property("draw_center", &StyleBoxFlat::is_center_drawn, &StyleBoxFlat::set_draw_center);
    c.method("set_border_width", &StyleBoxFlat::set_border_width);
    c.method("set_border_width_all", &StyleBoxFlat::set_border_width_all);
    c.method("get_border_width", &StyleBoxFlat::get_border_width);
}

namespace {

constexpr const char* kSideNames[4] = {"left", "top", "right", "bottom"};

}  // namespace

Ref<StyleBoxFlat> StyleBoxFlat::from_dictionary(const Dictionary& fields) {
    Ref<StyleBoxFlat> style = make_ref<StyleBoxFlat>();
    // Gives null for a key that is absent, and the style then keeps its default for that field.
    const auto field = [&](const std::string& key) -> const Variant* {
        return fields.find(Variant(key));
    };
    if (const Variant* color = field("bg_color")) style->set_bg_color(color->to_color());
    if (const Variant* color = field("border_color")) style->set_border_color(color->to_color());
    if (const Variant* draw = field("draw_center")) style->set_draw_center(draw->to_bool());
    if (const Variant* width = field("border_width"))
        style->set_border_width_all(int(width->to_int()));
    if (const Variant* margin = field("content_margin")) {
        style->set_content_margin_all(margin->to_real());
    }
    // Runs after the fields for all sides, so a single side overrides them: "border_width" 2 with
    // "border_left" 5 gives 5 on the left and 2 elsewhere.
    for (int side = SIDE_LEFT; side <= SIDE_BOTTOM; ++side) {
        const std::string name = kSideNames[side];
        if (const Variant* width = field("border_" + name)) {
            style->set_border_width(Side(side), int(width->to_int()));
        }
        if (const Variant* margin = field("content_margin_" + name)) {
            style->set_content_margin(Side(side), margin->to_real());
        }
    }
    return style;
}

void StyleBoxFlat::set_border_width(Side side, int width) {
    border_widths_[side] = std::max(0, width);
}

void StyleBoxFlat::set_border_width_all(int width) {
    std::fill(std::begin(border_widths_), std::end(border_widths_), std::max(0, width));
}

void StyleBoxFlat::build(const Rect2& rect, std::vector<CanvasCommand>& out) const {
    // Borders may not overlap: each is cut to what the rectangle leaves.
    const double left = std::min<double>(border_widths_[SIDE_LEFT], rect.size.x);
    // Left and top are served first: with borders of 8 and 8 on a width of 10, the left one keeps
    // 8 and the right one gets 2.
    const double right = std::min<double>(border_widths_[SIDE_RIGHT], rect.size.x - left);
    const double top = std::min<double>(border_widths_[SIDE_TOP], rect.size.y);
    const double bottom = std::min<double>(border_widths_[SIDE_BOTTOM], rect.size.y - top);
    const Vec2 at = rect.position;
    const double inner_height = rect.size.y - top - bottom;
    const auto add = [&](const Rect2& piece, Color color) {
        // Pieces without area and fully transparent colours add no command, so a border of width 0
        // costs nothing to draw.
        if (piece.has_area() && color.a > 0.0f) out.push_back({{}, piece, {}, color, FLIP_NONE});
    };
    if (draw_center_) {
        add({at.x + left, at.y + top, rect.size.x - left - right, inner_height}, bg_color_);
    }
    // Top and bottom take the full width, corners included, while left and right fill only the
    // height between them. No pixel is covered twice, which would show with a half-transparent
    // border colour.
    add({at.x, at.y, rect.size.x, top}, border_color_);
    add({at.x, at.y + rect.size.y - bottom, rect.size.x, bottom}, border_color_);
    add({at.x, at.y + top, left, inner_height}, border_color_);
    add({at.x + rect.size.x - right, at.y + top, right, inner_height}, border_color_);
}

}  // namespace vn
