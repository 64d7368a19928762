/*
 * Exercises Image as an object that changes in place: pixel access, fill, flip, halve, resize,
 * compression, copying and calls by method name. Operations report through an Error value, and a
 * refused one must also print one line and leave the picture as it was. The tests therefore take a
 * copy of the bytes before a bad call and compare afterwards, with PrintCapture collecting the
 * lines. Compression switches the format, and pixel operations are refused until decompress brings
 * RGBA8 back.
 */
#include "engine/image/image.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/print.h"
#include "tests/engine/image/test_pictures.h"

namespace vn {
namespace {

using test::grey_picture;
using test::reds;

TEST(Image, PixelsReadBackWhatWasSetAndOutsideIsTransparentBlack) {
    Ref<Image> image = Image::create(3, 2);
    const Color orange = Color::from_rgba8(255, 128, 0, 200);
    image->set_pixel(2, 1, orange);
    EXPECT_EQ(image->get_pixel(2, 1), orange);
    EXPECT_EQ(image->get_pixel(0, 0), Color(0, 0, 0, 0));
    // Rows are stored one after another, so (2, 1) in a 3x2 picture is pixel 1 * 3 + 2 = 5, the
    // last four of the 24 bytes.
    const size_t last = image->data().size() - 4;
    EXPECT_EQ(std::vector<uint8_t>(image->data().begin() + last, image->data().end()),
              (std::vector<uint8_t>{255, 128, 0, 200}));

    const std::vector<uint8_t> before = image->data();
    // One step outside each edge. An unchecked write at (3, 0) would land on (0, 1) without
    // leaving the buffer, which is why the whole buffer is compared afterwards.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        image->set_pixel(x, y, orange);
        EXPECT_EQ(image->get_pixel(x, y), Color(0, 0, 0, 0));
    }
    EXPECT_EQ(image->data(), before);
}

TEST(Image, FillSetsEveryPixelWithColoursClampedToBytes) {
    Ref<Image> image = Image::create(3, 3);
    // 2.0 is clamped to 255 and -1.0 to 0, while 0.5 * 255 = 127.5 rounds up to 128.
    ASSERT_EQ(image->fill(Color(2.0f, 0.5f, -1.0f, 1.0f)), Error::Ok);
    for (size_t i = 0; i < image->data().size(); i += 4) {
        EXPECT_EQ(std::vector<uint8_t>(image->data().begin() + i, image->data().begin() + i + 4),
                  (std::vector<uint8_t>{255, 128, 0, 255}));
    }
}

TEST(Image, FlipVerticallyReversesTheRows) {
    struct Case {
        int width;
        std::vector<uint8_t> rows, flipped;
    };
    // The values run row by row, so with width 2 the pairs trade places but keep their inner
    // order. A single row stays as it is, and a picture without rows is accepted rather than
    // refused.
    const Case cases[] = {
        {2, {1, 2, 3, 4, 5, 6}, {5, 6, 3, 4, 1, 2}},  // odd height: the middle row stays
        {1, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {3, {1, 2, 3}, {1, 2, 3}},
        {2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        Ref<Image> image = grey_picture(c.width, c.rows);
        ASSERT_EQ(image->flip_vertically(), Error::Ok);
        EXPECT_EQ(reds(*image), std::vector<int>(c.flipped.begin(), c.flipped.end()));
    }
}

TEST(Image, HalveAndResizeWorkInPlace) {
    // The rows are 10 20 30 40 and 50 60 70 80. The left block averages to (10 + 20 + 50 + 60) / 4
    // = 35 and the right one to 220 / 4 = 55.
    Ref<Image> image = grey_picture(4, {10, 20, 30, 40, 50, 60, 70, 80});
    ASSERT_EQ(image->halve(), Error::Ok);
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 1);
    EXPECT_EQ(reds(*image), (std::vector<int>{35, 55}));

    // Starts from the 2x1 picture left by the halving, so each pixel appears twice across and the
    // row three times down.
    ASSERT_EQ(image->resize(4, 3, Interpolation::Nearest), Error::Ok);
    EXPECT_EQ(image->width(), 4);
    EXPECT_EQ(image->height(), 3);
    EXPECT_EQ(reds(*image), (std::vector<int>{35, 35, 55, 55, 35, 35, 55, 55, 35, 35, 55, 55}));
}

TEST(Image, ArgumentsOutOfRangeAreRefusedAndKeepThePicture) {
    std::vector<std::string> lines;
    // The callback holds a reference to lines, so lines has to be declared first in order to
    // outlive the capture.
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    Ref<Image> image = test::gradient_picture(5, 4);
    const std::vector<uint8_t> before = image->data();
    // A zero width, a zero height, a negative side and a side one above the limit.
    for (auto [width, height] : {std::pair{0, 4}, {4, 0}, {-3, 2}, {Image::kMaxSize + 1, 1}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        EXPECT_EQ(image->resize(width, height), Error::InvalidParameter);
        EXPECT_EQ(image->width(), 5);
        EXPECT_EQ(image->data(), before);
    }
    // 5 and 3 are each one past the last valid value, so the casts build enum values that match no
    // enumerator.
    EXPECT_EQ(image->resize(4, 4, static_cast<Interpolation>(5)), Error::InvalidParameter);
    EXPECT_EQ(image->compress(static_cast<Image::CompressMode>(3), true, 0.7f),
              Error::InvalidParameter);
    EXPECT_EQ(image->data(), before);
    // Four sizes, one interpolation and one compression mode were refused, with one line for each.
    // Index 4 is therefore the interpolation and index 5 the mode.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Image.resize: 0x4 is not a size between 1 and 8192");
    EXPECT_EQ(lines[4], "Image.resize: 5 is not an interpolation (0 to 4)");
    EXPECT_EQ(lines[5], "Image.compress: 3 is not a compression mode (0 auto, 1 DXT1, 2 DXT5)");
}

TEST(Image, CompressAndDecompressChangeTheFormatInPlace) {
    // Neither side is a multiple of four, while DXT stores 4x4 blocks. The picture needs 3x2
    // blocks but must still report its own width of 10.
    Ref<Image> image = test::gradient_picture(10, 6);
    ASSERT_EQ(image->compress(Image::CompressMode::Auto, true, 0.7f), Error::Ok);
    EXPECT_EQ(image->format(), Image::Format::DXT1);
    EXPECT_TRUE(image->is_compressed());
    EXPECT_EQ(image->width(), 10);
    EXPECT_EQ(image->data().size(), Image::data_size(10, 6, Image::Format::DXT1));

    ASSERT_EQ(image->decompress(), Error::Ok);
    EXPECT_EQ(image->format(), Image::Format::RGBA8);
    // The padding that fills up the last blocks is gone: the size is that of 10x6 pixels, not of
    // 12x8.
    EXPECT_EQ(image->data().size(), 10u * 6u * 4u);
    const std::vector<uint8_t> pixels = image->data();
    EXPECT_EQ(image->decompress(), Error::Ok);  // already pixels: nothing changes
    EXPECT_EQ(image->data(), pixels);
}

TEST(Image, PixelOperationsRefuseACompressedPictureAndLeaveItAlone) {
    // The first member is the method name as it must appear in the printed message, so the two
    // have to stay in step.
    const std::pair<const char*, std::function<Error(Image&)>> operations[] = {
        {"fill", [](Image& i) { return i.fill(Color::white()); }},
        {"flip_vertically", [](Image& i) { return i.flip_vertically(); }},
        {"halve", [](Image& i) { return i.halve(); }},
        {"resize", [](Image& i) { return i.resize(2, 2); }},
        {"compress", [](Image& i) { return i.compress(Image::CompressMode::DXT5, false, 1.0f); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        std::vector<std::string> lines;
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        // Each operation gets a fresh picture and its own list of lines, so one that wrongly
        // changed its picture could not affect the next.
        Ref<Image> image = test::gradient_picture(8, 4);
        image->compress(Image::CompressMode::DXT1, false, 0.0f);
        const std::vector<uint8_t> blocks = image->data();
        EXPECT_EQ(operation(*image), Error::InvalidParameter);
        EXPECT_EQ(image->format(), Image::Format::DXT1);
        EXPECT_EQ(image->width(), 8);
        EXPECT_EQ(image->data(), blocks);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("Image.") + name +
                                ": the picture is DXT1-compressed; decompress it first");
    }
}

TEST(Image, DuplicateIsAnIndependentCopy) {
    Ref<Image> image = test::gradient_picture(3, 3);
    image->set_path("res://Images/a.png");
    Ref<Image> copy = image->duplicate();
    EXPECT_EQ(copy->data(), image->data());
    // Writing to the copy must not reach the original, which would happen if both shared one
    // buffer. The path is not carried over to the copy.
    copy->set_pixel(0, 0, Color::white());
    EXPECT_NE(copy->data(), image->data());
    EXPECT_TRUE(copy->get_path().empty());
}

TEST(Image, OperationsAreCallableByName) {
    Ref<Image> image = test::gradient_picture(8, 8);
    Variant held = image;
    // A plain pointer that owns nothing; image and held stay in scope for all the calls made
    // through it.
    Object* object = held.to_object<Object>();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->is_class("Resource"));
    // Calls by name return a Variant, so an Error or a Format comes back as its integer value.
    EXPECT_EQ(object->call("halve").to_int(), static_cast<int64_t>(Error::Ok));
    EXPECT_EQ(object->call("resize", 3, 5).to_int(), static_cast<int64_t>(Error::Ok));
    EXPECT_EQ(object->call("get_width").to_int(), 3);
    EXPECT_EQ(object->call("get_height").to_int(), 5);
    // The result is not looked at here; the format and is_compressed checks below show whether the
    // call took effect.
    object->call("compress", static_cast<int>(Image::CompressMode::DXT5), true, 0.7);
    EXPECT_EQ(object->call("get_format").to_int(), static_cast<int64_t>(Image::Format::DXT5));
    EXPECT_TRUE(object->call("is_compressed").to_bool());
}

}  // namespace
}  // namespace vn
