/*
 * Checks how text is broken into lines, counted and aligned, and then how it looks when drawn. The
 * layout tests look at the runs a TextLayout produces, each holding a texture and a rectangle. The
 * drawing tests put a TextItem on a canvas and reduce every frame to the columns that hold ink,
 * which is enough to see how far letters and outlines reach. Both lean on the font's cache, which
 * returns the same texture for the same line.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "tests/engine/render/canvas_fixture.h"

namespace vn {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    Ref<Font> font = Font::create_default(16);
    TextLayout layout;

    TextLayoutTest() { layout.set_font(font); }

    // Runs carry pictures and no text, so each one is recognised by asking the font for every
    // candidate and comparing textures. A line that matches no candidate is left out, which is why
    // the wrapping test also checks the line count.
    std::vector<std::string> lines() {
        std::vector<std::string> texts;
        for (const TextRun& run : layout.get_runs()) {
            if (run.is_outline) continue;
            // Each fill run is one line; find its text by matching the font's cached picture.
            for (const std::string& candidate : candidates) {
                if (font->render_line(candidate, false) == run.texture) {
                    texts.push_back(candidate);
                    break;
                }
            }
        }
        return texts;
    }
    // The texts that lines() tries; a test has to fill this before calling it.
    std::vector<std::string> candidates;
};

TEST_F(TextLayoutTest, BreaksLinesAtNewlinesAndWrapsAtSpaces) {
    const double word = font->get_advance(U'a') * 4.0;  // "aaaa"
    const double space = font->get_advance(U' ');
    struct Case {
        const char* name;
        std::string text;
        double width;
        std::vector<std::string> expected;
    } cases[] = {
        {"no wrap without a width", "aaaa bbbb cccc", 0, {"aaaa bbbb cccc"}},
        {"two words fit", "aaaa bbbb cccc", 2 * word + space + 1, {"aaaa bbbb", "cccc"}},
        {"one word a line", "aaaa bbbb cccc", word + 1, {"aaaa", "bbbb", "cccc"}},
        {"newlines", "aaaa\nbbbb", 0, {"aaaa", "bbbb"}},
        {"a word wider than the box", "aaaaaaaa", word + 1, {"aaaa", "aaaa"}},
        {"spaces at the break go", "aaaa    bbbb", word + 1, {"aaaa", "bbbb"}},
    };
    // The widths leave one pixel to spare. Eight letters against a box of four advances plus 1
    // therefore break after the fourth, giving two equal lines. A width of 0 means no wrapping
    // here, and the box height of 0 does not limit the number of lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        candidates = c.expected;
        layout.set_text(c.text);
        layout.set_wrap(c.width > 0);
        layout.set_box_size({c.width, 0});
        EXPECT_EQ(layout.get_line_count(), int(c.expected.size()));
        EXPECT_EQ(lines(), c.expected);
    }
}

TEST_F(TextLayoutTest, CountsCharactersWithoutWhitespace) {
    layout.set_text("ab c\n d\xC3\xA9");  // é is one character of two bytes
    // The letters a, b, c, d and é count; the spaces and the newline do not.
    EXPECT_EQ(layout.get_character_count(), 5);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    layout.set_text("ab");
    // Measured before the box is set, as the text's own extent is what the corners are computed
    // from.
    const Vec2 size = layout.get_size();
    const Vec2 box(100, 60);
    layout.set_box_size(box);
    struct Case {
        HAlign h;
        VAlign v;
        Vec2 corner;
    } cases[] = {
        {HAlign::Left, VAlign::Top, {0, 0}},
        {HAlign::Center,
         VAlign::Center,
         {std::floor((box.x - size.x) / 2), std::floor((box.y - size.y) / 2)}},
        {HAlign::Right, VAlign::Bottom, {box.x - size.x, box.y - size.y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.h));
        layout.set_align(c.h, c.v);
        const std::vector<TextRun> runs = layout.get_runs();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].rect.position, c.corner);
    }
}

// Draws a laid-out text: white fill, red outline, a number of visible characters.
class TextItem : public CanvasItem {
public:
    TextLayout layout;
    Color fill = Color::white();
    // How many characters to show; -1 sets no limit.
    int visible = -1;

protected:
    // The offset of 2 leaves room for the outline of 2 to the left of the text, and is the 2 in
    // the column sums of the tests.
    void on_draw() override { draw_text(layout, {2, 2}, fill, Color(1, 0, 0), visible); }
};

// Columns of the picture that hold any pixel not black.
std::vector<bool> inked_columns(const Image& image) {
    std::vector<bool> columns(size_t(image.width()), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Which way up the rows are stored makes no difference here, as only columns are
            // collected.
            const test::Rgba c = test::pixel_top_first(image, x, y);
            // Or-ing the channels gives at least the largest of them, so pure red counts as ink
            // while a faint edge such as (20, 20, 20) does not.
            if ((c.r | c.g | c.b) > 32) columns[size_t(x)] = true;
        }
    }
    return columns;
}

// Returns -1 for a picture without ink, as last_inked does.
int first_inked(const std::vector<bool>& columns) {
    for (int x = 0; x < int(columns.size()); ++x) {
        if (columns[size_t(x)]) return x;
    }
    return -1;
}

int last_inked(const std::vector<bool>& columns) {
    for (int x = int(columns.size()) - 1; x >= 0; --x) {
        if (columns[size_t(x)]) return x;
    }
    return -1;
}

class TextDrawingTest : public test::CanvasFixture {
protected:
    TextDrawingTest() : CanvasFixture({96, 32}) {
        // The font member already exists when this body runs, although it is declared further
        // down.
        item = add(new TextItem());
        item->layout.set_font(font);
        item->layout.set_text("HH");
    }
    Ref<Font> font = Font::create_default(16);
    TextItem* item;
};

TEST_F(TextDrawingTest, RevealsTheFirstCharactersInPlace) {
    const int h = font->get_advance(U'H');
    item->visible = 1;
    // The field is plain data that nothing watches, so the redraw has to be requested by hand.
    item->queue_redraw();
    const std::vector<bool> one = inked_columns(*frame());
    item->visible = 2;
    item->queue_redraw();
    const std::vector<bool> two = inked_columns(*frame());
    item->visible = 0;
    item->queue_redraw();
    EXPECT_EQ(last_inked(inked_columns(*frame())), -1);

    // The first letter shows, in the same columns as in the whole text, and nothing past it.
    EXPECT_GE(last_inked(one), 2 + h / 2);
    EXPECT_LT(last_inked(one), 2 + h);
    // The second letter starts at 2 + h and must reach beyond the middle of its own advance.
    EXPECT_GE(last_inked(two), 2 + h + h / 2);
    for (int x = 0; x < 2 + h; ++x) EXPECT_EQ(one[size_t(x)], two[size_t(x)]) << x;
}

TEST_F(TextDrawingTest, DrawsTheOutlineAroundTheFill) {
    const std::vector<bool> plain = inked_columns(*frame());
    // The layout refers to this same font, so the new size takes effect without setting the text
    // again.
    font->set_outline_size(2);
    item->fill = Color(1, 1, 1, 0);  // the glow copies show their outline only
    item->queue_redraw();
    Ref<Image> image = frame();
    const std::vector<bool> outline = inked_columns(*image);
    // An outline of 2 may reach two columns further on each side, but its outermost column can be
    // too faint to count as ink, so one is accepted as well.
    EXPECT_GE(last_inked(outline), last_inked(plain) + 1);
    EXPECT_LE(last_inked(outline), last_inked(plain) + 2);
    EXPECT_LE(first_inked(outline), first_inked(plain) - 1);
    EXPECT_GE(first_inked(outline), first_inked(plain) - 2);
    // Only the outline colour was drawn.
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const test::Rgba c = test::pixel_top_first(*image, x, y);
            EXPECT_TRUE(c.g == 0 && c.b == 0) << x << "," << y;
        }
    }
}

TEST_F(TextDrawingTest, DrawingTheSameTextAgainRasterisesNothing) {
    frame();
    // The first frame has filled the cache. Neither a partly revealed text nor setting the same
    // text again may add to this count.
    const uint64_t rasterised = font->get_rasterised_count();
    item->visible = 1;
    item->queue_redraw();
    frame();
    item->layout.set_text("HH");
    item->queue_redraw();
    frame();
    EXPECT_EQ(font->get_rasterised_count(), rasterised);
}

}  // namespace
}  // namespace vn
