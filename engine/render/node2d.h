#pragma once

#include "engine/render/canvas_item.h"

namespace vn {

// A canvas item placed by a position, a rotation and a scale relative to its parent.
class Node2D : public CanvasItem {
    VN_CLASS(Node2D, CanvasItem)

public:
    Vec2 get_position() const { return position_; }
    void set_position(Vec2 position);
    double get_rotation() const { return rotation_; }  // radians, clockwise on screen
    void set_rotation(double radians);
    double get_rotation_degrees() const;
    void set_rotation_degrees(double degrees);
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 scale);

    Vec2 get_global_position() const { return get_global_transform().origin; }
    Transform2D get_transform() const override;

private:
    Vec2 position_;
    double rotation_ = 0.0;
    Vec2 scale_{1.0, 1.0};
};

}  // namespace vn
