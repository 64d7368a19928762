/*
 * Checks PNG output in two ways: encode gives the bytes in memory, and save puts the same bytes in
 * a file. Encoded pictures go back through ImageDecoder and must match the source exactly.
 * Pictures that cannot be written give no bytes from encode, and from save an error with one
 * printed line. The file tests work in the test framework's temporary folder.
 */
#include "engine/image/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/print.h"
#include "engine/image/image_decoder.h"
#include "tests/engine/image/test_pictures.h"

namespace vn {
namespace {

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty vector.
std::vector<uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngWriter, EncodedPicturesDecodeToTheSamePixels) {
    for (auto [width, height] : {std::pair{7, 5}, {1, 1}, {1, 9}, {64, 2}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Ref<Image> source = test::gradient_picture(width, height, -1);
        const std::vector<uint8_t> png = PngWriter::encode(*source);
        // Guards the reads below, which take the first four bytes without checking the length.
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 4),
                  (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
        DecodedImage decoded = ImageDecoder::decode(png, "memory");
        ASSERT_TRUE(decoded.image) << decoded.message;
        EXPECT_EQ(decoded.image->width(), width);
        EXPECT_EQ(decoded.image->height(), height);
        // PNG is lossless, so every byte must match, unlike in a comparison with JPEG.
        EXPECT_EQ(decoded.image->data(), source->data());
    }
}

TEST(PngWriter, CompressedOrEmptyPicturesHaveNoPng) {
    Ref<Image> blocks = test::gradient_picture(4, 4);
    blocks->compress(Image::CompressMode::DXT1, true, 0.5f);
    EXPECT_TRUE(PngWriter::encode(*blocks).empty());
    // A width of zero is enough to make a picture empty, even with a height of 3.
    EXPECT_TRUE(PngWriter::encode(*Image::create(0, 3)).empty());
}

TEST(PngWriter, SaveWritesTheFileAndReplacesAnOldOne) {
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / "png_writer_test_save.png";
    {
        // The inner scope closes the stream, so the old text is on disk before save opens the same
        // path.
        std::ofstream old(path, std::ios::binary);
        old << "an older, longer file that must be replaced entirely by the new picture";
    }
    Ref<Image> source = test::gradient_picture(6, 3);
    ASSERT_EQ(PngWriter::save(*source, path.string()), Error::Ok);
    const std::vector<uint8_t> file = read_file(path);
    // Comparing the whole file also catches remains of the old text after the new picture.
    EXPECT_EQ(file, PngWriter::encode(*source));
    std::filesystem::remove(path);
}

TEST(PngWriter, SaveReportsWhatFailed) {
    // The parent folder does not exist, so opening the file must fail; save is not expected to
    // create folders.
    const std::string missing_folder =
        (std::filesystem::path(testing::TempDir()) / "no_such_folder" / "shot.png").string();
    Ref<Image> blocks = test::gradient_picture(4, 4);
    blocks->compress(Image::CompressMode::DXT5, true, 0.5f);
    struct Case {
        const char* name;
        Ref<Image> image;
        Error error;
        std::string line;
    };
    // Both cases use the same impossible path. The compressed picture still gets the message about
    // its format, so the picture has to be checked before the file is opened.
    const Case cases[] = {
        {"no folder", test::gradient_picture(2, 2), Error::FileCantOpen,
         "Cannot save PNG: cannot open " + missing_folder + " for writing"},
        {"compressed", blocks, Error::InvalidParameter,
         "Cannot save " + missing_folder + " as PNG: the picture is DXT5 and 4x4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(PngWriter::save(*c.image, missing_folder), c.error);
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        EXPECT_FALSE(std::filesystem::exists(missing_folder));
    }
}

}  // namespace
}  // namespace vn
