/*
 * Puts off layout so that several changes cost one pass: changes of size, children or theme call
 * queue_sort, which queues a single sort_now on the main message queue. Subclasses supply
 * layout_children and can place children with fit_child_in_rect.
 */
#include "engine/gui/container.h"

#include <cmath>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"

namespace vn {

VN_CLASS_TABLE(Container) {
    c.method("queue_sort", &Container::queue_sort);
    c.method("sort_now", &Container::sort_now);
    c.signal("sort_children");
}

Container::Container() {
    set_mouse_filter(MOUSE_FILTER_PASS);
}

void Container::queue_sort() {
    if (sort_pending_) return;
    sort_pending_ = true;
    MessageQueue::main().push(
        Callable::function(this, "sort_now", [this](std::span<const Variant>) {
            sort_now();
            return Variant();
        }));
}

void Container::sort_now() {
    // A direct call lays out at once if a sort is pending; the queued call then finds the flag
    // cleared and does nothing.
    if (!sort_pending_) return;
    // Cleared before the layout, so a change made during it can queue another sort.
    sort_pending_ = false;
    layout_children();
    emit_signal("sort_children");
}

void Container::fit_child_in_rect(Control& child, const Rect2& rect) {
    const Vec2 minimum = child.get_combined_minimum_size();
    Rect2 placed = rect;
    const auto place = [&](Orientation axis, double& position, double& length, double least,
                           double room) {
        const int flags = child.get_size_flags(axis);
        // Fill wins over the shrink flags. With room 100 and a minimum of 40, the end flag moves
        // the child by 60, the centre flag by 30, and neither leaves it at the start.
        if (flags & SIZE_FILL) return;
        length = least;
        if (flags & SIZE_SHRINK_END) {
            position += room - least;
        } else if (flags & SIZE_SHRINK_CENTER) {
            position += std::floor((room - least) / 2.0);
        }
    };
    place(HORIZONTAL, placed.position.x, placed.size.x, minimum.x, rect.size.x);
    place(VERTICAL, placed.position.y, placed.size.y, minimum.y, rect.size.y);
    child.set_rect(placed);
}

std::vector<Control*> Container::get_layout_children() const {
    std::vector<Control*> children;
    for (Node* child : get_children()) {
        auto* control = dynamic_cast<Control*>(child);
        // Hidden children and nodes that are not Controls take up no place.
        if (control && control->is_visible()) children.push_back(control);
    }
    return children;
}

void Container::on_children_changed() {
    update_minimum_size();
    queue_sort();
}

void Container::on_resized() {
    queue_sort();
}

void Container::on_child_layout_changed() {
    update_minimum_size();
    queue_sort();
}

void Container::on_theme_changed() {
    queue_sort();
}

}  // namespace vn
