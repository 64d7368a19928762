/*
 * Pins down the sizes and pixel values that ImageResizer gives when it halves a picture or resizes
 * it with each interpolation. Small grey rows with known results check the arithmetic, while
 * gradients and flat colours check rules that hold across many sizes. The trilinear test ties the
 * two entry points together by comparing a resize with repeated halving. Sources are built in
 * memory and results are read back as raw bytes, red values or single pixels.
 */
#include "engine/image/image_resizer.h"

#include <gtest/gtest.h>

#include "tests/engine/image/test_pictures.h"

namespace vn {
namespace {

using test::grey_picture;
using test::reds;

// The sweeps below loop over this list, so an interpolation added to the enum is tested only once
// it is added here too.
constexpr Interpolation kAllInterpolations[] = {Interpolation::Nearest, Interpolation::Bilinear,
                                                Interpolation::Cubic, Interpolation::Trilinear,
                                                Interpolation::Lanczos};

// Used for trace labels, so that a failure inside a loop tells which interpolation it came from.
const char* name_of(Interpolation interpolation) {
    switch (interpolation) {
        case Interpolation::Nearest:
            return "nearest";
        case Interpolation::Bilinear:
            return "bilinear";
        case Interpolation::Cubic:
            return "cubic";
        case Interpolation::Trilinear:
            return "trilinear";
        case Interpolation::Lanczos:
            return "lanczos";
    }
    // Reached only by a value that matches no enumerator; without it the function would end
    // without returning a value.
    return "?";
}

TEST(ImageResizerHalved, SidesAreHalvedRoundingDownAndOnePixelSidesStay) {
    struct Case {
        int width, height, halved_width, halved_height;
    };
    // 5x3 gives 2x1 because 5 / 2 and 3 / 2 round down. 1x5 gives 1x2: the side of one stays at
    // one instead of falling to zero. An empty picture stays 0x0 and is not raised to one pixel.
    const Case cases[] = {{4, 4, 2, 2}, {5, 3, 2, 1}, {1, 1, 1, 1}, {1, 5, 1, 2},
                          {7, 1, 3, 1}, {2, 1, 1, 1}, {0, 0, 0, 0}, {1280, 720, 640, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Ref<Image> half = ImageResizer::halved(*Image::create(c.width, c.height));
        EXPECT_EQ(half->width(), c.halved_width);
        EXPECT_EQ(half->height(), c.halved_height);
        EXPECT_EQ(half->data().size(),
                  Image::data_size(c.halved_width, c.halved_height, Image::Format::RGBA8));
    }
}

TEST(ImageResizerHalved, AveragesEachBlockPerChannelRoundingToNearest) {
    // 3x2: the last column has no partner and is dropped.
    const std::vector<uint8_t> square = {0, 10, 100, 255, 1, 20, 100, 255, 99, 99, 99, 99,
                                         2, 30, 100, 0,   4, 41, 101, 0,   99, 99, 99, 99};
    // Red is (0 + 1 + 2 + 4) / 4 = 1.75, giving 2; green is 101 / 4 = 25.25, giving 25; blue is
    // 401 / 4, giving 100; alpha is 510 / 4 = 127.5, giving 128, so halves round up. The lower row
    // is transparent yet counts fully, so halving does not weight colour by alpha.
    Ref<Image> half = ImageResizer::halved(*Image::create(3, 2, Image::Format::RGBA8, square));
    EXPECT_EQ(half->data(), (std::vector<uint8_t>{2, 25, 100, 128}));

    // A column of one pixel averages pairs of rows; a row of one pixel pairs of columns.
    Ref<Image> column = ImageResizer::halved(*grey_picture(1, {10, 21, 200, 100}));
    // (10 + 21) / 2 = 15.5 rounds up to 16, and (200 + 100) / 2 = 150.
    EXPECT_EQ(reds(*column), (std::vector<int>{16, 150}));
    Ref<Image> row = ImageResizer::halved(*grey_picture(4, {10, 21, 200, 100}));
    EXPECT_EQ(reds(*row), (std::vector<int>{16, 150}));
}

TEST(ImageResizerResized, EveryInterpolationMakesExactlyTheAskedSize) {
    struct Case {
        int width, height, new_width, new_height;
    };
    // The pairs cover growing, shrinking, an unchanged size and sides of one pixel. 5x3 to 2x7
    // shrinks one side while it enlarges the other, so the two axes must be handled independently.
    const Case cases[] = {{5, 3, 2, 7},   {1, 1, 4, 4},   {7, 1, 3, 1},      {1, 9, 1, 4},
                          {37, 21, 9, 5}, {9, 5, 37, 21}, {64, 36, 128, 72}, {3, 3, 3, 3}};
    for (Interpolation interpolation : kAllInterpolations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << name_of(interpolation) << " " << c.width << "x" << c.height << " to "
                         << c.new_width << "x" << c.new_height);
            Ref<Image> source = test::gradient_picture(c.width, c.height);
            Ref<Image> result =
                ImageResizer::resized(*source, c.new_width, c.new_height, interpolation);
            // Stops here if there is no picture, because the checks below dereference it.
            ASSERT_TRUE(result);
            EXPECT_EQ(result->width(), c.new_width);
            EXPECT_EQ(result->height(), c.new_height);
            EXPECT_EQ(result->data().size(),
                      Image::data_size(c.new_width, c.new_height, Image::Format::RGBA8));
        }
    }
}

TEST(ImageResizerResized, TinyPicturesGetTheKnownValuesOfEachInterpolation) {
    struct Case {
        Interpolation interpolation;
        std::vector<uint8_t> source;
        int new_width;
        std::vector<int> expected;
    };
    // Bilinear at a quarter gives 255 * 0.25 = 63.75, so 64, and at three quarters 191.25, so 191.
    // Nearest from four pixels to two puts the new centres at 1.0 and 3.0 in source units, which
    // picks the second and fourth pixels. Trilinear halves 10, 20, 30, 40 to 15, 35 and then to
    // 25.
    const Case cases[] = {
        // Enlarging a black-white pair to four pixels: new centres fall at a quarter and
        // three quarters between the old ones.
        {Interpolation::Nearest, {0, 255}, 4, {0, 0, 255, 255}},
        {Interpolation::Bilinear, {0, 255}, 4, {0, 64, 191, 255}},
        {Interpolation::Trilinear, {0, 255}, 4, {0, 64, 191, 255}},
        // Catmull-Rom weights at 1/4 and 3/4 give 0.203 of the far pixel; the undershoot at
        // the ends is clamped.
        {Interpolation::Cubic, {0, 255}, 4, {0, 52, 203, 255}},
        // Lanczos-3 overshoots further, then is clamped.
        {Interpolation::Lanczos, {0, 255}, 4, {0, 54, 201, 255}},
        // Reductions.
        {Interpolation::Nearest, {10, 20, 30, 40}, 2, {20, 40}},
        {Interpolation::Trilinear, {10, 20, 30, 40}, 2, {15, 35}},
        {Interpolation::Trilinear, {10, 20, 30, 40}, 1, {25}},
        {Interpolation::Lanczos, {0, 255, 0, 255}, 2, {93, 162}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << name_of(c.interpolation) << " to " << c.new_width);
        // Each source is a single row, as wide as its list of values, so only horizontal filtering
        // changes the numbers.
        Ref<Image> source = grey_picture(static_cast<int>(c.source.size()), c.source);
        Ref<Image> result = ImageResizer::resized(*source, c.new_width, 1, c.interpolation);
        EXPECT_EQ(reds(*result), c.expected);
    }
}

// Blending equal pixels must return the same pixel, which holds only if the weights add up to one,
// at the edges too. The alpha of 128 also shows that any weighting by alpha is undone without a
// rounding error.
TEST(ImageResizerResized, AFlatColourStaysFlatAtAnySize) {
    for (Interpolation interpolation : kAllInterpolations) {
        for (int size : {1, 3, 8, 13}) {
            SCOPED_TRACE(testing::Message() << name_of(interpolation) << " to " << size);
            Ref<Image> flat = Image::create(6, 4);
            flat->fill(Color::from_rgba8(200, 100, 50, 128));
            Ref<Image> result = ImageResizer::resized(*flat, size, size + 1, interpolation);
            for (size_t i = 0; i < result->data().size(); i += 4) {
                // i counts bytes, so i / 4 is the pixel number; its remainder by the width is the
                // column and its quotient the row.
                ASSERT_EQ(result->get_pixel(static_cast<int>(i / 4) % size,
                                            static_cast<int>(i / 4) / size),
                          Color::from_rgba8(200, 100, 50, 128));
            }
        }
    }
}

TEST(ImageResizerResized, TransparentPixelsLendNoColour) {
    // Opaque red beside transparent green: the blended pixels fade out but stay red.
    Ref<Image> source = Image::create(2, 1);
    source->set_pixel(0, 0, Color::from_rgba8(255, 0, 0, 255));
    source->set_pixel(1, 0, Color::from_rgba8(0, 255, 0, 0));
    // Nearest is left out because it copies whole pixels and would never give the partial alpha
    // expected below.
    for (Interpolation interpolation :
         {Interpolation::Bilinear, Interpolation::Cubic, Interpolation::Lanczos}) {
        SCOPED_TRACE(name_of(interpolation));
        Ref<Image> result = ImageResizer::resized(*source, 4, 1, interpolation);
        // The third of four pixels has its centre three quarters of the way towards the
        // transparent one. With bilinear weights only a quarter of the red pixel's alpha remains,
        // but its colour is still full red.
        const Color blended = result->get_pixel(2, 0);
        EXPECT_GT(blended.a, 0.0f);
        EXPECT_LT(blended.a, 1.0f);
        EXPECT_EQ(blended.r, 1.0f);
        EXPECT_EQ(blended.g, 0.0f);
    }
}

TEST(ImageResizerResized, TrilinearIsRepeatedHalvingAtPowersOfTwoAndBlendsBetween) {
    Ref<Image> source = test::gradient_picture(16, 8);
    // 16x8 becomes 8x4 and then 4x2, exactly the size asked for below, so there is nothing left to
    // blend and the bytes must be equal.
    Ref<Image> quarter = ImageResizer::halved(*ImageResizer::halved(*source));
    EXPECT_EQ(ImageResizer::resized(*source, 4, 2, Interpolation::Trilinear)->data(),
              quarter->data());

    // Between two halvings the result lies between what either gives.
    Ref<Image> half = ImageResizer::halved(*source);
    // 6x3 falls between the halvings 8x4 and 4x2, so both contribute to it.
    Ref<Image> blended = ImageResizer::resized(*source, 6, 3, Interpolation::Trilinear);
    Ref<Image> sharper = ImageResizer::resized(*half, 6, 3, Interpolation::Bilinear);
    Ref<Image> softer = ImageResizer::resized(*quarter, 6, 3, Interpolation::Bilinear);
    // If the two bounds were equal everywhere, the range check below would say nothing about
    // blending.
    EXPECT_NE(sharper->data(), softer->data());
    for (size_t i = 0; i < blended->data().size(); ++i) {
        // Either bound may be the larger at a given byte, so they are ordered for each byte
        // separately.
        const auto [low, high] = std::minmax(sharper->data()[i], softer->data()[i]);
        EXPECT_GE(blended->data()[i], low) << i;
        EXPECT_LE(blended->data()[i], high) << i;
    }
}

TEST(ImageResizerResized, AnEmptyPictureGivesATransparentOne) {
    // With no source pixels to sample, the result still has the requested size and is filled with
    // zero bytes: 3 * 2 * 4 = 24 of them.
    Ref<Image> result = ImageResizer::resized(*Image::create(0, 0), 3, 2, Interpolation::Lanczos);
    EXPECT_EQ(result->width(), 3);
    EXPECT_EQ(result->data(), std::vector<uint8_t>(3 * 2 * 4, 0));
}

}  // namespace
}  // namespace vn
