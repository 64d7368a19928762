/*
 * Walks a texture button through its states and checks which picture it picks, then how that
 * picture is sized and placed. Solid colours, one for each state, let a single pixel tell which
 * picture was drawn.
 */
#include "engine/gui/texture_button.h"

#include <gtest/gtest.h>

#include "engine/render/image_texture.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;

using TextureButtonTest = GuiDrawFixture;

// Makes a square of one colour; nearest filtering keeps the colours exact for comparison.
Ref<Texture> swatch(test::Rgba color, int size = 10) {
    return ImageTexture::create(
        test::make_image(size, size, std::vector<test::Rgba>(size_t(size * size), color)),
        TextureFilter::Nearest);
}

TEST_F(TextureButtonTest, ShowsThePictureOfItsState) {
    auto* button = add(new TextureButton());
    const Ref<Texture> normal = swatch(test::kRed);
    const Ref<Texture> hover = swatch(test::kGreen);
    const Ref<Texture> pressed = swatch(test::kBlue);
    button->set_normal_texture(normal);
    button->set_hover_texture(hover);
    button->set_pressed_texture(pressed);
    EXPECT_EQ(button->get_size(), Vec2(10, 10));  // the normal picture's size
    EXPECT_EQ(button->get_shown_texture(), normal);
    move({5, 5});
    EXPECT_EQ(button->get_shown_texture(), hover);
    press({5, 5});
    EXPECT_EQ(button->get_shown_texture(), pressed);
    release({5, 5});
    // The pointer is still over the button, so disabled must win over hover.
    button->set_disabled(true);  // no disabled picture: the normal one
    EXPECT_EQ(button->get_shown_texture(), normal);

    button->set_disabled(false);
    button->set_focused_texture(swatch({255, 255, 255, 255}, 4));
    button->grab_focus();
    // Moves the pointer off, so that the normal picture is shown and not the hover one.
    move({30, 30});
    const Ref<Image> image = frame();
    EXPECT_EQ(at(image, 1, 1), test::kWhite);  // the focus picture over the normal one
    // The focus picture is only 4 x 4, so it does not reach (8, 8).
    EXPECT_EQ(at(image, 8, 8), test::kRed);
}

TEST_F(TextureButtonTest, AnExpandingButtonStretchesItsPicture) {
    auto* button = add_at<TextureButton>({0, 0, 30, 20});
    button->set_normal_texture(swatch(test::kRed));
    button->set_expand(true);
    button->set_size({30, 20});
    // When expanding, the picture no longer sets a minimum size.
    EXPECT_EQ(button->get_combined_minimum_size(), Vec2());
    EXPECT_EQ(at(frame(), 28, 18), test::kRed);
    // The 10 x 10 picture now covers x 10 to 20 and y 5 to 15, leaving (2, 2) to the background.
    button->set_stretch_mode(TextureStretch::STRETCH_KEEP_CENTERED);
    const Ref<Image> image = frame();
    EXPECT_EQ(at(image, 15, 10), test::kRed);
    EXPECT_EQ(at(image, 2, 2), test::kBlack);
}

}  // namespace
}  // namespace vn
