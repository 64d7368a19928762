/*
 * Checks a font's metrics, the pictures it makes of text lines and the cache that keeps them. The
 * cache tests rely on get_rasterised_count, which grows when a line is really drawn and stands
 * still when a kept picture is returned. Changing the size makes kept pictures useless, and a byte
 * budget decides how many stay.
 */
#include "engine/render/font.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"

namespace vn {
namespace {

TEST(Font, LoadsTheDefaultFaceAndRefusesOtherBytes) {
    Ref<Font> font = Font::create_default(20);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->get_size(), 20);
    EXPECT_GT(font->get_height(), 20);
    EXPECT_GT(font->get_advance(U'W'), font->get_advance(U'i'));

    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(Font::create_from_bytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'},
                                         "res://Fonts/broken.ttf"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Cannot read font res://Fonts/broken.ttf", 0), 0u) << lines[0];
}

TEST(Font, AnOutlinedLineIsTwiceTheOutlineLargerEachWay) {
    Ref<Font> font = Font::create_default(16);
    for (int outline : {1, 3, 6}) {
        SCOPED_TRACE(outline);
        font->set_outline_size(outline);
        Ref<Texture> fill = font->render_line("Glow", false);
        Ref<Texture> ring = font->render_line("Glow", true);
        ASSERT_TRUE(fill && ring);
        // The outline adds its size on both sides: 3 makes the picture 6 wider and 6 higher.
        EXPECT_EQ(ring->get_width(), fill->get_width() + 2 * outline);
        EXPECT_EQ(ring->get_height(), fill->get_height() + 2 * outline);
    }
    // Without an outline there is no ring to draw, so the result is null rather than a copy of the
    // fill.
    font->set_outline_size(0);
    EXPECT_FALSE(font->render_line("Glow", true));
}

TEST(Font, RasterisesALineOnceUntilItsSizeChanges) {
    Ref<Font> font = Font::create_default(16);
    Ref<Texture> first = font->render_line("Hello", false);
    // This compares references, so it must be the very same texture, not an equal one.
    EXPECT_EQ(font->render_line("Hello", false), first);
    EXPECT_EQ(font->get_rasterised_count(), 1u);
    // Empty text gives no texture and adds nothing to the count, which goes from 1 to 2 below
    // through the larger line alone.
    EXPECT_FALSE(font->render_line("", false));

    const uint64_t generation = font->get_generation();
    font->set_size(24);
    EXPECT_NE(font->get_generation(), generation);
    Ref<Texture> larger = font->render_line("Hello", false);
    EXPECT_EQ(font->get_rasterised_count(), 2u);
    EXPECT_GT(larger->get_height(), first->get_height());
}

TEST(Font, KeepsTheLinesUsedLastWithinItsBudget) {
    Ref<Font> font = Font::create_default(16);
    // Long lines make big pictures, so fewer of them fill the budget.
    const std::string wide(100, 'W');
    Ref<Texture> first = font->render_line(wide + "0", false);
    const size_t line_bytes = size_t(first->get_width()) * size_t(first->get_height()) * 4;
    const int fitting = int(Font::kCacheBytes / line_bytes);
    for (int i = 1; i <= fitting; ++i) font->render_line(wide + std::to_string(i), false);
    EXPECT_EQ(font->get_rasterised_count(), uint64_t(fitting + 1));
    font->render_line(wide + std::to_string(fitting), false);  // the newest is still there
    font->render_line(wide + "0", false);                      // the oldest had to go
    EXPECT_EQ(font->get_rasterised_count(), uint64_t(fitting + 2));
}

TEST(Font, ADuplicateHasItsOwnOutline) {
    Ref<Font> font = Font::create_default(16);
    font->set_outline_size(1);
    Ref<Font> copy = font->duplicate();
    copy->set_outline_size(4);
    EXPECT_EQ(font->get_outline_size(), 1);
    EXPECT_EQ(copy->get_size(), 16);
    // Outlines of 4 and 1 add 8 and 2 pixels of width, hence 6 between them.
    EXPECT_EQ(copy->render_line("a", true)->get_width(),
              font->render_line("a", true)->get_width() + 6);
}

}  // namespace
}  // namespace vn
