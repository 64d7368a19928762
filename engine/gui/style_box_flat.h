#pragma once

#include "engine/core/color.h"
#include "engine/core/dictionary.h"
#include "engine/gui/style_box.h"

namespace vn {

// A style of solid colours: a filled centre inside a border of its own width on each side.
// The border is also the default content margin.
class StyleBoxFlat : public StyleBox {
    VN_CLASS(StyleBoxFlat, StyleBox)

public:
    // Built from a map of bg_color, border_color, border_width (all sides, or border_left,
    // border_top, border_right, border_bottom), content_margin (all sides, or
    // content_margin_left and so on) and draw_center. Other keys are ignored.
    static Ref<StyleBoxFlat> from_dictionary(const Dictionary& fields);

    Color get_bg_color() const { return bg_color_; }
    void set_bg_color(Color color) { bg_color_ = color; }
    Color get_border_color() const { return border_color_; }
    void set_border_color(Color color) { border_color_ = color; }
    int get_border_width(Side side) const { return border_widths_[side]; }
    void set_border_width(Side side, int width);
    void set_border_width_all(int width);
    bool is_center_drawn() const { return draw_center_; }
    void set_draw_center(bool draw) { draw_center_ = draw; }

    void build(const Rect2& rect, std::vector<CanvasCommand>& out) const override;

protected:
    double get_style_margin(Side side) const override { return border_widths_[side]; }

private:
    Color bg_color_{0.6f, 0.6f, 0.6f, 1.0f};
    Color border_color_{0.8f, 0.8f, 0.8f, 1.0f};
    int border_widths_[4] = {0, 0, 0, 0};
    bool draw_center_ = true;
};

}  // namespace vn
