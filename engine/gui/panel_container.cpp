/*
 * Stacks its children in one shared rectangle inside the panel style, which sets the margins for
 * both measuring and layout. Without a style the children get the whole control.
 */
#include "engine/gui/panel_container.h"

#include <algorithm>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(PanelContainer) {}

PanelContainer::PanelContainer() {
    set_mouse_filter(MOUSE_FILTER_STOP);
}

Vec2 PanelContainer::get_minimum_size() const {
    Vec2 largest;
    for (const Control* child : get_layout_children()) {
        const Vec2 minimum = child->get_combined_minimum_size();
        // Width and height may come from different children: 80x10 and 30x40 need 80x40, before
        // the style's own minimum is added.
        largest = {std::max(largest.x, minimum.x), std::max(largest.y, minimum.y)};
    }
    const Ref<StyleBox> style = get_stylebox("panel");
    return style ? largest + style->get_minimum_size() : largest;
}

void PanelContainer::layout_children() {
    const Rect2 whole({}, get_size());
    const Ref<StyleBox> style = get_stylebox("panel");
    const Rect2 inside = style ? style->get_content_rect(whole) : whole;
    for (Control* child : get_layout_children()) fit_child_in_rect(*child, inside);
}

void PanelContainer::on_draw() {
    draw_style_box(get_stylebox("panel"), {{}, get_size()});
}

}  // namespace vn
