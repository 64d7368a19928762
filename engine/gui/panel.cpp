/*
 * Draws the themed style box over the control's current size.
 */
#include "engine/gui/panel.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Panel) {}

void Panel::on_draw() {
    draw_style_box(get_stylebox("panel"), {{}, get_size()});
}

}  // namespace vn
