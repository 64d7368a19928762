#pragma once

#include <vector>

#include "engine/core/resource.h"
#include "engine/gui/side.h"
#include "engine/render/canvas_command.h"
#include "engine/render/rect2.h"

namespace vn {

// The look of a control's background (a panel, a button in one of its states): drawing
// that fills a rectangle, and the margins that keep the control's content off its edges.
class StyleBox : public Resource {
    VN_CLASS(StyleBox, Resource)

public:
    // The margin on one side of the content; a negative content margin stands for the
    // style's own margin (its border, for a flat style).
    double get_margin(Side side) const;
    double get_content_margin(Side side) const { return content_margins_[side]; }
    void set_content_margin(Side side, double margin);
    void set_content_margin_all(double margin);

    // Both margins of each axis added up: the least size of a control drawn with it.
    Vec2 get_minimum_size() const;
    // The top-left margin: where the content starts.
    Vec2 get_offset() const { return {get_margin(SIDE_LEFT), get_margin(SIDE_TOP)}; }
    // What is left of rect inside the margins.
    Rect2 get_content_rect(const Rect2& rect) const;

    // The drawing that fills rect, in the same space.
    virtual void build(const Rect2& rect, std::vector<CanvasCommand>& out) const = 0;

protected:
    virtual double get_style_margin(Side) const { return 0.0; }

private:
    double content_margins_[4] = {-1.0, -1.0, -1.0, -1.0};
};

}  // namespace vn
