/*
 * Works out which part of the canvas a view shows, from the camera's global position, zoom,
 * offsets and drag margins. The setters store a value and report a canvas change only when it
 * differs from the old one. Which camera is in use is held by the viewport, while the camera's own
 * flag records what was asked of it.
 */
#include "engine/render/camera2d.h"

#include "engine/core/class_builder.h"
#include "engine/render/viewport.h"

namespace vn {

VN_CLASS_TABLE(Camera2D) {
    c.property("current", &Camera2D::is_current, &Camera2D::set_current);
    c.property("h_offset", &Camera2D::get_h_offset, &Camera2D::set_h_offset);
    c.property("v_offset", &Camera2D::get_v_offset, &Camera2D::set_v_offset);
    c.property("zoom", &Camera2D::get_zoom, &Camera2D::set_zoom);
    // A property needs a getter without arguments, so each side has its own pair of accessors in
    // place of the one that takes a Side.
    c.property("drag_margin_left", &Camera2D::get_drag_margin_left,
               &Camera2D::set_drag_margin_left);
    c.property("drag_margin_top", &Camera2D::get_drag_margin_top, &Camera2D::set_drag_margin_top);
    c.property("drag_margin_right", &Camera2D::get_drag_margin_right,
               &Camera2D::set_drag_margin_right);
    c.property("drag_margin_bottom", &Camera2D::get_drag_margin_bottom,
               &Camera2D::set_drag_margin_bottom);
    c.method("make_current", &Camera2D::make_current);
}

bool Camera2D::is_current() const {
    // Outside the tree there is no viewport to ask, so the request stands in. Inside, a camera
    // that asked can still give false when another one took its place.
    if (!is_inside_tree()) return current_;
    const Viewport* viewport = get_viewport();
    return viewport && viewport->get_camera() == this;
}

void Camera2D::set_current(bool current) {
    current_ = current;
    Viewport* viewport = is_inside_tree() ? get_viewport() : nullptr;
    if (!viewport) return;
    if (current) {
        // The viewport holds one camera, so setting this one replaces the one before.
        viewport->set_camera(this);
    } else if (viewport->get_camera() == this) {
        // Only the camera in use may clear the slot; otherwise switching off an idle camera would
        // drop the active one.
        viewport->set_camera(nullptr);
    }
}

void Camera2D::set_h_offset(double offset) {
    if (offset == h_offset_) return;
    h_offset_ = offset;
    canvas_changed();
}

void Camera2D::set_v_offset(double offset) {
    if (offset == v_offset_) return;
    v_offset_ = offset;
    canvas_changed();
}

void Camera2D::set_zoom(Vec2 zoom) {
    // A zoom of zero on either axis is ignored and the old one kept, as get_view_centre() divides
    // by both.
    if (zoom == zoom_ || zoom.x == 0.0 || zoom.y == 0.0) return;
    zoom_ = zoom;
    canvas_changed();
}

void Camera2D::set_drag_margin(Side side, double margin) {
    if (margin == drag_margins_[side]) return;
    drag_margins_[side] = margin;
    canvas_changed();
}

Vec2 Camera2D::get_view_centre(Vec2 view_size) const {
    // Half the view in canvas units: a view 1000 wide at zoom 2 has a half of 250. With h_offset 1
    // and a margin of 0.2 the centre moves 50 to the right.
    const Vec2 half_view(view_size.x * 0.5 / zoom_.x, view_size.y * 0.5 / zoom_.y);
    const double margin_x = drag_margins_[h_offset_ < 0.0 ? SIDE_LEFT : SIDE_RIGHT];
    const double margin_y = drag_margins_[v_offset_ < 0.0 ? SIDE_TOP : SIDE_BOTTOM];
    const Vec2 shift(half_view.x * margin_x * h_offset_, half_view.y * margin_y * v_offset_);
    return get_global_position() + shift;
}

Transform2D Camera2D::get_view_transform(Vec2 view_size) const {
    const Vec2 centre = get_view_centre(view_size);
    const Transform2D zoom({zoom_.x, 0.0}, {0.0, zoom_.y}, {});
    // Applied from right to left: the centre goes to the origin, is scaled, then moves to the
    // middle of the view. With centre (100, 50), zoom 2 and a view of 800 by 600, the point (110,
    // 50) becomes (10, 0), (20, 0) and then (420, 300).
    return Transform2D::translation(view_size * 0.5) * zoom * Transform2D::translation(-centre);
}

}  // namespace vn
