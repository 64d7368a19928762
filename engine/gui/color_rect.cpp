/*
 * Paints the control's whole area in one colour; set_color asks for a redraw only when the value
 * differs.
 */
#include "engine/gui/color_rect.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(ColorRect) {
    c.property("color", &ColorRect::get_color, &ColorRect::set_color);
}

void ColorRect::set_color(Color color) {
    if (color == color_) return;
    color_ = color;
    queue_redraw();
}

void ColorRect::on_draw() {
    draw_rect({{}, get_size()}, color_);
}

}  // namespace vn
