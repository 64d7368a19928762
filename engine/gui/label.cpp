/*
 * Keeps a key text and its translation, and measures and draws the translation through one shared
 * layout. laid_out() brings that layout up to date with the font, style margins, size, wrapping
 * and alignment at every use, so the setters only ask for a redraw, plus a new minimum size where
 * the measure can change. The number of revealed characters stays out of the layout and is applied
 * when drawing.
 */
#include "engine/gui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Label) {
    c.property("text", &Label::get_text, &Label::set_text);
    c.property("horizontal_alignment", &Label::get_horizontal_alignment,
               &Label::set_horizontal_alignment);
    c.property("vertical_alignment", &Label::get_vertical_alignment,
               &Label::set_vertical_alignment);
    c.property("autowrap", &Label::has_autowrap, &Label::set_autowrap);
    c.property("visible_characters", &Label::get_visible_characters,
               &Label::set_visible_characters);
    c.property("percent_visible", &Label::get_percent_visible, &Label::set_percent_visible);
    c.property("font_size", &Label::get_font_size, &Label::set_font_size);
    c.property("outline_size", &Label::get_outline_size, &Label::set_outline_size);
    c.property("font_color", &Label::get_font_color, &Label::set_font_color);
    c.property("font_outline_color", &Label::get_outline_color, &Label::set_outline_color);
    c.method("get_shown_text", &Label::get_shown_text);
    c.method("get_total_character_count", &Label::get_total_character_count);
    c.method("get_line_count", &Label::get_line_count);
}

Label::Label() {
    set_mouse_filter(MOUSE_FILTER_IGNORE);
    watch_translations();
}

void Label::set_text(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    shown_ = tr(text_);
    text_changed();
}

// Compares translations, not keys, so a locale that gives the same words causes no new minimum
// size or redraw.
void Label::on_translation_changed() {
    std::string shown = tr(text_);
    if (shown == shown_) return;
    shown_ = std::move(shown);
    text_changed();
}

void Label::text_changed() {
    update_minimum_size();
    queue_redraw();
}

void Label::set_horizontal_alignment(HAlign align) {
    h_align_ = align;
    queue_redraw();
}

void Label::set_vertical_alignment(VAlign align) {
    v_align_ = align;
    queue_redraw();
}

void Label::set_autowrap(bool autowrap) {
    if (autowrap == autowrap_) return;
    autowrap_ = autowrap;
    text_changed();
}

// Keeps the fraction in step with the count: 5 of 20 characters give 0.25. Counts below -1 become
// -1, and a text without characters reads as 1.0 instead of dividing by zero.
void Label::set_visible_characters(int count) {
    visible_characters_ = std::max(-1, count);
    const int total = get_total_character_count();
    percent_visible_ = visible_characters_ < 0 || total == 0
                           ? 1.0
                           : std::min(1.0, double(visible_characters_) / total);
    queue_redraw();
}

void Label::set_percent_visible(double fraction) {
    if (!(fraction < 1.0)) {  // 1 and above, and NaN, show everything
        visible_characters_ = -1;
        percent_visible_ = 1.0;
    } else {
        percent_visible_ = std::max(0.0, fraction);
        // Rounds down, so a character shows only once the fraction has fully reached it: 10
        // characters at 0.35 give 3.
        visible_characters_ = int(std::floor(get_total_character_count() * percent_visible_));
    }
    queue_redraw();
}

Ref<Font> Label::get_drawn_font() const {
    return font_.get(*this);
}

int Label::get_font_size() const {
    const Ref<Font> font = get_drawn_font();
    return font ? font->get_size() : 0;
}

int Label::get_outline_size() const {
    const Ref<Font> font = get_drawn_font();
    return font ? font->get_outline_size() : 0;
}

// The reference is to the label's own layout, which the next call updates in place, so it should
// not be kept across changes to the label.
const TextLayout& Label::laid_out() const {
    const Ref<Font> font = get_drawn_font();
    if (layout_.get_font() != font) layout_.set_font(font);
    layout_.set_text(shown_);
    const Ref<StyleBox> style = get_stylebox("normal");
    const Vec2 box = style ? style->get_content_rect({{}, get_size()}).size : get_size();
    layout_.set_box_size(box);
    layout_.set_wrap(autowrap_);
    layout_.set_align(h_align_, v_align_);
    return layout_;
}

int Label::get_total_character_count() const {
    return laid_out().get_character_count();
}

int Label::get_line_count() const {
    return laid_out().get_line_count();
}

Vec2 Label::get_minimum_size() const {
    const TextLayout& layout = laid_out();
    Vec2 size = layout.get_font() ? layout.get_size() : Vec2();
    // A wrapped text takes any width: its height follows the width it gets.
    if (autowrap_) size.x = 0.0;
    // Added after the width was dropped, so a wrapped label still asks for the width of its
    // margins.
    if (const Ref<StyleBox> style = get_stylebox("normal")) size += style->get_minimum_size();
    return size;
}

void Label::on_resized() {
    if (autowrap_) update_minimum_size();
}

void Label::on_draw() {
    const Ref<StyleBox> style = get_stylebox("normal");
    // Drawn first so that the text lands on top; without a font the style box still shows.
    draw_style_box(style, {{}, get_size()});
    const TextLayout& layout = laid_out();
    if (!layout.get_font()) return;
    draw_text(layout, style ? style->get_offset() : Vec2(), get_color("font_color"),
              get_color("font_outline_color"), visible_characters_);
}

}  // namespace vn
