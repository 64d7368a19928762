/*
 * Draws small pictures with a headless renderer and checks single pixels of what is read back.
 * Most tests follow one path: clear to a known colour, draw with a tint, flip, transform or clip,
 * then call read_pixels, which returns the current target or, with none set, the output. Pixel
 * positions count from the top, and the pixel helper turns them into the bottom-first rows of the
 * read-back. Other tests watch the upload counter to see when a texture is sent to a renderer
 * again.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/image_texture.h"
#include "engine/render/render_target.h"
#include "tests/engine/render/pixels.h"

namespace vn {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::pixel;
using test::Rgba;

class RendererTest : public ::testing::Test {
protected:
    // Each test gets a fresh renderer, so its upload counter starts anew and no clip or target is
    // carried over.
    std::unique_ptr<Renderer> renderer = Renderer::create_headless({4, 4});

    Ref<Image> frame() { return renderer->read_pixels(); }
};

TEST_F(RendererTest, ReadsBackBottomRowFirst) {
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->is_headless());
    renderer->clear(Color::black());
    renderer->draw_rect({0, 0, 4, 1}, {}, Color(1, 0, 0));  // the top row
    Ref<Image> image = frame();
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 4);
    ASSERT_EQ(image->height(), 4);
    EXPECT_EQ(test::pixel_top_first(*image, 0, 3), kRed);  // stored last
    EXPECT_EQ(test::pixel_top_first(*image, 0, 0), kBlack);
}

TEST_F(RendererTest, TintsTexturesWithTheModulateColour) {
    // A single white texel stretched over the output makes every pixel the modulate colour blended
    // over the black background.
    Ref<ImageTexture> white = ImageTexture::create(test::make_image(1, 1, {kWhite}));
    struct Case {
        Color modulate;
        Rgba expected;
    } cases[] = {
        {Color(1, 1, 1), kWhite},
        {Color(1, 0, 0), kRed},
        {Color(0, 0, 1, 1), kBlue},
        {Color(1, 1, 1, 0.5f), {128, 128, 128, 255}},  // half over black
        {Color(1, 1, 1, 0), kBlack},
    };
    // At alpha 0.5 white over black is 127.5, which is expected as 128, while the output's own
    // alpha stays 255.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected);
        renderer->clear(Color::black());
        renderer->draw_texture(*white, {0, 0, 4, 4}, {}, {}, c.modulate);
        EXPECT_EQ(pixel(*frame(), 2, 2), c.expected);
    }
}

TEST_F(RendererTest, FlipsAndMirrorsTextures) {
    // Nearest filtering keeps the four colours pure when 2x2 texels are stretched over 4x4 pixels;
    // blending between texels would spoil the exact comparisons.
    Ref<ImageTexture> texture = ImageTexture::create(
        test::make_image(2, 2, {kRed, kGreen, kBlue, kWhite}), TextureFilter::Nearest);
    struct Case {
        const char* name;
        uint8_t flip;
        Transform2D xform;
        Rgba top_left, top_right, bottom_left;
    } cases[] = {
        {"plain", FLIP_NONE, {}, kRed, kGreen, kBlue},
        {"flip h", FLIP_H, {}, kGreen, kRed, kWhite},
        {"flip v", FLIP_V, {}, kBlue, kWhite, kRed},
        {"mirrored x", FLIP_NONE, Transform2D({-1, 0}, {0, 1}, {4, 0}), kGreen, kRed, kWhite},
        {"mirrored and flipped", FLIP_H, Transform2D({-1, 0}, {0, 1}, {4, 0}), kRed, kGreen, kBlue},
    };
    // The mirroring transform maps x to 4 - x, so the picture stays inside the output with its
    // sides swapped. Together with FLIP_H the two cancel out, and the last case expects the same
    // corners as the plain one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->clear(Color::black());
        renderer->draw_texture(*texture, {0, 0, 4, 4}, {}, c.xform, Color::white(), c.flip);
        Ref<Image> image = frame();
        EXPECT_EQ(pixel(*image, 0, 0), c.top_left);
        EXPECT_EQ(pixel(*image, 3, 0), c.top_right);
        EXPECT_EQ(pixel(*image, 0, 3), c.bottom_left);
    }
}

TEST_F(RendererTest, DrawsRotatedPicturesAsTriangles) {
    Ref<ImageTexture> texture =
        ImageTexture::create(test::make_image(2, 1, {kRed, kBlue}), TextureFilter::Nearest);
    // A quarter turn about the centre of the output: left becomes top.
    const Transform2D turn = Transform2D::translation({2, 2}) *
                             Transform2D::from_parts({}, std::numbers::pi / 2, {1, 1}) *
                             Transform2D::translation({-2, -2});
    // The rightmost translation applies first: the centre goes to the origin, is turned there and
    // goes back. The point (1, 2) on the left half becomes (-1, 0), then (0, -1), and lands at (2,
    // 1) in the upper half.
    renderer->clear(Color::black());
    renderer->draw_texture(*texture, {0, 0, 4, 4}, {}, turn, Color::white());
    Ref<Image> image = frame();
    EXPECT_EQ(pixel(*image, 1, 0), kRed);
    EXPECT_EQ(pixel(*image, 1, 3), kBlue);
}

TEST(Renderer, DrawsShearedPicturesAsTriangles) {
    // The output is twice as wide as the picture because the slant pushes the lower rows to the
    // right.
    std::unique_ptr<Renderer> renderer = Renderer::create_headless({16, 8});
    std::vector<test::Rgba> halves;
    // Taking i % 8 gives the column, so each row has four red texels followed by four blue ones.
    for (int i = 0; i < 64; ++i) halves.push_back(i % 8 < 4 ? kRed : kBlue);
    Ref<ImageTexture> texture =
        ImageTexture::create(test::make_image(8, 8, halves), TextureFilter::Nearest);
    // x moves right by one pixel for every pixel down.
    const Transform2D shear({1, 0}, {1, 1}, {0, 0});
    renderer->clear(Color::black());
    renderer->draw_texture(*texture, {0, 0, 8, 8}, {}, shear, Color::white());
    Ref<Image> frame = renderer->read_pixels();
    // Pixel centres in row 6 lie at y 6.5, so the picture is shifted by 6.5 there. Pixel 8 samples
    // 8.5 - 6.5 = 2, in the red half, and pixel 12 samples 6, in the blue half.
    EXPECT_EQ(pixel(*frame, 1, 1), kRed);
    EXPECT_EQ(pixel(*frame, 0, 6), kBlack);  // left of the slanted edge
    EXPECT_EQ(pixel(*frame, 8, 6), kRed);
    EXPECT_EQ(pixel(*frame, 12, 6), kBlue);
}

TEST_F(RendererTest, ClipsDrawing) {
    renderer->clear(Color::black());
    renderer->set_clip(Rect2(0, 0, 2, 4));
    renderer->draw_rect({0, 0, 4, 4}, {}, Color(0, 1, 0));
    renderer->set_clip(Rect2(3, 0, 0, 4));  // an empty clip lets nothing through
    renderer->draw_rect({0, 0, 4, 4}, {}, Color(1, 0, 0));
    renderer->set_clip(std::nullopt);
    // Green at column 1 shows that the later red rectangle was held back, and black at column 3
    // that the green one stopped at the clip.
    Ref<Image> image = frame();
    EXPECT_EQ(pixel(*image, 1, 1), kGreen);
    EXPECT_EQ(pixel(*image, 3, 1), kBlack);
}

TEST_F(RendererTest, DrawsIntoTargetsApartFromTheOutput) {
    std::unique_ptr<RenderTarget> target = renderer->create_target({2, 3});
    ASSERT_TRUE(target);
    renderer->clear(Color(0, 0, 1));
    renderer->set_target(target.get());
    renderer->clear(Color(1, 0, 0));
    renderer->draw_rect({0, 2, 2, 1}, {}, Color(0, 1, 0));
    // The target is still set, so this reads its 2x3 picture and not the 4x4 output.
    Ref<Image> target_picture = frame();
    ASSERT_EQ(target_picture->width(), 2);
    ASSERT_EQ(target_picture->height(), 3);
    EXPECT_EQ(pixel(*target_picture, 0, 0), kRed);
    EXPECT_EQ(pixel(*target_picture, 0, 2), kGreen);

    renderer->set_target(nullptr);
    // The output kept the blue it was cleared to before the switch, untouched by the red clear of
    // the target.
    EXPECT_EQ(pixel(*frame(), 0, 0), kBlue);

    std::unique_ptr<Renderer> other = Renderer::create_headless({1, 1});
    // A target belongs to the renderer that made it; another renderer has no texture for it and
    // answers null.
    EXPECT_EQ(other->texture_of(*target), nullptr);
}

TEST_F(RendererTest, UploadsATextureOncePerRenderer) {
    Ref<ImageTexture> texture = ImageTexture::create(test::make_image(1, 1, {kWhite}));
    renderer->draw_texture(*texture, {0, 0, 1, 1}, {}, {}, Color::white());
    renderer->draw_texture(*texture, {1, 1, 1, 1}, {}, {}, Color::white());
    // Two draws of an unchanged texture share one upload.
    EXPECT_EQ(renderer->stats().texture_uploads, 1u);

    std::unique_ptr<Renderer> second = Renderer::create_headless({1, 1});
    second->draw_texture(*texture, {0, 0, 1, 1}, {}, {}, Color::white());
    EXPECT_EQ(second->stats().texture_uploads, 1u);
    second.reset();  // the copy dies with its renderer; the texture stays drawable here
    renderer->draw_texture(*texture, {0, 0, 1, 1}, {}, {}, Color::white());
    EXPECT_EQ(renderer->stats().texture_uploads, 1u);

    // A new image makes the uploaded copy stale, so the next draw sends it again, and the pixel
    // below must show the new colour.
    texture->set_image(test::make_image(1, 1, {kRed}));
    renderer->draw_texture(*texture, {0, 0, 1, 1}, {}, {}, Color::white());
    EXPECT_EQ(renderer->stats().texture_uploads, 2u);
    EXPECT_EQ(pixel(*frame(), 0, 0), kRed);
}

TEST_F(RendererTest, ResizesTheHeadlessOutput) {
    renderer->set_output_size({3, 2});
    EXPECT_EQ(renderer->get_output_size(), (Size2i{3, 2}));
    // The read-back has to follow the new size, not the 4x4 the renderer was created with.
    Ref<Image> image = frame();
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->height(), 2);
}

TEST(ImageTexture, RefusesMissingAndCompressedImages) {
    // Both refusals give a null reference, so callers must check what create returns.
    EXPECT_FALSE(ImageTexture::create(Ref<Image>()));
    EXPECT_FALSE(ImageTexture::create(Image::create(4, 4, Image::Format::DXT1)));
    Ref<ImageTexture> texture = ImageTexture::create(Image::create(2, 3));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->get_size(), Vec2(2, 3));
}

}  // namespace
}  // namespace vn
