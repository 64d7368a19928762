/*
 * Renders a tiny framed picture blown up to 40 x 40 and samples pixels, to show that the patch
 * margins keep their size while the middle stretches or is left out.
 */
#include "engine/gui/nine_patch_rect.h"

#include <gtest/gtest.h>

#include "engine/render/image_texture.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;
using test::kBlue;
using test::kRed;

using NinePatchRectTest = GuiDrawFixture;

TEST_F(NinePatchRectTest, KeepsTheCornersAndStretchesTheRest) {
    // A 3 x 3 picture: a red frame around a blue centre.
    const Ref<Texture> texture = ImageTexture::create(
        test::make_image(3, 3, {kRed, kRed, kRed, kRed, kBlue, kRed, kRed, kRed, kRed}),
        TextureFilter::Nearest);
    auto* frame_rect = add_at<NinePatchRect>({0, 0, 40, 40});
    frame_rect->set_texture(texture);
    for (Side side : {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM})
        frame_rect->set_patch_margin(side, 1);
    // The minimum is the margins alone, 1 + 1 each way.
    EXPECT_EQ(frame_rect->get_combined_minimum_size(), Vec2(2, 2));
    Ref<Image> image = frame();
    EXPECT_EQ(at(image, 0, 0), kRed);
    // Column 39 is the right margin; row 20 lies in its stretched part.
    EXPECT_EQ(at(image, 39, 20), kRed);
    EXPECT_EQ(at(image, 1, 1), kBlue);  // the frame stays one pixel wide
    EXPECT_EQ(at(image, 20, 20), kBlue);
    frame_rect->set_draw_center(false);
    // Without the centre the background shows through.
    EXPECT_EQ(at(frame(), 20, 20), test::kBlack);
}

}  // namespace
}  // namespace vn
