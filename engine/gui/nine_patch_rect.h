#pragma once

#include "engine/gui/control.h"
#include "engine/render/texture.h"

namespace vn {

// Shows a picture (or its region_rect) as a frame: the corners at their size, the edges
// stretched along, the centre stretched both ways (left out unless draw_center). The patch
// margins say how far in from each side the corners reach; they make the minimum size.
class NinePatchRect : public Control {
    VN_CLASS(NinePatchRect, Control)

public:
    NinePatchRect();

    Ref<Texture> get_texture() const { return texture_; }
    void set_texture(const Ref<Texture>& texture);
    int get_patch_margin(Side side) const { return margins_[side]; }
    void set_patch_margin(Side side, int pixels);
    Rect2 get_region_rect() const { return region_; }
    void set_region_rect(const Rect2& region);
    bool is_center_drawn() const { return draw_center_; }
    void set_draw_center(bool draw);

    Vec2 get_minimum_size() const override;

protected:
    void on_draw() override;

private:
    template <Side S>
    int margin_at() const {
        return margins_[S];
    }
    template <Side S>
    void set_margin_at(int pixels) {
        set_patch_margin(S, pixels);
    }

    Ref<Texture> texture_;
    int margins_[4] = {0, 0, 0, 0};
    Rect2 region_;  // empty: the whole picture
    bool draw_center_ = true;
};

}  // namespace vn
