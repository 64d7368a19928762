#pragma once

#include "engine/render/node2d.h"
#include "engine/render/texture.h"

namespace vn {

// Shows a texture, or a region of it, centred on its position unless centred is off.
class Sprite : public Node2D {
    VN_CLASS(Sprite, Node2D)

public:
    Ref<Texture> get_texture() const { return texture_; }
    void set_texture(const Ref<Texture>& texture);
    bool is_centered() const { return centered_; }
    void set_centered(bool centered);
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset);
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip);
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool flip);
    bool is_region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool enabled);
    Rect2 get_region_rect() const { return region_; }
    void set_region_rect(const Rect2& region);

    // The rectangle it covers, in its own space.
    Rect2 get_rect() const;

protected:
    void on_draw() override;

private:
    Ref<Texture> texture_;
    bool centered_ = true;
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_enabled_ = false;
    Vec2 offset_;
    Rect2 region_;
};

}  // namespace vn
