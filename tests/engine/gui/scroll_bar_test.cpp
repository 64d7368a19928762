#include "engine/gui/scroll_bar.h"

#include <gtest/gtest.h>

#include "engine/gui/v_scroll_bar.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

TEST(ScrollBarTest, TheGrabberShowsThePageAgainstTheRange) {
    VScrollBar bar;
    bar.set_size({10, 100});
    bar.set_max(400);
    bar.set_page(100);
    EXPECT_EQ(bar.get_grabber_rect(), Rect2(0, 0, 10, 25));
    bar.set_value(300);
    EXPECT_EQ(bar.get_grabber_rect(), Rect2(0, 75, 10, 25));
    bar.set_page(4);  // never shorter than grabber_min_length
    EXPECT_EQ(bar.get_grabber_rect().size.y, 16);
}

using ScrollBarInputTest = GuiFixture;

TEST_F(ScrollBarInputTest, DraggingTheGrabberAndClickingTheTrackScroll) {
    auto* bar = add_at<VScrollBar>({0, 0, 10, 100});
    bar->set_max(400);
    bar->set_page(100);
    press({5, 50});  // below the grabber: a page down
    release({5, 50});
    EXPECT_EQ(bar->get_value(), 100);
    press({5, 30});  // on the grabber (25 to 50): drag it by 15 pixels of 75
    move({5, 45});
    release({5, 45});
    EXPECT_DOUBLE_EQ(bar->get_value(), 160);
    press({5, 5}, InputEventMouseButton::WHEEL_UP);
    EXPECT_DOUBLE_EQ(bar->get_value(), 160 - 12.5);
}

}  // namespace
}  // namespace vn
