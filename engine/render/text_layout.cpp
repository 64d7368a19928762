/*
 * Turns a text, a font and a box into placed lines, and those into textured rectangles to draw.
 * The setters only store values and mark the result stale; the getters first call layout(), which
 * rebuilds when needed. It splits the text at newlines, break_paragraph() wraps each part, and
 * add_line() measures and stores the lines, which are then aligned in the box. get_runs() finally
 * has the font render the lines that show, cut to the number of revealed characters.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vn {

namespace {

struct Character {
    char32_t code;
    size_t begin;  // byte offsets in the text
    size_t end;
};

// The characters of UTF-8 text; a byte that starts no valid sequence stands for U+FFFD.
std::vector<Character> decode(std::string_view text) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length; a stray continuation byte gives 0. For
        // the bytes C3 A9 the length is 2, the lead keeps 3, and 3 * 64 + 0x29 makes U+00E9.
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        for (size_t k = 1; k < length; ++k) {
            // Past the end a 0 is used, which fails the test below, so a cut-off sequence is
            // treated as invalid.
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((next & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (length == 0) {
            characters.push_back({U'\uFFFD', i, i + 1});
            // Skips just one byte, so a valid character right after the bad byte is still read.
            ++i;
            continue;
        }
        characters.push_back({code, i, i + length});
        i += length;
    }
    return characters;
}

// The places where a line may break. A no-break space is not among them, and newlines are already
// split off by layout().
bool is_space(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r';
}

// Looking at single bytes is enough, as the bytes of longer UTF-8 sequences are all 0x80 or above
// and match no space.
std::string_view trim_trailing_spaces(std::string_view text) {
    while (!text.empty() && is_space(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

void TextLayout::set_font(const Ref<Font>& font) {
    font_ = font;
    stale_ = true;
}

void TextLayout::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    stale_ = true;
}

void TextLayout::set_box_size(Vec2 size) {
    if (size == box_size_) return;
    box_size_ = size;
    stale_ = true;
}

void TextLayout::set_wrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    stale_ = true;
}

void TextLayout::set_align(HAlign horizontal, VAlign vertical) {
    if (horizontal == h_align_ && vertical == v_align_) return;
    h_align_ = horizontal;
    v_align_ = vertical;
    stale_ = true;
}

void TextLayout::set_line_spacing(int extra_pixels) {
    if (extra_pixels == line_spacing_) return;
    line_spacing_ = extra_pixels;
    stale_ = true;
}

Vec2 TextLayout::get_size() const {
    layout();
    return size_;
}

int TextLayout::get_line_count() const {
    layout();
    return int(lines_.size());
}

int TextLayout::get_character_count() const {
    layout();
    return character_count_;
}

void TextLayout::layout() const {
    // The generation is compared as well, because a font can change without any setter being
    // called here.
    if (!stale_ && (!font_ || font_->get_generation() == font_generation_)) return;
    stale_ = false;
    lines_.clear();
    size_ = {};
    character_count_ = 0;
    if (!font_) return;
    font_generation_ = font_->get_generation();

    // 1. Break the text into lines.
    std::string_view rest = text_;
    // Runs at least once, so an empty text still makes one empty line, and "a\n" makes two.
    while (true) {
        const size_t newline = rest.find('\n');
        break_paragraph(rest.substr(0, newline));
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }

    // 2. Measure the block and place each line in the box.
    const double step = font_->get_line_skip() + line_spacing_;
    double width = 0.0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    // The last line counts with the font's height instead of a full step: 3 lines with step 24 and
    // height 18 take 2 * 24 + 18 = 66.
    const double height = (double(lines_.size()) - 1.0) * step + font_->get_height();
    size_ = {width, height};
    // A box without a size in one direction takes the block's own, so lines are still aligned
    // against the widest one.
    const double box_width = box_size_.x > 0.0 ? box_size_.x : width;
    const double box_height = box_size_.y > 0.0 ? box_size_.y : height;
    // Rounding down keeps centred text on whole pixels. Text taller than the box gets a negative
    // top and sticks out on both sides.
    const double top = v_align_ == VAlign::Top      ? 0.0
                       : v_align_ == VAlign::Center ? std::floor((box_height - height) / 2.0)
                                                    : box_height - height;
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        const double left = h_align_ == HAlign::Left ? 0.0
                            : h_align_ == HAlign::Center
                                ? std::floor((box_width - line.width) / 2.0)
                                : box_width - line.width;
        line.position = {left, top + double(i) * step};
    }
}

// Fills lines greedily. With 10 pixels per character and a box of 40, "ab cd" overflows at d, goes
// back to the space and becomes "ab" and "cd".
void TextLayout::break_paragraph(std::string_view paragraph) const {
    if (!wrap_ || box_size_.x <= 0.0) {
        add_line(paragraph);
        return;
    }
    const std::vector<Character> characters = decode(paragraph);
    const size_t count = characters.size();
    // The index one past the last character maps to the end of the paragraph, so the final slice
    // needs no special case.
    const auto byte_at = [&](size_t index) {
        return index < count ? characters[index].begin : paragraph.size();
    };
    size_t first = 0;
    // The body runs before the test, so an empty paragraph still gives its blank line.
    do {
        // Take characters while they fit; spaces may hang past the edge.
        double x = 0.0;
        char32_t previous = 0;
        size_t last_space = std::string_view::npos;
        size_t i = first;
        for (; i < count; ++i) {
            const char32_t code = characters[i].code;
            const double advance =
                (previous ? font_->get_kerning(previous, code) : 0) + font_->get_advance(code);
            if (is_space(code)) {
                last_space = i;
            } else if (x + advance > box_size_.x && i > first) {
                break;
            }
            x += advance;
            previous = code;
        }
        // Break at the last space, or inside a word that alone is too wide.
        size_t end = i;
        size_t next = i;
        // Either choice leaves next beyond first, because the loop above takes at least one
        // character even in a box narrower than that. Without this the outer loop would not end.
        if (i < count && last_space != std::string_view::npos && last_space > first) {
            end = next = last_space;
        }
        add_line(paragraph.substr(byte_at(first), byte_at(end) - byte_at(first)));
        first = next;
        if (i < count) {
            while (first < count && is_space(characters[first].code)) ++first;
        }
    } while (first < count);
}

void TextLayout::add_line(std::string_view text) const {
    Line line;
    // Trimmed before measuring, so that spaces hanging at the end do not shift centred or
    // right-aligned lines.
    line.text = std::string(trim_trailing_spaces(text));
    double x = 0.0;
    char32_t previous = 0;
    for (const Character& character : decode(line.text)) {
        x += (previous ? font_->get_kerning(previous, character.code) : 0) +
             font_->get_advance(character.code);
        // Spaces widen the line but are not counted as revealed characters: "a b" at 10 pixels
        // each gives ends 10 and 30, and a count of 2.
        if (!is_space(character.code)) line.reveal_ends.push_back(x);
        previous = character.code;
    }
    line.width = x;
    character_count_ += int(line.reveal_ends.size());
    lines_.push_back(std::move(line));
}

// A negative count shows everything. With lines of 5 and 7 characters and a count of 8, the first
// line is whole, the second is cut at the end of its third character, and later lines are left
// out.
std::vector<TextRun> TextLayout::get_runs(int visible_characters) const {
    layout();
    std::vector<TextRun> runs;
    if (!font_) return runs;

    // How much of each line shows: all of it, or up to the end of its last revealed letter.
    struct Shown {
        // Points into lines_, which must not be rebuilt while the runs are made.
        const Line* line;
        double width;  // negative: the whole line
    };
    std::vector<Shown> shown;
    int remaining = visible_characters < 0 ? INT_MAX : visible_characters;
    for (const Line& line : lines_) {
        const int count = int(line.reveal_ends.size());
        if (remaining >= count) {
            shown.push_back({&line, -1.0});
            remaining -= count;
        } else {
            if (remaining > 0) shown.push_back({&line, line.reveal_ends[size_t(remaining - 1)]});
            break;
        }
    }

    const int outline = font_->get_outline_size();
    const auto add = [&](const Shown& part, bool is_outline) {
        const Ref<Texture> texture = font_->render_line(part.line->text, is_outline);
        if (!texture) return;
        const Vec2 size = texture->get_size();
        const double grow = is_outline ? outline : 0.0;
        // The outline reaches past the text on both sides: a cut at 30 with outline 2 takes 34
        // pixels, starting 2 further left and up. The minimum keeps the region inside the texture.
        const double width = part.width < 0.0 ? size.x : std::min(size.x, part.width + 2 * grow);
        const Vec2 corner = part.line->position - Vec2(grow, grow);
        runs.push_back({texture, {corner, {width, size.y}}, {0, 0, width, size.y}, is_outline});
    };
    // All outlines come before all fills, so the outline of one line cannot cover the letters of
    // another.
    if (outline > 0) {
        for (const Shown& part : shown) add(part, true);
    }
    for (const Shown& part : shown) add(part, false);
    return runs;
}

}  // namespace vn
