#pragma once

#include "engine/gui/container.h"

namespace vn {

// Lines its children up along one axis, separation pixels apart (the theme constant
// "separation"), each at its minimum size along the line; children that expand share what
// is left by their stretch ratios. Across the line each child fills the box or keeps its
// minimum size as its size flags ask. Without an expanding child, alignment places the
// line at the beginning, the centre or the end.
class BoxContainer : public Container {
    VN_CLASS(BoxContainer, Container)

public:
    enum Alignment : int { ALIGNMENT_BEGIN, ALIGNMENT_CENTER, ALIGNMENT_END };

    explicit BoxContainer(Orientation orientation = VERTICAL) : orientation_(orientation) {}

    Orientation get_orientation() const { return orientation_; }
    Alignment get_alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);
    int get_separation() const { return get_constant("separation"); }
    void set_separation(int pixels) { add_constant_override("separation", pixels); }

    Vec2 get_minimum_size() const override;

protected:
    void layout_children() override;

private:
    Orientation orientation_;
    Alignment alignment_ = ALIGNMENT_BEGIN;
};

}  // namespace vn
