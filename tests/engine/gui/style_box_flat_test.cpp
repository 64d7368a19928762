/*
 * Checks the rectangles a flat style box emits for its centre and borders, and the space it
 * reserves for content, with no renderer involved.
 */
#include "engine/gui/style_box_flat.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

TEST(StyleBoxFlatTest, DrawsItsCentreInsideItsBorders) {
    // The single side wins over the common width: left is 4, the others 2.
    const Ref<StyleBoxFlat> style = StyleBoxFlat::from_dictionary({{"bg_color", Color(0, 0, 1)},
                                                                   {"border_color", Color(1, 0, 0)},
                                                                   {"border_width", 2},
                                                                   {"border_left", 4}});
    std::vector<CanvasCommand> commands;
    style->build({10, 10, 20, 10}, commands);
    ASSERT_EQ(commands.size(), 5u);
    // Starts at (10 + 4, 10 + 2) and measures 20 - 4 - 2 = 14 by 10 - 2 - 2 = 6. Top and bottom
    // below span the full width, and the sides fit between them, so the corners are not painted
    // twice.
    EXPECT_EQ(commands[0].rect, Rect2(14, 12, 14, 6));  // the centre
    EXPECT_EQ(commands[0].color, Color(0, 0, 1));
    EXPECT_EQ(commands[1].rect, Rect2(10, 10, 20, 2));  // top
    EXPECT_EQ(commands[2].rect, Rect2(10, 18, 20, 2));  // bottom
    EXPECT_EQ(commands[3].rect, Rect2(10, 12, 4, 6));   // left
    EXPECT_EQ(commands[4].rect, Rect2(28, 12, 2, 6));   // right
    // Without content margins the border widths count: 4 + 2 by 2 + 2.
    EXPECT_EQ(style->get_minimum_size(), Vec2(6, 4));
    EXPECT_EQ(style->get_content_rect({0, 0, 20, 10}), Rect2(4, 2, 14, 6));

    style->set_draw_center(false);
    style->set_content_margin_all(1);
    commands.clear();
    style->build({0, 0, 3, 3}, commands);  // borders cut to what the rectangle leaves
    for (const CanvasCommand& command : commands) EXPECT_EQ(command.color, Color(1, 0, 0));
    // The content margin of 1 now replaces the borders.
    EXPECT_EQ(style->get_minimum_size(), Vec2(2, 2));
}

}  // namespace
}  // namespace vn
