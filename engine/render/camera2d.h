#pragma once

#include "engine/render/node2d.h"

namespace vn {

// The view of its viewport: when current, the viewport's centre shows the camera's position,
// magnified by zoom (2 shows everything twice as large). h_offset and v_offset move the view
// from there by a fraction (-1 to 1) of the drag margin on that side, each margin being a
// fraction of half the view's size: h_offset 1 with a right margin of 0.2 moves the view
// right by a tenth of its width.
class Camera2D : public Node2D {
    VN_CLASS(Camera2D, Node2D)

public:
    bool is_current() const;
    // Makes it the camera of its viewport; the one before it stops being current.
    void set_current(bool current);
    void make_current() { set_current(true); }

    double get_h_offset() const { return h_offset_; }
    void set_h_offset(double offset);
    double get_v_offset() const { return v_offset_; }
    void set_v_offset(double offset);
    Vec2 get_zoom() const { return zoom_; }
    void set_zoom(Vec2 zoom);

    enum Side { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };
    double get_drag_margin(Side side) const { return drag_margins_[side]; }
    void set_drag_margin(Side side, double margin);

    // The canvas point shown at the centre of a view of this size.
    Vec2 get_view_centre(Vec2 view_size) const;
    // From canvas to the pixels of a view of this size.
    Transform2D get_view_transform(Vec2 view_size) const;

private:
    friend class Viewport;

    void set_drag_margin_left(double margin) { set_drag_margin(SIDE_LEFT, margin); }
    void set_drag_margin_top(double margin) { set_drag_margin(SIDE_TOP, margin); }
    void set_drag_margin_right(double margin) { set_drag_margin(SIDE_RIGHT, margin); }
    void set_drag_margin_bottom(double margin) { set_drag_margin(SIDE_BOTTOM, margin); }
    double get_drag_margin_left() const { return drag_margins_[SIDE_LEFT]; }
    double get_drag_margin_top() const { return drag_margins_[SIDE_TOP]; }
    double get_drag_margin_right() const { return drag_margins_[SIDE_RIGHT]; }
    double get_drag_margin_bottom() const { return drag_margins_[SIDE_BOTTOM]; }

    bool current_ = false;  // asked to be current; its viewport decides among those asking
    double h_offset_ = 0.0;
    double v_offset_ = 0.0;
    Vec2 zoom_{1.0, 1.0};
    double drag_margins_[4] = {0.2, 0.2, 0.2, 0.2};
};

}  // namespace vn
