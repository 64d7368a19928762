/*
 * Places three cells in a grid and follows how columns and rows share the space, first at the
 * minimum size, then with expanding cells, then with another column count.
 */
#include "engine/gui/grid_container.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

using GridContainerTest = GuiFixture;

TEST_F(GridContainerTest, SizesColumnsAndRowsByTheirLargestChildren) {
    auto* grid = add_at<GridContainer>({0, 0, 10, 10});
    grid->set_columns(2);
    grid->set_h_separation(4);
    grid->set_v_separation(6);
    std::vector<Control*> cells;
    for (Vec2 minimum : {Vec2(30, 10), Vec2(20, 20), Vec2(40, 5)}) {
        Control* cell = add(new Control(), grid);
        cell->set_custom_minimum_size(minimum);
        cells.push_back(cell);
    }
    step();
    // Columns are 40 and 20 wide, rows 20 and 5 high: 40 + 4 + 20 = 64 and 20 + 6 + 5 = 31.
    EXPECT_EQ(grid->get_combined_minimum_size(), Vec2(64, 31));
    EXPECT_EQ(cells[0]->get_rect(), Rect2(0, 0, 40, 20));
    EXPECT_EQ(cells[1]->get_rect(), Rect2(44, 0, 20, 20));
    EXPECT_EQ(cells[2]->get_rect(), Rect2(0, 26, 40, 5));

    // An expanding child widens its column; its row-mate stays at its own minimum height.
    cells[1]->set_size_flags(HORIZONTAL, Control::SIZE_EXPAND_FILL);
    cells[2]->set_size_flags(VERTICAL, Control::SIZE_EXPAND_FILL);
    grid->set_size({100, 100});
    step();
    // The spare 100 - 64 = 36 pixels go to the expanding column, 20 + 36 = 56; likewise the second
    // row gets 5 + 69 = 74.
    EXPECT_EQ(cells[1]->get_rect(), Rect2(44, 0, 56, 20));
    EXPECT_EQ(cells[2]->get_rect(), Rect2(0, 26, 40, 74));

    grid->set_columns(3);
    step();
    EXPECT_EQ(cells[2]->get_rect().position, Vec2(60, 0));  // after 30 and the expanding 22
}

}  // namespace
}  // namespace vn
