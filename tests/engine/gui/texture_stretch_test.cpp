/*
 * Tests the pure geometry of picture stretching: given a mode, a picture size and a rectangle
 * size, which pieces are drawn where, and from which region of the picture. No texture or control
 * is needed.
 */
#include "engine/gui/texture_stretch.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using Piece = TextureStretch::Piece;

TEST(TextureStretchTest, PlacesThePictureAsEachModeSays) {
    // A 20 x 10 picture in a 50 x 40 rectangle.
    struct Case {
        // Keeping the aspect takes the smaller scale, min(50 / 20, 40 / 10) = 2.5, giving 50 x 25;
        // centring adds (40 - 25) / 2 = 7.5 above. Covering takes the larger, 4, so only 50 / 4 =
        // 12.5 of the picture's width is shown, starting at (20 - 12.5) / 2 = 3.75.
        const char* name;
        TextureStretch::Mode mode;
        std::vector<Piece> expected;
    } cases[] = {
        {"scale", TextureStretch::STRETCH_SCALE, {{{0, 0, 50, 40}, {0, 0, 20, 10}}}},
        {"keep", TextureStretch::STRETCH_KEEP, {{{0, 0, 20, 10}, {0, 0, 20, 10}}}},
        {"keep centred",
         TextureStretch::STRETCH_KEEP_CENTERED,
         {{{15, 15, 20, 10}, {0, 0, 20, 10}}}},
        {"keep aspect", TextureStretch::STRETCH_KEEP_ASPECT, {{{0, 0, 50, 25}, {0, 0, 20, 10}}}},
        {"keep aspect centred",
         TextureStretch::STRETCH_KEEP_ASPECT_CENTERED,
         {{{0, 7.5, 50, 25}, {0, 0, 20, 10}}}},
        {"keep aspect covered",
         TextureStretch::STRETCH_KEEP_ASPECT_COVERED,
         {{{0, 0, 50, 40}, {3.75, 0, 12.5, 10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Piece> pieces = TextureStretch::pieces(c.mode, {20, 10}, {50, 40});
        // Stops here on a mismatch, as the loop indexes both lists.
        ASSERT_EQ(pieces.size(), c.expected.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].rect, c.expected[i].rect);
            EXPECT_EQ(pieces[i].region, c.expected[i].region);
        }
    }
}

TEST(TextureStretchTest, TilesRepeatAndAreCutAtTheEdges) {
    const std::vector<Piece> tiles =
        TextureStretch::pieces(TextureStretch::STRETCH_TILE, {20, 10}, {50, 15});
    // Three columns by two rows, listed row by row.
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[2].rect, Rect2(40, 0, 10, 10));
    // Only 10 pixels remain after two tiles of 20, so the region is cut along with the rectangle
    // and the picture is not squeezed.
    EXPECT_EQ(tiles[2].region, Rect2(0, 0, 10, 10));
    EXPECT_EQ(tiles[5].rect, Rect2(40, 10, 10, 5));
    // A picture larger than the rectangle is cut by the keeping modes.
    EXPECT_EQ(
        TextureStretch::pieces(TextureStretch::STRETCH_KEEP_CENTERED, {20, 10}, {10, 10})[0].region,
        Rect2(5, 0, 10, 10));
    // An empty picture or rectangle gives no pieces.
    EXPECT_TRUE(TextureStretch::pieces(TextureStretch::STRETCH_SCALE, {0, 0}, {10, 10}).empty());
    EXPECT_TRUE(TextureStretch::pieces(TextureStretch::STRETCH_SCALE, {10, 10}, {0, 10}).empty());
}

}  // namespace
}  // namespace vn
