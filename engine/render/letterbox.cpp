/*
 * Fits a design-sized picture into a window once, at construction, then converts points between
 * the two spaces with the stored scale and offset.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

namespace vn {

Letterbox::Letterbox(Size2i design, Size2i window) {
    // The scale stays 1.0 here, so window_to_design() never divides by zero.
    if (design.is_empty() || window.is_empty()) return;
    // A 1920x1080 design in a 1280x800 window: min(0.667, 0.741) gives 1280x720 at y 40.
    scale_ = std::min(double(window.width) / design.width, double(window.height) / design.height);
    const Vec2 size(design.width * scale_, design.height * scale_);
    rect_ = {(Vec2(window.width, window.height) - size) * 0.5, size};
}

Vec2 Letterbox::window_to_design(Vec2 window_point) const {
    return (window_point - rect_.position) / scale_;
}

Vec2 Letterbox::design_to_window(Vec2 design_point) const {
    return design_point * scale_ + rect_.position;
}

}  // namespace vn
