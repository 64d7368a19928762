/*
 * Checks viewports that draw their own subtree and hand the picture on as a texture. The fixture
 * nests a 4x4 SubViewport in the root and shows it with a sprite, beside an overlay drawn directly
 * in the root. A change inside the stage must therefore redraw both viewports, while a change to
 * the overlay concerns the root alone. Draw call counts, dirty flags and pixels show which of them
 * was drawn, and the last test covers a viewport without a display.
 */
#include "engine/render/viewport.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"
#include "engine/render/camera2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sub_viewport.h"
#include "engine/render/viewport_texture.h"
#include "tests/engine/render/canvas_fixture.h"

namespace vn {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::Swatch;

// The stage pattern: a sub viewport draws its subtree, a sprite in the root shows it.
class ViewportTest : public test::CanvasFixture {
protected:
    ViewportTest() {
        stage = add(new SubViewport());
        stage->set_size({4, 4});
        stage_item = add(new Swatch({0, 0, 4, 1}, Color(1, 0, 0)), stage);  // top row red
        screen = add(new Sprite());
        screen->set_centered(false);
        // This links the two viewports: the root's picture now depends on the stage.
        screen->set_texture(stage->get_texture());
        overlay = add(new Swatch({6, 6, 2, 2}, Color(0, 0, 1)));
    }

    SubViewport* stage;
    Swatch* stage_item;
    Sprite* screen;
    Swatch* overlay;
};

TEST_F(ViewportTest, ShowsASubViewportThroughItsTexture) {
    Ref<Image> image = frame();
    EXPECT_EQ(test::pixel(*image, 0, 0), kRed);
    EXPECT_EQ(test::pixel(*image, 0, 1), kBlack);
    EXPECT_EQ(test::pixel(*image, 7, 7), kBlue);
    EXPECT_EQ(stage->get_texture()->get_size(), Vec2(4, 4));
}

TEST_F(ViewportTest, ReadsPicturesBackBottomRowFirst) {
    // No frame is drawn first in this test, so get_image has to provide an up-to-date picture
    // itself.
    Ref<Image> read_back = stage->get_image();
    ASSERT_TRUE(read_back);
    EXPECT_EQ(test::pixel_top_first(*read_back, 0, 3), kRed);  // the top row comes last
    EXPECT_EQ(test::pixel_top_first(*read_back, 0, 0), kBlack);

    // The texture hands out its picture top row first, so flipping the viewport's read-back must
    // give identical bytes.
    Ref<Image> upright = stage->get_texture()->get_image();
    EXPECT_EQ(test::pixel_top_first(*upright, 0, 0), kRed);
    read_back->flip_vertically();
    EXPECT_EQ(read_back->data(), upright->data());
}

TEST_F(ViewportTest, RedrawsOnlyTheViewportsThatChanged) {
    // Draws everything once, so that the counts below contain nothing but the later changes.
    ASSERT_TRUE(display->draw_frame(*root));
    // The counter is a running total, hence the differences taken below.
    const auto draws = [&] { return renderer().stats().draw_calls; };

    uint64_t before = draws();
    overlay->set_position({-1, -1});  // the root alone: its two items and the window blit
    EXPECT_TRUE(display->draw_frame(*root));
    EXPECT_EQ(draws() - before, 3u);
    EXPECT_FALSE(stage->is_dirty());

    before = draws();
    stage_item->set_color(Color(0, 1, 0));  // marks the stage and the root showing it
    EXPECT_TRUE(stage->is_dirty());
    EXPECT_TRUE(root->is_dirty());
    EXPECT_TRUE(display->draw_frame(*root));
    // One item in the stage, two in the root and the window blit.
    EXPECT_EQ(draws() - before, 4u);
    EXPECT_EQ(at(0, 0), kGreen);
}

TEST_F(ViewportTest, EachViewportHasItsOwnCamera) {
    Camera2D* camera = add(new Camera2D(), stage);
    camera->make_current();
    EXPECT_EQ(stage->get_camera(), camera);
    EXPECT_EQ(root->get_camera(), nullptr);
    // The camera's position is the centre of the view. That centre is (2, 2) in a 4x4 viewport, so
    // looking at (2, 1) shifts the content down by 2 - 1 = 1.
    camera->set_position({2, 1});  // the red row moves down by one
    Ref<Image> image = frame();
    EXPECT_EQ(test::pixel(*image, 0, 1), kRed);
    EXPECT_EQ(test::pixel(*image, 0, 0), kBlack);
    // The root has no camera, so its overlay stays where it was.
    EXPECT_EQ(test::pixel(*image, 7, 7), kBlue);
}

TEST(ViewportWithoutDisplay, GivesNoPicture) {
    Viewport* root = new Viewport();
    SceneTree tree(root);
    root->set_size({2, 2});
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(root->get_image());
    EXPECT_EQ(lines,
              std::vector<std::string>{"Cannot read back viewport root: there is no display"});
    // The viewport's texture still exists without a display, but it has no picture to give either.
    EXPECT_FALSE(root->get_texture()->get_image());
}

}  // namespace
}  // namespace vn
