/*
 * Extends Button with a square box at the right that shows the toggle state. get_box_rect fixes
 * where the box goes, and on_draw gives the text what is left before it.
 */
#include "engine/gui/check_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(CheckButton) {}

namespace {

// The space between the text and the box.
constexpr double kGap = 4.0;

}  // namespace

CheckButton::CheckButton() {
    set_toggle_mode(true);
    set_text_align(HAlign::Left);
}

Vec2 CheckButton::get_minimum_size() const {
    // Already includes the style's margins, so only the gap and the box are added: 60 becomes 80
    // with a box of 16.
    const Vec2 text = Button::get_minimum_size();
    const double box = get_constant("check_size");
    return {text.x + kGap + box, std::max(text.y, box)};
}

Rect2 CheckButton::get_box_rect() const {
    const double box = get_constant("check_size");
    // The margin comes from "normal" in each state, so the box does not shift on hover or press.
    const Ref<StyleBox> style = get_stylebox("normal");
    const double right = style ? style->get_margin(SIDE_RIGHT) : 0.0;
    return {get_size().x - right - box, std::floor((get_size().y - box) / 2.0), box, box};
}

void CheckButton::on_draw() {
    const Rect2 whole({}, get_size());
    const Ref<StyleBox> style = get_state_style();
    if (!is_flat()) draw_style_box(style, whole);
    const Rect2 box = get_box_rect();
    Rect2 text = style ? style->get_content_rect(whole) : whole;
    // Ends the text kGap before the box, and never below zero width in a narrow button.
    text.size.x = std::max(0.0, box.position.x - kGap - text.position.x);
    draw_label(text);
    draw_style_box(get_stylebox("check_box"), box);
    if (is_pressed()) {
        // A box of 16 gives an inset of 4 and a mark 8 square.
        const double inset = std::floor(box.size.x / 4.0);
        draw_style_box(get_stylebox("check_mark"),
                       {box.position + Vec2(inset, inset), box.size - Vec2(2 * inset, 2 * inset)});
    }
    if (has_focus()) draw_style_box(get_stylebox("focus"), whole);
}

}  // namespace vn
