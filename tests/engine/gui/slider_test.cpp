/*
 * Drives sliders by key and by pointer through the GUI fixture and checks the resulting values.
 * Keys along the slider change its value, while keys across it move the focus on. The pointer test
 * also records value_changed, so that it sees each value on the way and not just the last.
 */
#include "engine/gui/slider.h"

#include <gtest/gtest.h>

#include "engine/gui/h_slider.h"
#include "engine/gui/v_slider.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiFixture;

class SliderTest : public GuiFixture {
protected:
    // The range is 0 to 10 in steps of 2, starting at 4, so one key press gives 6 or 2.
    template <class T>
    T* make_slider(const Rect2& rect) {
        T* slider = add_at<T>(rect);
        slider->set_max(10);
        slider->set_step(2);
        slider->set_value(4);
        return slider;
    }
};

TEST_F(SliderTest, KeysStepTheValueOfTheFocusedSlider) {
    struct Case {
        const char* name;
        bool vertical;
        std::vector<const char*> actions;
        double expected;
    } cases[] = {
        {"right", false, {"ui_right"}, 6},
        {"left to the end", false, {"ui_left", "ui_left", "ui_left"}, 0},
        {"end", false, {"ui_end"}, 10},
        {"home", false, {"ui_end", "ui_home"}, 0},
        {"up grows a vertical one", true, {"ui_up"}, 6},
        {"down shrinks it", true, {"ui_down"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches a common type; VSlider* and HSlider* do not convert to each
        // other.
        Slider* slider = c.vertical ? static_cast<Slider*>(make_slider<VSlider>({0, 0, 16, 100}))
                                    : make_slider<HSlider>({0, 0, 100, 16});
        slider->grab_focus();
        // Three presses to the left go 4, 2, 0 and stay at 0, yet each must still be reported as
        // handled.
        for (const char* name : c.actions) EXPECT_TRUE(tap(name));
        EXPECT_DOUBLE_EQ(slider->get_value(), c.expected);
        // Freed so that the next case starts with its own slider alone in the same place.
        slider->free();
    }
}

TEST_F(SliderTest, KeysAcrossItMoveTheFocusAway) {
    HSlider* slider = make_slider<HSlider>({0, 0, 100, 16});
    Control* below = add_at({0, 40, 100, 16});
    below->set_focus_mode(Control::FOCUS_ALL);
    slider->grab_focus();
    // Down runs across a horizontal slider, so the focus goes to the control below and the value
    // stays 4.
    tap("ui_down");
    EXPECT_TRUE(below->has_focus());
    EXPECT_DOUBLE_EQ(slider->get_value(), 4);
}

TEST_F(SliderTest, ThePointerSetsAndDragsTheValue) {
    // 116 wide with a 16-pixel grabber: 100 pixels of travel, 10 per unit.
    HSlider* slider = make_slider<HSlider>({0, 0, 116, 16});
    // Steps of 2 could not give the 7 and 3 expected below.
    slider->set_step(1);
    std::vector<double> values;
    slider->connect("value_changed",
                    Callable::function(nullptr, "note", [&](std::span<const Variant> args) {
                        values.push_back(args[0].to_real());
                        return Variant();
                    }));
    // The 8 is half the grabber: 70 of 100 pixels gives 7.
    press({8 + 70, 8});
    EXPECT_TRUE(slider->has_focus());
    move({8 + 30, 8});
    // Far past the end, the value stops at 10.
    move({500, 8});
    release({500, 8});
    move({8 + 50, 8});  // released: no longer dragging
    EXPECT_EQ(values, (std::vector<double>{7, 3, 10}));
    press({20, 8}, InputEventMouseButton::WHEEL_DOWN);
    EXPECT_DOUBLE_EQ(slider->get_value(), 9);
    slider->set_editable(false);
    // This would set 0 if the slider were editable.
    press({8, 8});
    EXPECT_DOUBLE_EQ(slider->get_value(), 9);
}

}  // namespace
}  // namespace vn
