/*
 * Compresses small generated pictures to DXT1 and DXT5 blocks, decompresses them and judges the
 * result by its mean error per channel value, because the formats are lossy and an exact
 * comparison would fail. The gradients come from the shared picture helper, whose alpha argument
 * selects a constant or a ramp across. Further cases pin down how the automatic mode picks a
 * format, what becomes of alpha, and sizes that are zero or no multiple of the 4-pixel block.
 */
#include "engine/image/s3tc_codec.h"

#include <gtest/gtest.h>

#include "tests/engine/image/test_pictures.h"

namespace vn {
namespace {

using Mode = Image::CompressMode;
using Format = Image::Format;

TEST(S3tcCodec, GradientsSurviveARoundTripWithASmallError) {
    struct Case {
        const char* name;
        Mode mode;
        int alpha;  // -1: an alpha ramp
        Format format;
        double bound;
    };
    // Per channel value out of 255; a misplaced block or channel costs tens.
    const Case cases[] = {
        {"opaque DXT1", Mode::DXT1, 255, Format::DXT1, 4.5},
        {"opaque DXT5", Mode::DXT5, 255, Format::DXT5, 4.5},
        {"alpha ramp DXT5", Mode::DXT5, -1, Format::DXT5, 4.5},
    };
    // 37x21 leaves partial blocks on the right and at the bottom.
    constexpr int kWidth = 37;
    constexpr int kHeight = 21;
    for (const Case& c : cases) {
        for (float quality : {0.0f, 0.8f, 1.0f}) {  // each colour fit
            for (bool srgb : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << " quality " << quality << " srgb " << srgb);
                Ref<Image> source = test::gradient_picture(kWidth, kHeight, c.alpha);
                Ref<Image> blocks = S3tcCodec::compressed(*source, c.mode, srgb, quality);
                EXPECT_EQ(blocks->format(), c.format);
                EXPECT_EQ(blocks->width(), kWidth);
                EXPECT_EQ(blocks->data().size(), Image::data_size(kWidth, kHeight, c.format));
                Ref<Image> back = S3tcCodec::decompressed(*blocks);
                EXPECT_EQ(back->format(), Format::RGBA8);
                // The error sum indexes both pictures by the size of the first, so unequal sizes
                // have to stop the test here.
                ASSERT_EQ(back->data().size(), source->data().size());
                EXPECT_LT(test::mean_absolute_error(*source, *back), c.bound);
            }
        }
    }
}

TEST(S3tcCodec, PicturesSmallerThanABlockRoundTrip) {
    for (Mode mode : {Mode::DXT1, Mode::DXT5}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Ref<Image> source = Image::create(3, 2);
        // DXT1 gets an opaque fill because it cannot hold an alpha of 100. A flat colour loses
        // little, hence a tighter bound than for the gradients.
        source->fill(Color::from_rgba8(90, 160, 30, mode == Mode::DXT5 ? 100 : 255));
        Ref<Image> back = S3tcCodec::decompressed(*S3tcCodec::compressed(*source, mode, true, 1));
        EXPECT_LT(test::mean_absolute_error(*source, *back), 2.0);
    }
}

TEST(S3tcCodec, AutoTakesDxt5OnlyWhenSomeAlphaIsBelowOpaque) {
    Ref<Image> opaque = test::gradient_picture(9, 7);
    EXPECT_EQ(S3tcCodec::auto_format(*opaque), Format::DXT1);
    EXPECT_EQ(S3tcCodec::compressed(*opaque, Mode::Auto, true, 0.7f)->format(), Format::DXT1);

    Ref<Image> nearly = opaque->duplicate();
    // (8, 6) is the last pixel of the 9x7 picture, so its alpha is the last byte of the data read
    // back below.
    nearly->set_pixel(8, 6, Color::from_rgba8(10, 20, 30, 254));
    EXPECT_EQ(S3tcCodec::auto_format(*nearly), Format::DXT5);
    Ref<Image> back =
        S3tcCodec::decompressed(*S3tcCodec::compressed(*nearly, Mode::Auto, true, 0.7f));
    EXPECT_EQ(back->data()[back->data().size() - 1], 254);

    EXPECT_EQ(S3tcCodec::auto_format(*Image::create(0, 0)), Format::DXT1);
}

TEST(S3tcCodec, Dxt1KeepsOnlyOnOffAlphaWhileDxt5KeepsTheRamp) {
    Ref<Image> ramp = test::gradient_picture(16, 4, -1);
    Ref<Image> dxt1 = S3tcCodec::decompressed(*S3tcCodec::compressed(*ramp, Mode::DXT1, false, 1));
    Ref<Image> dxt5 = S3tcCodec::decompressed(*S3tcCodec::compressed(*ramp, Mode::DXT5, false, 1));
    for (int x = 0; x < 16; ++x) {
        SCOPED_TRACE(x);
        const float alpha1 = dxt1->get_pixel(x, 0).a;
        EXPECT_TRUE(alpha1 == 0.0f || alpha1 == 1.0f);
        // Alpha rises by 17 a column, so the first block holds 0, 17, 34 and 51. With 0 and 51 as
        // end points the eight DXT5 levels lie about 7.3 apart; 17 falls nearest to 14.6, an error
        // of about 2.4.
        EXPECT_NEAR(dxt5->get_pixel(x, 0).a, ramp->get_pixel(x, 0).a, 3.0 / 255);
    }
}

TEST(S3tcCodec, EmptyPicturesGiveEmptyBlocksAndBack) {
    // A width of zero makes the picture empty whatever its height; the requested format must still
    // be reported.
    Ref<Image> blocks = S3tcCodec::compressed(*Image::create(0, 5), Mode::DXT5, true, 0.7f);
    EXPECT_EQ(blocks->format(), Format::DXT5);
    EXPECT_TRUE(blocks->data().empty());
    EXPECT_TRUE(S3tcCodec::decompressed(*blocks)->is_empty());
}

}  // namespace
}  // namespace vn
