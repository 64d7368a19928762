#pragma once

#include "engine/gui/range.h"

namespace vn {

// A range the player sets: a track ("slider" style, its filled part "grabber_area") with a
// grabber (the icon "grabber", or else the style "grabber" of grabber_size pixels). A press
// on the track moves the grabber there and drags it; ui_left and ui_right (ui_down and ui_up
// when vertical) step the value, ui_home and ui_end go to the ends, the wheel steps it when
// scrollable. Takes the focus by keyboard and pointer.
class Slider : public Range {
    VN_CLASS(Slider, Range)

public:
    explicit Slider(Orientation orientation = HORIZONTAL);

    Orientation get_orientation() const { return orientation_; }
    // The step of the keys and the wheel; the range's own step when not above zero.
    double get_custom_step() const { return custom_step_; }
    void set_custom_step(double step) { custom_step_ = step; }
    bool is_scrollable() const { return scrollable_; }
    void set_scrollable(bool scrollable) { scrollable_ = scrollable; }
    bool is_editable() const { return editable_; }
    void set_editable(bool editable);
    Rect2 get_grabber_rect() const;

    Vec2 get_minimum_size() const override;

protected:
    void on_gui_input(const Ref<InputEvent>& event) override;
    void on_draw() override;

private:
    Vec2 grabber_size() const;
    double key_step() const;
    void set_from_pointer(Vec2 position);

    Orientation orientation_;
    double custom_step_ = -1.0;
    bool scrollable_ = true;
    bool editable_ = true;
    bool dragging_ = false;
};

}  // namespace vn
