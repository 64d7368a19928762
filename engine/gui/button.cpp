/*
 * Draws a translated text over the style box of the button's state. text_ keeps the key and shown_
 * its translation, which is what gets measured and drawn. Both uses go through laid_out, which
 * refills the one cached layout_, while get_draw_mode chooses the style and the text colour.
 */
#include "engine/gui/button.h"

#include <algorithm>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Button) {
    c.property("text", &Button::get_text, &Button::set_text);
    c.property("align", &Button::get_text_align, &Button::set_text_align);
    c.property("flat", &Button::is_flat, &Button::set_flat);
    c.method("get_shown_text", &Button::get_shown_text);
}

Button::Button() {
    watch_translations();
}

void Button::set_text(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    shown_ = tr(text_);
    update_minimum_size();
    queue_redraw();
}

void Button::on_translation_changed() {
    std::string shown = tr(text_);
    // A change of language that leaves this text the same costs no new size or redraw.
    if (shown == shown_) return;
    shown_ = std::move(shown);
    update_minimum_size();
    queue_redraw();
}

void Button::set_text_align(HAlign align) {
    align_ = align;
    queue_redraw();
}

void Button::set_flat(bool flat) {
    flat_ = flat;
    queue_redraw();
}

// Callable from const methods because font_ and layout_ are mutable. The result refers to the
// shared layout_, so the next call changes it; use it before then.
const TextLayout& Button::laid_out(Vec2 box) const {
    const Ref<Font> font = font_.get(*this);
    if (layout_.get_font() != font) layout_.set_font(font);
    layout_.set_text(shown_);
    layout_.set_box_size(box);
    layout_.set_align(align_, VAlign::Center);
    return layout_;
}

Ref<StyleBox> Button::get_state_style() const {
    switch (get_draw_mode()) {
        case DRAW_PRESSED:
            return get_stylebox("pressed");
        case DRAW_HOVER:
            return get_stylebox("hover");
        case DRAW_DISABLED:
            return get_stylebox("disabled");
        case DRAW_HOVER_PRESSED: {
            const Ref<StyleBox> style = get_stylebox("hover_pressed");
            // "hover_pressed" is optional in a theme; without it a hovered, pressed button looks
            // like a pressed one.
            return style ? style : get_stylebox("pressed");
        }
        case DRAW_NORMAL:
            break;
    }
    return get_stylebox("normal");
}

Vec2 Button::get_minimum_size() const {
    Vec2 size;
    if (!shown_.empty()) {
        const TextLayout& layout = laid_out(Vec2());
        // Without a font the text adds nothing, and only the style's margins count.
        if (layout.get_font()) size = layout.get_size();
    }
    // Measured with "normal" whatever the state, so hovering or pressing does not change the
    // minimum size.
    if (const Ref<StyleBox> style = get_stylebox("normal")) size += style->get_minimum_size();
    return size;
}

void Button::draw_label(const Rect2& rect) {
    if (shown_.empty()) return;
    const TextLayout& layout = laid_out(rect.size);
    if (!layout.get_font()) return;
    const char* color = "font_color";
    switch (get_draw_mode()) {
        case DRAW_PRESSED:
        case DRAW_HOVER_PRESSED:
            color = "font_color_pressed";
            break;
        case DRAW_HOVER:
            color = "font_color_hover";
            break;
        case DRAW_DISABLED:
            color = "font_color_disabled";
            break;
        case DRAW_NORMAL:
            break;
    }
    draw_text(layout, rect.position, get_color(color), get_color("font_outline_color"));
}

void Button::on_draw() {
    const Rect2 whole({}, get_size());
    const Ref<StyleBox> style = get_state_style();
    if (!flat_) draw_style_box(style, whole);
    // A flat button still takes its content rectangle from the style it does not draw, so the text
    // stays where it would be otherwise.
    draw_label(style ? style->get_content_rect(whole) : whole);
    if (has_focus()) draw_style_box(get_stylebox("focus"), whole);
}

}  // namespace vn
