/*
 * Draws one picture through the pieces that TextureStretch::pieces works out for the control's
 * current size. Setters store their value and ask for a redraw, a new minimum size or both;
 * on_draw and get_minimum_size then read the stored fields. The stretch mode applies whether or
 * not expand is set, since expand decides only the minimum size here.
 */
#include "engine/gui/texture_rect.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(TextureRect) {
    c.property("texture", &TextureRect::get_texture, &TextureRect::set_texture);
    c.property("stretch_mode", &TextureRect::get_stretch_mode, &TextureRect::set_stretch_mode);
    c.property("expand", &TextureRect::is_expanding, &TextureRect::set_expand);
    c.property("flip_h", &TextureRect::is_flipped_h, &TextureRect::set_flip_h);
    c.property("flip_v", &TextureRect::is_flipped_v, &TextureRect::set_flip_v);
}

TextureRect::TextureRect() {
    set_mouse_filter(MOUSE_FILTER_PASS);
}

void TextureRect::set_texture(const Ref<Texture>& texture) {
    if (texture == texture_) return;
    texture_ = texture;
    update_minimum_size();
    queue_redraw();
}

void TextureRect::set_stretch_mode(TextureStretch::Mode mode) {
    // Unknown mode values leave the old mode in place.
    if (mode < TextureStretch::STRETCH_SCALE ||
        mode > TextureStretch::STRETCH_KEEP_ASPECT_COVERED) {
        return;
    }
    stretch_mode_ = mode;
    queue_redraw();
}

void TextureRect::set_expand(bool expand) {
    if (expand == expand_) return;
    expand_ = expand;
    update_minimum_size();
}

void TextureRect::set_flip_h(bool flip) {
    flip_h_ = flip;
    queue_redraw();
}

void TextureRect::set_flip_v(bool flip) {
    flip_v_ = flip;
    queue_redraw();
}

Vec2 TextureRect::get_minimum_size() const {
    return texture_ && !expand_ ? texture_->get_size() : Vec2();
}

void TextureRect::on_draw() {
    if (!texture_) return;
    // Worked out once and passed with every piece, so the layout of the pieces is the same with or
    // without mirroring.
    const uint8_t flip = (flip_h_ ? FLIP_H : 0) | (flip_v_ ? FLIP_V : 0);
    for (const TextureStretch::Piece& piece :
         TextureStretch::pieces(stretch_mode_, texture_->get_size(), get_size())) {
        draw_texture_rect_region(texture_, piece.rect, piece.region, Color::white(), flip);
    }
}

}  // namespace vn
