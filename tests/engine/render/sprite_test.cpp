/*
 * Checks what a Sprite puts on screen and how its properties are set by name. The drawing tests
 * add a sprite to the canvas fixture, change it through its setters and compare pixels of the next
 * frame. Flipping, centring and the region each change which texel lands on a given pixel, so
 * every texel has its own colour.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/render/image_texture.h"
#include "tests/engine/render/canvas_fixture.h"

namespace vn {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::Rgba;

using SpriteTest = test::CanvasFixture;

TEST_F(SpriteTest, ShowsItsTextureFlippedAndCentredAsAsked) {
    // A 2x2 texture at scale 2: each texel covers 2x2 pixels, 2 to 6 when centred on 4.
    Ref<ImageTexture> texture = ImageTexture::create(
        test::make_image(2, 2, {kRed, kGreen, kBlue, kWhite}), TextureFilter::Nearest);
    Sprite* sprite = add(new Sprite());
    sprite->set_texture(texture);
    sprite->set_scale({2, 2});
    sprite->set_position({4, 4});
    struct Case {
        const char* name;
        bool centered, flip_h, flip_v;
        Rgba at_2_2, at_5_2, at_2_5, at_5_5;
    } cases[] = {
        {"centred", true, false, false, kRed, kGreen, kBlue, kWhite},
        {"flip h", true, true, false, kGreen, kRed, kWhite, kBlue},
        {"flip v", true, false, true, kBlue, kWhite, kRed, kGreen},
        {"both", true, true, true, kWhite, kBlue, kGreen, kRed},
        {"corner at its position", false, false, false, kBlack, kBlack, kBlack, kRed},
    };
    // When not centred the texture covers pixels 4 to 8, so three of the probes miss it, and (5,
    // 5) falls into the first texel, which is red.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->set_centered(c.centered);
        sprite->set_flip_h(c.flip_h);
        sprite->set_flip_v(c.flip_v);
        // No redraw is requested here, so the setters themselves have to make the changed sprite
        // appear.
        Ref<Image> image = frame();
        EXPECT_EQ(test::pixel(*image, 2, 2), c.at_2_2);
        EXPECT_EQ(test::pixel(*image, 5, 2), c.at_5_2);
        EXPECT_EQ(test::pixel(*image, 2, 5), c.at_2_5);
        EXPECT_EQ(test::pixel(*image, 5, 5), c.at_5_5);
    }
}

TEST_F(SpriteTest, ShowsARegionOfItsTexture) {
    Ref<ImageTexture> texture = ImageTexture::create(
        test::make_image(2, 2, {kRed, kGreen, kBlue, kWhite}), TextureFilter::Nearest);
    Sprite* sprite = add(new Sprite());
    sprite->set_texture(texture);
    sprite->set_centered(false);
    sprite->set_region_enabled(true);
    // The region is given in texels: one texel at (1, 1), the white one.
    sprite->set_region_rect({1, 1, 1, 1});
    // The sprite takes the size of the region, not that of the 2x2 texture.
    EXPECT_EQ(sprite->get_rect(), Rect2(0, 0, 1, 1));
    Ref<Image> image = frame();
    EXPECT_EQ(test::pixel(*image, 0, 0), kWhite);
    EXPECT_EQ(test::pixel(*image, 1, 0), kBlack);
}

TEST_F(SpriteTest, TakesItsPropertiesByName) {
    Sprite* sprite = add(new Sprite());
    Ref<ImageTexture> texture = ImageTexture::create(Image::create(2, 2));
    EXPECT_TRUE(sprite->set("texture", Variant(texture)));
    // An array of four numbers is accepted for a rectangle, in the order x, y, width, height.
    EXPECT_TRUE(sprite->set("region_rect", Array{1, 2, 3, 4}));
    EXPECT_TRUE(sprite->set("self_modulate", Color(1, 0, 0)));
    // The getter returns a reference to the base type, so the expected side is converted to
    // compare the same types.
    EXPECT_EQ(sprite->get_texture(), Ref<Texture>(texture));
    EXPECT_EQ(sprite->get_region_rect(), Rect2(1, 2, 3, 4));
    EXPECT_EQ(sprite->get("self_modulate"), Variant(Color(1, 0, 0)));
}

}  // namespace
}  // namespace vn
