#pragma once

#include "engine/render/rect2.h"
#include "engine/render/size2i.h"

namespace vn {

// How a picture of the design size is shown in a window of another size: scaled as large as
// fits with its aspect kept, centred, with bars on two sides where the aspects differ.
class Letterbox {
public:
    Letterbox(Size2i design, Size2i window);

    // Where the picture lands in the window.
    Rect2 get_rect() const { return rect_; }
    double get_scale() const { return scale_; }
    // A window point in design coordinates (outside the picture it lies beyond its edges).
    Vec2 window_to_design(Vec2 window_point) const;
    Vec2 design_to_window(Vec2 design_point) const;

private:
    Rect2 rect_;
    double scale_ = 1.0;
};

}  // namespace vn
