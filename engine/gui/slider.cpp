/*
 * Turns pointer, wheel and key input into changes of the range's value and draws the track and
 * grabber from that value. get_grabber_rect maps the value to a place and set_from_pointer maps a
 * place back, both over the track's length less the grabber's, so they have to change together. A
 * left press starts a drag through dragging_, which motion events follow until the release.
 */
#include "engine/gui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Slider) {
    c.property("custom_step", &Slider::get_custom_step, &Slider::set_custom_step);
    c.property("scrollable", &Slider::is_scrollable, &Slider::set_scrollable);
    c.property("editable", &Slider::is_editable, &Slider::set_editable);
    c.method("get_grabber_rect", &Slider::get_grabber_rect);
}

Slider::Slider(Orientation orientation) : orientation_(orientation) {
    set_focus_mode(FOCUS_ALL);
}

void Slider::set_editable(bool editable) {
    editable_ = editable;
    // on_gui_input ignores events while not editable, so a release would go unseen and the drag
    // would resume once editing is allowed again.
    if (!editable) dragging_ = false;
    queue_redraw();
}

Vec2 Slider::grabber_size() const {
    if (const Ref<Texture> icon = get_icon("grabber")) return icon->get_size();
    const double size = get_constant("grabber_size");
    return {size, size};
}

// Long enough along the track for the grabber alone, and across it for the thicker of grabber and
// track.
Vec2 Slider::get_minimum_size() const {
    const Vec2 grabber = grabber_size();
    const double track = get_constant("track_thickness");
    const double across = std::max(orientation_ == HORIZONTAL ? grabber.y : grabber.x, track);
    const double length = orientation_ == HORIZONTAL ? grabber.x : grabber.y;
    return orientation_ == HORIZONTAL ? Vec2(length, across) : Vec2(across, length);
}

Rect2 Slider::get_grabber_rect() const {
    const Vec2 grabber = grabber_size();
    const Vec2 size = get_size();
    const double ratio = get_as_ratio();
    if (orientation_ == HORIZONTAL) {
        // The grabber travels over the length less its own: 200 wide with a grabber of 20 leaves
        // 180, so a ratio of 0.25 puts it at x 45.
        const double x = std::round((size.x - grabber.x) * ratio);
        return {x, std::floor((size.y - grabber.y) / 2.0), grabber.x, grabber.y};
    }
    // Vertical sliders grow upwards.
    const double y = std::round((size.y - grabber.y) * (1.0 - ratio));
    return {std::floor((size.x - grabber.x) / 2.0), y, grabber.x, grabber.y};
}

// Falls back from the custom step to the range's step, then to a sixteenth of the range: 0 to 100
// without either steps by 6.25, so the keys still work on a range with no step.
double Slider::key_step() const {
    if (custom_step_ > 0.0) return custom_step_;
    if (get_step() > 0.0) return get_step();
    return (get_max() - get_min()) / 16.0;
}

void Slider::set_from_pointer(Vec2 position) {
    const Vec2 grabber = grabber_size();
    const Vec2 size = get_size();
    if (orientation_ == HORIZONTAL) {
        const double room = size.x - grabber.x;
        // Centres the grabber on the pointer: at x 55, with a width of 200 and a grabber of 20,
        // the ratio is (55 - 10) / 180 = 0.25. With no room to travel the value is left alone,
        // which also avoids dividing by zero.
        if (room > 0.0) set_as_ratio((position.x - grabber.x / 2.0) / room);
    } else {
        const double room = size.y - grabber.y;
        if (room > 0.0) set_as_ratio(1.0 - (position.y - grabber.y / 2.0) / room);
    }
}

void Slider::on_gui_input(const Ref<InputEvent>& event) {
    if (!editable_) return;
    const InputEvent& e = *event;
    if (const auto* button = dynamic_cast<const InputEventMouseButton*>(&e)) {
        if (button->button_index == InputEventMouseButton::LEFT) {
            // Press and release both pass through here, so a release ends the drag without moving
            // the value.
            dragging_ = button->pressed;
            if (button->pressed) set_from_pointer(button->position);
            queue_redraw();
            accept_event();
        } else if (scrollable_ && button->pressed &&
                   (button->button_index == InputEventMouseButton::WHEEL_UP ||
                    button->button_index == InputEventMouseButton::WHEEL_DOWN)) {
            const bool up = button->button_index == InputEventMouseButton::WHEEL_UP;
            set_value(get_value() + (up ? key_step() : -key_step()));
            accept_event();
        }
        return;
    }
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&e)) {
        if (dragging_) {
            set_from_pointer(motion->position);
            accept_event();
        }
        return;
    }
    const bool horizontal = orientation_ == HORIZONTAL;
    const char* decrease = horizontal ? "ui_left" : "ui_down";
    const char* increase = horizontal ? "ui_right" : "ui_up";
    if (e.is_action_pressed(decrease)) {
        set_value(get_value() - key_step());
    } else if (e.is_action_pressed(increase)) {
        set_value(get_value() + key_step());
    } else if (e.is_action_pressed("ui_home")) {
        set_value(get_min());
    } else if (e.is_action_pressed("ui_end")) {
        set_value(get_max());
    } else {
        // An event that matches none of the actions returns before accept_event and stays
        // unaccepted.
        return;
    }
    accept_event();
}

void Slider::on_draw() {
    const Vec2 size = get_size();
    const double thickness = get_constant("track_thickness");
    const Rect2 grabber = get_grabber_rect();
    Rect2 track;
    Rect2 filled;
    if (orientation_ == HORIZONTAL) {
        track = {0.0, std::floor((size.y - thickness) / 2.0), size.x, thickness};
        // The filled part ends at the grabber's middle; when vertical it runs from that middle
        // down to the bottom, as the value grows upwards.
        filled = {0.0, track.position.y, grabber.position.x + grabber.size.x / 2.0, thickness};
    } else {
        track = {std::floor((size.x - thickness) / 2.0), 0.0, thickness, size.y};
        const double top = grabber.position.y + grabber.size.y / 2.0;
        filled = {track.position.x, top, thickness, size.y - top};
    }
    draw_style_box(get_stylebox("slider"), track);
    draw_style_box(get_stylebox("grabber_area"), filled);
    if (has_focus()) draw_style_box(get_stylebox("focus"), {{}, size});
    const bool highlighted = dragging_ || is_hovered() || has_focus();
    // Without a highlight icon the plain icon serves for both states; the styles are used only
    // when that is missing too.
    if (const Ref<Texture> icon = get_icon(highlighted ? "grabber_highlight" : "grabber")) {
        draw_texture_rect(icon, grabber);
    } else if (const Ref<Texture> plain = get_icon("grabber")) {
        draw_texture_rect(plain, grabber);
    } else {
        draw_style_box(get_stylebox(highlighted ? "grabber_highlight" : "grabber"), grabber);
    }
}

}  // namespace vn
