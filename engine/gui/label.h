#pragma once

#include <string>

#include "engine/gui/control.h"
#include "engine/gui/sized_font.h"
#include "engine/render/text_layout.h"

namespace vn {

// Shows a text: its text is a key, shown as its translation in the current locale (again
// whenever the locale changes). The text is laid out in the rectangle (less the "normal"
// style's margins) with the font "font" (see SizedFont for its size and outline), its fill
// in font_color and its outline in font_outline_color, aligned and, with autowrap, broken
// into lines that fit the width.
//
// Only the first visible_characters characters show (all of them when negative), revealed
// in place: the layout does not change as more show. Characters are counted without
// whitespace; percent_visible is the same as a fraction of them.
class Label : public Control {
    VN_CLASS(Label, Control)

public:
    Label();

    const std::string& get_text() const { return text_; }
    virtual void set_text(const std::string& text);
    // The translation that is shown.
    const std::string& get_shown_text() const { return shown_; }

    HAlign get_horizontal_alignment() const { return h_align_; }
    void set_horizontal_alignment(HAlign align);
    VAlign get_vertical_alignment() const { return v_align_; }
    void set_vertical_alignment(VAlign align);
    bool has_autowrap() const { return autowrap_; }
    void set_autowrap(bool autowrap);

    int get_visible_characters() const { return visible_characters_; }
    void set_visible_characters(int count);
    double get_percent_visible() const { return percent_visible_; }
    void set_percent_visible(double fraction);
    int get_total_character_count() const;
    int get_line_count() const;

    // Shorthands for the label's own theme overrides; the sizes read back are the drawn
    // font's.
    int get_font_size() const;
    void set_font_size(int size) { add_constant_override("font_size", size); }
    int get_outline_size() const;
    void set_outline_size(int size) { add_constant_override("outline_size", size); }
    Color get_font_color() const { return get_color("font_color"); }
    void set_font_color(Color color) { add_color_override("font_color", color); }
    Color get_outline_color() const { return get_color("font_outline_color"); }
    void set_outline_color(Color color) { add_color_override("font_outline_color", color); }
    // The font drawn with: the theme font at the label's size and outline.
    Ref<Font> get_drawn_font() const;

    Vec2 get_minimum_size() const override;

protected:
    void on_draw() override;
    void on_resized() override;
    void on_translation_changed() override;

private:
    const TextLayout& laid_out() const;
    void text_changed();

    std::string text_;
    std::string shown_;
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Top;
    bool autowrap_ = false;
    int visible_characters_ = -1;
    double percent_visible_ = 1.0;
    mutable SizedFont font_;
    mutable TextLayout layout_;
};

}  // namespace vn
