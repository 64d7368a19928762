/*
 * Centres each visible child at its minimum size, one over another, and asks for the largest width
 * and largest height among them, which may come from different children.
 */
#include "engine/gui/center_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(CenterContainer) {}

Vec2 CenterContainer::get_minimum_size() const {
    Vec2 largest;
    for (const Control* child : get_layout_children()) {
        const Vec2 minimum = child->get_combined_minimum_size();
        largest = {std::max(largest.x, minimum.x), std::max(largest.y, minimum.y)};
    }
    return largest;
}

void CenterContainer::layout_children() {
    for (Control* child : get_layout_children()) {
        const Vec2 minimum = child->get_combined_minimum_size();
        // Rounded down to whole pixels: 101 wide with a child of 50 gives 25.
        const Vec2 corner(std::floor((get_size().x - minimum.x) / 2.0),
                          std::floor((get_size().y - minimum.y) / 2.0));
        child->set_rect({corner, minimum});
    }
}

}  // namespace vn
