#pragma once

#include "engine/gui/button.h"

namespace vn {

// A toggle button with a box after its text that shows its state: the style "check_box",
// filled with "check_mark" while pressed, check_size pixels square.
class CheckButton : public Button {
    VN_CLASS(CheckButton, Button)

public:
    CheckButton();

    Vec2 get_minimum_size() const override;

protected:
    void on_draw() override;

private:
    Rect2 get_box_rect() const;
};

}  // namespace vn
