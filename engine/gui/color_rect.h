#pragma once

#include "engine/gui/control.h"

namespace vn {

// Fills its rectangle with one colour.
class ColorRect : public Control {
    VN_CLASS(ColorRect, Control)

public:
    Color get_color() const { return color_; }
    void set_color(Color color);

protected:
    void on_draw() override;

private:
    Color color_ = Color::white();
};

}  // namespace vn
