#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/rect2.h"

namespace vn {

enum class HAlign : uint8_t { Left = 0, Center = 1, Right = 2 };
enum class VAlign : uint8_t { Top = 0, Center = 1, Bottom = 2 };

// One picture of a laid-out text: a line, or its outline, or the revealed part of either.
struct TextRun {
    Ref<Texture> texture;
    Rect2 rect;    // relative to the layout's top-left corner
    Rect2 region;  // the part of the texture shown
    bool is_outline = false;
};

// Text broken into lines and placed in a box: lines end at '\n' and, with wrap on, at the
// spaces that keep each line within the box's width (a word wider than the box is broken
// between letters). Lines are aligned in the box, or in the text's own bounds along a side
// where the box has no size.
//
// The text is laid out once; showing only its first N characters reveals them in place
// without moving the rest. Characters are counted without whitespace, so a reveal spends no
// time on spaces.
class TextLayout {
public:
    void set_font(const Ref<Font>& font);
    void set_text(std::string text);
    void set_box_size(Vec2 size);
    void set_wrap(bool wrap);
    void set_align(HAlign horizontal, VAlign vertical);
    void set_line_spacing(int extra_pixels);

    const Ref<Font>& get_font() const { return font_; }
    const std::string& get_text() const { return text_; }
    // The bounds of the text itself.
    Vec2 get_size() const;
    int get_line_count() const;
    int get_character_count() const;
    // What to draw for the first visible_characters characters (all when negative):
    // every outline first, then every fill.
    std::vector<TextRun> get_runs(int visible_characters = -1) const;

private:
    struct Line {
        std::string text;
        Vec2 position;
        double width = 0.0;
        std::vector<double> reveal_ends;  // x at which each counted character ends
    };

    void layout() const;
    void break_paragraph(std::string_view paragraph) const;
    void add_line(std::string_view text) const;

    Ref<Font> font_;
    std::string text_;
    Vec2 box_size_;
    bool wrap_ = false;
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Top;
    int line_spacing_ = 0;

    mutable bool stale_ = true;
    mutable uint64_t font_generation_ = 0;
    mutable std::vector<Line> lines_;
    mutable Vec2 size_;
    mutable int character_count_ = 0;
};

}  // namespace vn
