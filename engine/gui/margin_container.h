#pragma once

#include "engine/gui/container.h"

namespace vn {

// Fits every child in its rectangle less a margin on each side: the theme constants
// margin_left, margin_top, margin_right and margin_bottom.
class MarginContainer : public Container {
    VN_CLASS(MarginContainer, Container)

public:
    int get_margin(Side side) const;
    void set_margin(Side side, int pixels);

    Vec2 get_minimum_size() const override;

protected:
    void layout_children() override;

private:
    template <Side S>
    int margin_at() const {
        return get_margin(S);
    }
    template <Side S>
    void set_margin_at(int pixels) {
        set_margin(S, pixels);
    }
};

}  // namespace vn
