#include "engine/gui/scroll_container.h"

#include <gtest/gtest.h>

#include "engine/gui/button.h"
#include "engine/gui/h_scroll_bar.h"
#include "engine/gui/v_box_container.h"
#include "engine/gui/v_scroll_bar.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

// A scroll area of 100 x 100 at (50, 50) holding a list of ten items, each 30 tall.
class ScrollContainerTest : public GuiFixture {
protected:
    ScrollContainerTest() {
        scroll = add_at<ScrollContainer>({50, 50, 100, 100}, nullptr, "Scroll");
        scroll->set_h_scroll_enabled(false);
        list = add(new VBoxContainer(), scroll, "List");
        list->set_separation(0);
        for (int i = 0; i < 10; ++i) {
            auto* item = add(new Button(), list, "Item" + std::to_string(i));
            item->set_custom_minimum_size({0, 30});
            items.push_back(item);
        }
        step();
    }
    double bar_width() const { return scroll->get_v_scroll_bar()->get_combined_minimum_size().x; }

    ScrollContainer* scroll = nullptr;
    VBoxContainer* list = nullptr;
    std::vector<Button*> items;
};

TEST_F(ScrollContainerTest, ShowsABarOnlyWhenTheContentDoesNotFit) {
    VScrollBar* bar = scroll->get_v_scroll_bar();
    EXPECT_TRUE(bar->is_visible());
    EXPECT_FALSE(scroll->get_h_scroll_bar()->is_visible());
    EXPECT_EQ(bar->get_max(), 300);
    EXPECT_EQ(bar->get_page(), 100);
    EXPECT_EQ(bar->get_rect(), Rect2(100 - bar_width(), 0, bar_width(), 100));
    EXPECT_EQ(list->get_rect(), Rect2(0, 0, 100 - bar_width(), 300));  // fills the width left

    for (size_t i = 3; i < items.size(); ++i) items[i]->hide();
    step();
    EXPECT_FALSE(bar->is_visible());
    EXPECT_EQ(list->get_size(), Vec2(100, 90));  // the whole width, its own height
}

TEST_F(ScrollContainerTest, ScrollsAControlIntoViewAsLittleAsNeeded) {
    struct Case {
        int item;
        int scroll_before, scroll_after;
    } cases[] = {
        {5, 0, 80},   // below the view: its bottom comes to the bottom
        {4, 80, 80},  // already in view
        {0, 80, 0},   // above: its top comes to the top
        {9, 0, 200},  // the last one: as far as the content goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        scroll->set_v_scroll(c.scroll_before);
        scroll->ensure_control_visible(items[size_t(c.item)]);
        EXPECT_EQ(scroll->get_v_scroll(), c.scroll_after);
        EXPECT_EQ(list->get_position().y, -c.scroll_after);
    }
    // Added just now and not laid out yet: the layouts are done first.
    auto* late = add(new Button(), list, "Late");
    late->set_custom_minimum_size({0, 30});
    scroll->ensure_control_visible(late);
    EXPECT_EQ(scroll->get_v_scroll(), 230);
    scroll->ensure_control_visible(scroll);  // not inside: nothing happens
    EXPECT_EQ(scroll->get_v_scroll(), 230);
}

TEST_F(ScrollContainerTest, TheWheelScrollsOverItemsThatStopOtherEvents) {
    EXPECT_TRUE(press({60, 60}, InputEventMouseButton::WHEEL_DOWN));
    EXPECT_EQ(scroll->get_v_scroll(), 13);  // an eighth of the page, rounded
    press({60, 60}, InputEventMouseButton::WHEEL_UP);
    press({60, 60}, InputEventMouseButton::WHEEL_UP);
    EXPECT_EQ(scroll->get_v_scroll(), 0);
}

TEST_F(ScrollContainerTest, ClipsItsContentForThePointer) {
    scroll->set_v_scroll(0);
    move({60, 160});  // Item3 lies there, outside the view
    EXPECT_FALSE(items[3]->is_hovered());
    move({60, 140});
    EXPECT_TRUE(items[3]->is_hovered());
}

TEST_F(ScrollContainerTest, FollowsTheFocusWhenAsked) {
    items[8]->grab_focus();
    step();
    EXPECT_EQ(scroll->get_v_scroll(), 0);
    scroll->set_follow_focus(true);
    items[9]->grab_focus();
    step();
    EXPECT_EQ(scroll->get_v_scroll(), 200);
}

TEST_F(ScrollContainerTest, ABarTakenOutKeepsScrollingTheArea) {
    VScrollBar* bar = scroll->get_v_scroll_bar();
    Control* side = add_at({160, 50, 20, 100}, nullptr, "Side");
    scroll->remove_child(bar);
    side->add_child(bar);
    step();
    EXPECT_EQ(scroll->get_v_scroll_bar(), bar);
    EXPECT_EQ(list->get_size().x, 100);  // the area no longer leaves room for it
    bar->set_value(50);
    EXPECT_EQ(list->get_position().y, -50);
    scroll->ensure_control_visible(items[0]);
    EXPECT_EQ(bar->get_value(), 0);
    EXPECT_EQ(bar->get_max(), 300);
    EXPECT_EQ(bar->get_parent(), side);
}

TEST_F(ScrollContainerTest, ABarLeftWithoutAParentDiesWithTheArea) {
    HScrollBar* bar = scroll->get_h_scroll_bar();
    const ObjectId id = bar->get_instance_id();
    scroll->remove_child(bar);
    scroll->free();
    EXPECT_EQ(ObjectDB::get(id), nullptr);
}

}  // namespace
}  // namespace vn
