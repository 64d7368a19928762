/*
 * Lines children up in a row or a column with one routine, by measuring along orientation_ and
 * across it. get_minimum_size adds the lengths along the line and takes the largest thickness
 * across it. layout_children works out a length for each child, then a rectangle, and leaves the
 * child's size flags to fit_child_in_rect.
 */
#include "engine/gui/box_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(BoxContainer) {
    c.property("alignment", &BoxContainer::get_alignment, &BoxContainer::set_alignment);
    c.property("separation", &BoxContainer::get_separation, &BoxContainer::set_separation);
}

namespace {

double along(Vec2 v, Orientation axis) {
    return axis == HORIZONTAL ? v.x : v.y;
}

}  // namespace

void BoxContainer::set_alignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    queue_sort();
}

Vec2 BoxContainer::get_minimum_size() const {
    const std::vector<Control*> children = get_layout_children();
    const Orientation across = orientation_ == HORIZONTAL ? VERTICAL : HORIZONTAL;
    double length = 0.0;
    double thickness = 0.0;
    for (const Control* child : children) {
        const Vec2 minimum = child->get_combined_minimum_size();
        length += along(minimum, orientation_);
        thickness = std::max(thickness, along(minimum, across));
    }
    // Three children 4 apart add 8. The test also keeps the unsigned size() - 1 from wrapping
    // round when there are no children.
    if (children.size() > 1) length += double(children.size() - 1) * get_separation();
    return orientation_ == HORIZONTAL ? Vec2(length, thickness) : Vec2(thickness, length);
}

void BoxContainer::layout_children() {
    const std::vector<Control*> children = get_layout_children();
    if (children.empty()) return;
    const size_t count = children.size();
    const double separation = get_separation();
    // The gaps are taken out first: 200 long with three children 10 apart leaves 180. It goes
    // negative when the gaps alone do not fit.
    const double room = along(get_size(), orientation_) - double(count - 1) * separation;

    // 1. Every child starts at its minimum length.
    std::vector<double> lengths(count);
    std::vector<bool> expanding(count);
    double fixed = 0.0;
    for (size_t i = 0; i < count; ++i) {
        lengths[i] = along(children[i]->get_combined_minimum_size(), orientation_);
        expanding[i] = children[i]->get_size_flags(orientation_) & SIZE_EXPAND;
        if (!expanding[i]) fixed += lengths[i];
    }

    // 2. Expanding children share the rest by their ratios; one whose share would be below its
    //    minimum keeps its minimum and leaves the sharing, and the rest share again.
    const bool any_expanding =
        std::find(expanding.begin(), expanding.end(), true) != expanding.end();
    // With room 100 and two equal ratios whose minimums are 70 and 10, the first pass offers 50
    // each, so the first child is fixed at 70; the second pass gives the other 30. Each unsettled
    // pass takes one child out of the sharing, so the loop ends, and lengths written in such a
    // pass are overwritten or replaced by a minimum later.
    for (bool settled = false; any_expanding && !settled;) {
        settled = true;
        double ratios = 0.0;
        for (size_t i = 0; i < count; ++i) {
            if (expanding[i]) ratios += std::max(children[i]->get_stretch_ratio(), 0.0);
        }
        const double shared = room - fixed;
        for (size_t i = 0; i < count && settled; ++i) {
            if (!expanding[i]) continue;
            const double ratio = std::max(children[i]->get_stretch_ratio(), 0.0);
            // When no remaining ratio is above zero the share is 0, which sends children back to
            // their minimums instead of dividing by zero.
            const double share = ratios > 0.0 ? shared * ratio / ratios : 0.0;
            const double minimum = along(children[i]->get_combined_minimum_size(), orientation_);
            if (share < minimum) {
                expanding[i] = false;
                lengths[i] = minimum;
                fixed += minimum;
                settled = false;
            } else {
                lengths[i] = share;
            }
        }
    }

    // 3. Place them; boundaries fall on whole pixels.
    double total = 0.0;
    for (double length : lengths) total += length;
    double position = 0.0;
    // With room 100 and total 60 the line starts at 20 when centred and at 40 at the end. A line
    // that is too long gets a negative start and sticks out at the beginning.
    if (!any_expanding && alignment_ == ALIGNMENT_CENTER)
        position = std::floor((room - total) / 2.0);
    if (!any_expanding && alignment_ == ALIGNMENT_END) position = room - total;
    const Vec2 size = get_size();
    for (size_t i = 0; i < count; ++i) {
        // Both edges are rounded from the exact position, so errors do not add up: three equal
        // children in 100 without gaps get edges 0, 33, 67 and 100.
        const double begin = std::round(position);
        const double end = std::round(position + lengths[i]);
        const Rect2 rect = orientation_ == HORIZONTAL ? Rect2(begin, 0.0, end - begin, size.y)
                                                      : Rect2(0.0, begin, size.x, end - begin);
        fit_child_in_rect(*children[i], rect);
        position += lengths[i] + separation;
    }
}

}  // namespace vn
