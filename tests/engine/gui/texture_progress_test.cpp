/*
 * Checks how much of a picture a progress control shows, by drawing it and reading one pixel in
 * each quadrant. The fixture fills a white 20 x 20 picture, and quadrants() turns a frame into a
 * four-letter string. Radial and linear modes are compared through these strings, as is a changed
 * value range.
 */
#include "engine/gui/texture_progress.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;
using test::kBlack;
using test::kWhite;

class TextureProgressTest : public GuiDrawFixture {
protected:
    TextureProgressTest() {
        progress = add(new TextureProgress());
        const std::vector<test::Rgba> white(20 * 20, kWhite);
        progress->set_progress_texture(
            ImageTexture::create(test::make_image(20, 20, white), TextureFilter::Nearest));
    }
    // Which of the quadrants around the centre are filled: top-left, top-right, bottom-right,
    // bottom-left, as "x" (filled) or "." (not).
    std::string quadrants() {
        // Draws a new frame on each call, so it reflects the settings made just before.
        const Ref<Image> image = frame();
        std::string shown;
        // The centre is at 10, so 5 and 14 fall on either side of it, well away from the edges of
        // a quarter fill.
        for (auto [x, y] : {std::pair{5, 5}, {14, 5}, {14, 14}, {5, 14}}) {
            // A colour neither white nor black gives '?', which matches no expected string.
            shown += at(image, x, y) == kWhite ? 'x' : at(image, x, y) == kBlack ? '.' : '?';
        }
        return shown;
    }
    TextureProgress* progress = nullptr;
};

TEST_F(TextureProgressTest, ARadialFillSweepsFromItsStartAngle) {
    using M = TextureProgress::FillMode;
    // Angle 0 points up and 90 to the right. A quarter clockwise from 0 fills the top-right, the
    // second letter. From -180, which is straight down, half a turn clockwise fills bottom-left
    // and then top-left: "x..x".
    struct Case {
        const char* name;
        M mode;
        double start, value;
        const char* filled;
    } cases[] = {
        {"empty", M::FILL_CLOCKWISE, 0, 0, "...."},
        {"a quarter clockwise", M::FILL_CLOCKWISE, 0, 25, ".x.."},
        {"half clockwise", M::FILL_CLOCKWISE, 0, 50, ".xx."},
        {"full", M::FILL_CLOCKWISE, 0, 100, "xxxx"},
        {"a quarter counter-clockwise", M::FILL_COUNTER_CLOCKWISE, 0, 25, "x..."},
        {"three quarters counter-clockwise", M::FILL_COUNTER_CLOCKWISE, 0, 75, "x.xx"},
        {"from the right, clockwise", M::FILL_CLOCKWISE, 90, 25, "..x."},
        {"from the right, counter-clockwise", M::FILL_COUNTER_CLOCKWISE, 90, 25, ".x.."},
        {"from below, the start wraps", M::FILL_CLOCKWISE, -180, 50, "x..x"},
    };
    // The same control serves all cases, so each one sets mode, angle and value anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress->set_fill_mode(c.mode);
        progress->set_radial_initial_angle(c.start);
        progress->set_value(c.value);
        EXPECT_EQ(quadrants(), c.filled);
    }
}

TEST_F(TextureProgressTest, ALinearFillShowsPartOfThePicture) {
    using M = TextureProgress::FillMode;
    struct Case {
        M mode;
        const char* filled;
    } cases[] = {
        {M::FILL_LEFT_TO_RIGHT, "x..x"},
        {M::FILL_RIGHT_TO_LEFT, ".xx."},
        {M::FILL_TOP_TO_BOTTOM, "xx.."},
        {M::FILL_BOTTOM_TO_TOP, "..xx"},
    };
    // Half of the picture covers exactly two quadrants in each linear mode.
    progress->set_value(50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        progress->set_fill_mode(c.mode);
        EXPECT_EQ(quadrants(), c.filled);
    }
}

TEST_F(TextureProgressTest, TheRadialFillFollowsTheRangeOfValues) {
    progress->set_fill_mode(TextureProgress::FILL_CLOCKWISE);
    progress->set_max(2);
    // Turns stepping off, so that 0.5 is kept as it is.
    progress->set_step(0);
    progress->set_value(0.5);
    // 0.5 of 2 is a quarter, the same picture as 25 of 100.
    EXPECT_EQ(quadrants(), ".x..");
    progress->set_radial_fill_degrees(180);  // the full value covers half a turn
    progress->set_value(2);
    // The full value now sweeps 180 degrees from the top, filling the right half.
    EXPECT_EQ(quadrants(), ".xx.");
    EXPECT_EQ(progress->get_combined_minimum_size(), Vec2(20, 20));
}

}  // namespace
}  // namespace vn
