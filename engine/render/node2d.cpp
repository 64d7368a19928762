/*
 * Keeps position, rotation in radians and scale as separate values and builds the local transform
 * from them on demand; the setters call canvas_changed() only when the stored value really
 * changes.
 */
#include "engine/render/node2d.h"

#include <numbers>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Node2D) {
    c.property("position", &Node2D::get_position, &Node2D::set_position);
    c.property("rotation", &Node2D::get_rotation, &Node2D::set_rotation);
    c.property("rotation_degrees", &Node2D::get_rotation_degrees, &Node2D::set_rotation_degrees);
    c.property("scale", &Node2D::get_scale, &Node2D::set_scale);
    c.method("get_global_position", &Node2D::get_global_position);
}

void Node2D::set_position(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    canvas_changed();
}

void Node2D::set_rotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    canvas_changed();
}

double Node2D::get_rotation_degrees() const {
    return rotation_ * 180.0 / std::numbers::pi;
}

// Goes through set_rotation(), so the angle has one stored form and the unchanged check applies
// here too: 90 degrees is stored as about 1.5708.
void Node2D::set_rotation_degrees(double degrees) {
    set_rotation(degrees * std::numbers::pi / 180.0);
}

void Node2D::set_scale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    canvas_changed();
}

Transform2D Node2D::get_transform() const {
    return Transform2D::from_parts(position_, rotation_, scale_);
}

}  // namespace vn
