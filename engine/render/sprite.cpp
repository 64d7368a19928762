/*
 * Shows one texture as a rectangle in the node's own space. The setters store a value that differs
 * and ask for a redraw; on_draw() then issues a single draw of the area from get_rect(), so the
 * drawn and the reported rectangle always agree.
 */
#include "engine/render/sprite.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Sprite) {
    c.property("texture", &Sprite::get_texture, &Sprite::set_texture);
    c.property("centered", &Sprite::is_centered, &Sprite::set_centered);
    c.property("offset", &Sprite::get_offset, &Sprite::set_offset);
    c.property("flip_h", &Sprite::is_flipped_h, &Sprite::set_flip_h);
    c.property("flip_v", &Sprite::is_flipped_v, &Sprite::set_flip_v);
    c.property("region_enabled", &Sprite::is_region_enabled, &Sprite::set_region_enabled);
    c.property("region_rect", &Sprite::get_region_rect, &Sprite::set_region_rect);
}

void Sprite::set_texture(const Ref<Texture>& texture) {
    if (texture == texture_) return;
    texture_ = texture;
    queue_redraw();
}

void Sprite::set_centered(bool centered) {
    if (centered == centered_) return;
    centered_ = centered;
    queue_redraw();
}

void Sprite::set_offset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    queue_redraw();
}

void Sprite::set_flip_h(bool flip) {
    if (flip == flip_h_) return;
    flip_h_ = flip;
    queue_redraw();
}

void Sprite::set_flip_v(bool flip) {
    if (flip == flip_v_) return;
    flip_v_ = flip;
    queue_redraw();
}

void Sprite::set_region_enabled(bool enabled) {
    if (enabled == region_enabled_) return;
    region_enabled_ = enabled;
    queue_redraw();
}

void Sprite::set_region_rect(const Rect2& region) {
    if (region == region_) return;
    region_ = region;
    queue_redraw();
}

// Takes the region's size when the region is on, otherwise the texture's. The offset is added
// after centring: a 100x50 picture with offset (10, 0) has its corner at (-40, -25). Without a
// texture the result is empty, even with a region set.
Rect2 Sprite::get_rect() const {
    if (!texture_) return {};
    const Vec2 size = region_enabled_ ? region_.size : texture_->get_size();
    const Vec2 corner = (centered_ ? size * -0.5 : Vec2()) + offset_;
    return {corner, size};
}

void Sprite::on_draw() {
    if (!texture_) return;
    const uint8_t flip = (flip_h_ ? FLIP_H : 0) | (flip_v_ ? FLIP_V : 0);
    // Renderer::draw_texture() reads an empty region as the whole texture. An enabled region also
    // sizes the rectangle, so its pixels are not stretched here.
    draw_texture_rect_region(texture_, get_rect(), region_enabled_ ? region_ : Rect2(),
                             Color::white(), flip);
}

}  // namespace vn
