/*
 * Turns the inherited range into a grabber on a track and turns pointer input back into values.
 * The grabber's length stands for the page and its place for the ratio, both worked out afresh
 * from the range and size, so drawing, hit tests and dragging agree. A left press on the grabber
 * starts a drag, motion moves the value, and the release ends it.
 */
#include "engine/gui/scroll_bar.h"

#include <algorithm>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(ScrollBar) {
    c.property("custom_step", &ScrollBar::get_custom_step, &ScrollBar::set_custom_step);
    c.method("get_grabber_rect", &ScrollBar::get_grabber_rect);
}

ScrollBar::ScrollBar(Orientation orientation) : orientation_(orientation) {
    // The inherited step of 1 would make the value move in whole units; 0 lets it follow the
    // pointer smoothly.
    set_step(0.0);
}

Vec2 ScrollBar::get_minimum_size() const {
    const double thickness = get_constant("thickness");
    const double length = get_constant("grabber_min_length");
    Vec2 track;
    if (const Ref<StyleBox> style = get_stylebox("scroll")) track = style->get_minimum_size();
    Vec2 grabber;
    if (const Ref<StyleBox> style = get_stylebox("grabber")) grabber = style->get_minimum_size();
    const double across = std::max({thickness, orientation_ == HORIZONTAL ? track.y : track.x,
                                    orientation_ == HORIZONTAL ? grabber.y : grabber.x});
    // The track's margins are added so that the shortest grabber still fits inside them: a grabber
    // of 20 and margins of 4 need 24.
    const double lengthwise = length + (orientation_ == HORIZONTAL ? track.x : track.y);
    return orientation_ == HORIZONTAL ? Vec2(lengthwise, across) : Vec2(across, lengthwise);
}

Rect2 ScrollBar::get_track_rect() const {
    const Rect2 whole({}, get_size());
    const Ref<StyleBox> style = get_stylebox("scroll");
    return style ? style->get_content_rect(whole) : whole;
}

Rect2 ScrollBar::get_grabber_rect() const {
    const Rect2 track = get_track_rect();
    const double track_length = along(track.size);
    const double span = get_max() - get_min();
    const double shown = span > 0.0 ? std::clamp(get_page() / span, 0.0, 1.0) : 1.0;
    // Capped at the track's length, so that a short track does not get a grabber longer than
    // itself.
    const double least = std::min<double>(get_constant("grabber_min_length"), track_length);
    const double length = std::max(track_length * shown, least);
    // For 0 to 100 with page 25 on a track of 200, the grabber is 50 long; value 30 has ratio 30 /
    // 75 = 0.4 and starts at 150 * 0.4 = 60.
    const double start = (track_length - length) * get_as_ratio();
    if (orientation_ == HORIZONTAL) {
        return {track.position.x + start, track.position.y, length, track.size.y};
    }
    return {track.position.x, track.position.y + start, track.size.x, length};
}

void ScrollBar::drag_to(double pointer) {
    const Rect2 track = get_track_rect();
    const double room = along(track.size) - along(get_grabber_rect().size);
    // A grabber that fills the track has nowhere to go, and the division below needs some room.
    if (room <= 0.0) return;
    set_as_ratio((pointer - drag_grab_offset_ - along(track.position)) / room);
}

void ScrollBar::on_gui_input(const Ref<InputEvent>& event) {
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(event.get())) {
        // With no custom step and a step of 0, a page of 40 scrolls by 5.
        const double step =
            custom_step_ > 0.0 ? custom_step_ : std::max(get_step(), get_page() / 8);
        if (button->pressed && button->button_index == InputEventMouseButton::WHEEL_UP) {
            set_value(get_value() - step);
            accept_event();
        } else if (button->pressed && button->button_index == InputEventMouseButton::WHEEL_DOWN) {
            set_value(get_value() + step);
            accept_event();
        } else if (button->button_index == InputEventMouseButton::LEFT) {
            accept_event();
            if (!button->pressed) {
                dragging_ = false;
                queue_redraw();
                return;
            }
            const Rect2 grabber = get_grabber_rect();
            const double pointer = along(button->position);
            if (grabber.has_point(button->position)) {
                dragging_ = true;
                // Remembers where the grabber was gripped, so it does not jump to put its start
                // under the pointer.
                drag_grab_offset_ = pointer - along(grabber.position);
                queue_redraw();
            } else {
                // A click beside the grabber pages towards the click.
                const bool before = pointer < along(grabber.position);
                set_value(get_value() + (before ? -get_page() : get_page()));
            }
        }
        return;
    }
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(event.get())) {
        if (dragging_) {
            drag_to(along(motion->position));
            accept_event();
        }
        // Tested after the drag has moved the value, so it sees the grabber's new place.
        const bool over = get_grabber_rect().has_point(motion->position);
        if (over != over_grabber_) {
            over_grabber_ = over;
            queue_redraw();
        }
    }
}

void ScrollBar::on_draw() {
    const Rect2 whole({}, get_size());
    draw_style_box(get_stylebox("scroll"), whole);
    if (has_focus()) draw_style_box(get_stylebox("scroll_focus"), whole);
    // Dragging wins over hovering. over_grabber_ changes only on motion events, so is_hovered() is
    // needed to drop the highlight once the pointer has left.
    const char* grabber = dragging_                       ? "grabber_pressed"
                          : over_grabber_ && is_hovered() ? "grabber_highlight"
                                                          : "grabber";
    draw_style_box(get_stylebox(grabber), get_grabber_rect());
}

}  // namespace vn
