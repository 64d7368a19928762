/*
 * Turns the button's draw mode into one of its pictures and draws it over the control. The picture
 * setters store a reference and queue a redraw; on_draw then asks get_shown_texture for the
 * picture and hands it to draw_stretched, which has TextureStretch::pieces lay it out. The normal
 * picture doubles as the fallback for the other states and as the source of the minimum size.
 */
#include "engine/gui/texture_button.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(TextureButton) {
    c.property("texture_normal", &TextureButton::get_normal_texture,
               &TextureButton::set_normal_texture);
    c.property("texture_hover", &TextureButton::get_hover_texture,
               &TextureButton::set_hover_texture);
    c.property("texture_pressed", &TextureButton::get_pressed_texture,
               &TextureButton::set_pressed_texture);
    c.property("texture_disabled", &TextureButton::get_disabled_texture,
               &TextureButton::set_disabled_texture);
    c.property("texture_focused", &TextureButton::get_focused_texture,
               &TextureButton::set_focused_texture);
    c.property("expand", &TextureButton::is_expanding, &TextureButton::set_expand);
    c.property("stretch_mode", &TextureButton::get_stretch_mode, &TextureButton::set_stretch_mode);
    c.method("get_shown_texture", &TextureButton::get_shown_texture);
}

// The minimum size is taken from this picture alone, so the other picture setters need no size
// update.
void TextureButton::set_normal_texture(const Ref<Texture>& texture) {
    normal_ = texture;
    update_minimum_size();
    queue_redraw();
}

void TextureButton::set_hover_texture(const Ref<Texture>& texture) {
    hover_ = texture;
    queue_redraw();
}

void TextureButton::set_pressed_texture(const Ref<Texture>& texture) {
    pressed_ = texture;
    queue_redraw();
}

void TextureButton::set_disabled_texture(const Ref<Texture>& texture) {
    disabled_ = texture;
    queue_redraw();
}

void TextureButton::set_focused_texture(const Ref<Texture>& texture) {
    focused_ = texture;
    queue_redraw();
}

void TextureButton::set_expand(bool expand) {
    if (expand == expand_) return;
    expand_ = expand;
    update_minimum_size();
}

void TextureButton::set_stretch_mode(TextureStretch::Mode mode) {
    // A value outside the enum's range is dropped and the earlier mode stays.
    if (mode < TextureStretch::STRETCH_SCALE ||
        mode > TextureStretch::STRETCH_KEEP_ASPECT_COVERED) {
        return;
    }
    stretch_mode_ = mode;
    queue_redraw();
}

Ref<Texture> TextureButton::get_shown_texture() const {
    Ref<Texture> texture;
    switch (get_draw_mode()) {
        case DRAW_DISABLED:
            texture = disabled_;
            break;
        case DRAW_PRESSED:
        case DRAW_HOVER_PRESSED:
            texture = pressed_;
            break;
        case DRAW_HOVER:
            texture = hover_;
            break;
        case DRAW_NORMAL:
            break;
    }
    // Normal mode left texture null above, so it ends here like a state whose own picture is
    // unset. The result is null when normal_ is unset too.
    return texture ? texture : normal_;
}

Vec2 TextureButton::get_minimum_size() const {
    return normal_ && !expand_ ? normal_->get_size() : Vec2();
}

void TextureButton::draw_stretched(const Ref<Texture>& texture) {
    // on_draw passes pictures on unchecked, so an unset one ends here.
    if (!texture) return;
    // Without expand the picture keeps its size, whatever the mode.
    const TextureStretch::Mode mode = expand_ ? stretch_mode_ : TextureStretch::STRETCH_KEEP;
    for (const TextureStretch::Piece& piece :
         TextureStretch::pieces(mode, texture->get_size(), get_size())) {
        draw_texture_rect_region(texture, piece.rect, piece.region);
    }
}

void TextureButton::on_draw() {
    draw_stretched(get_shown_texture());
    // Drawn second so that it lies on top, and laid out by its own size rather than that of the
    // picture below.
    if (has_focus()) draw_stretched(focused_);
}

}  // namespace vn
