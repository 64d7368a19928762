#pragma once

#include <string>

#include "engine/gui/base_button.h"
#include "engine/gui/sized_font.h"
#include "engine/render/text_layout.h"

namespace vn {

// A button with a text (a key, shown translated) on a style box of its state: "normal",
// "hover", "pressed", "hover_pressed" (else "pressed") or "disabled", with "focus" drawn over
// it while it has the focus. The text takes font_color, font_color_hover, font_color_pressed
// or font_color_disabled. Its minimum size is the text's plus the style's margins.
class Button : public BaseButton {
    VN_CLASS(Button, BaseButton)

public:
    Button();

    const std::string& get_text() const { return text_; }
    void set_text(const std::string& text);
    const std::string& get_shown_text() const { return shown_; }
    HAlign get_text_align() const { return align_; }
    void set_text_align(HAlign align);
    bool is_flat() const { return flat_; }
    void set_flat(bool flat);  // no style box but the focus one

    Vec2 get_minimum_size() const override;

protected:
    void on_draw() override;
    void on_translation_changed() override;
    // The style of the current state.
    Ref<StyleBox> get_state_style() const;
    // The text, laid out in rect.
    void draw_label(const Rect2& rect);

private:
    const TextLayout& laid_out(Vec2 box) const;

    std::string text_;
    std::string shown_;
    HAlign align_ = HAlign::Center;
    bool flat_ = false;
    mutable SizedFont font_;
    mutable TextLayout layout_;
};

}  // namespace vn
