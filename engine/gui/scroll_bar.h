#pragma once

#include "engine/gui/range.h"

namespace vn {

// A bar for scrolling: a track with a grabber whose length shows page against the range.
// Dragging the grabber moves the value, a click on the track moves it by a page, the wheel
// by a step. Styles: "scroll" and "scroll_focus" for the track, "grabber",
// "grabber_highlight" (under the pointer) and "grabber_pressed" (dragged) for the grabber;
// constants "thickness" and "grabber_min_length".
class ScrollBar : public Range {
    VN_CLASS(ScrollBar, Range)

public:
    explicit ScrollBar(Orientation orientation = VERTICAL);

    Orientation get_orientation() const { return orientation_; }
    // The step of the wheel; the range's own step when not above zero.
    double get_custom_step() const { return custom_step_; }
    void set_custom_step(double step) { custom_step_ = step; }
    // The grabber's rectangle in the bar.
    Rect2 get_grabber_rect() const;

    Vec2 get_minimum_size() const override;

protected:
    void on_gui_input(const Ref<InputEvent>& event) override;
    void on_draw() override;

private:
    double along(Vec2 v) const { return orientation_ == HORIZONTAL ? v.x : v.y; }
    Rect2 get_track_rect() const;
    void drag_to(double pointer);

    Orientation orientation_;
    double custom_step_ = -1.0;
    bool dragging_ = false;
    bool over_grabber_ = false;
    double drag_grab_offset_ = 0.0;  // from the grabber's start to the pointer
};

}  // namespace vn
