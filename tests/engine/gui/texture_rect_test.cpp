/*
 * Draws a two-row picture enlarged to 40 x 40, then flipped, and tells the rows apart by colour.
 */
#include "engine/gui/texture_rect.h"

#include <gtest/gtest.h>

#include "engine/render/image_texture.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;
using test::kBlue;
using test::kRed;

using TextureRectTest = GuiDrawFixture;

TEST_F(TextureRectTest, ShowsItsPictureStretchedAndMirrored) {
    // Two rows: red over blue.
    const Ref<Texture> texture =
        ImageTexture::create(test::make_image(1, 2, {kRed, kBlue}), TextureFilter::Nearest);
    auto* rect = add(new TextureRect());
    rect->set_texture(texture);
    EXPECT_EQ(rect->get_size(), Vec2(1, 2));  // the picture's size
    // Lets the control take a size of its own instead of the picture's.
    rect->set_expand(true);
    rect->set_size({40, 40});
    Ref<Image> image = frame();
    // Each picture row covers 20 pixels, so y 5 samples the first and y 35 the second.
    EXPECT_EQ(at(image, 20, 5), kRed);
    EXPECT_EQ(at(image, 20, 35), kBlue);
    rect->set_flip_v(true);
    image = frame();
    EXPECT_EQ(at(image, 20, 5), kBlue);
    EXPECT_EQ(at(image, 20, 35), kRed);
}

}  // namespace
}  // namespace vn
