/*
 * Checks how encoded bytes become pixels, or an error with a message. Inputs are byte tables,
 * files made on the spot by PngWriter or SDL's own encoders, and copies of them cut short or
 * altered. Each goes through ImageDecoder::decode along with a path that serves as a label in the
 * message. A good picture comes back as an image with Error::Ok, a bad one as no image,
 * Error::FileCorrupt and a message that starts with the path. Tests assert the image before they
 * dereference it.
 */
#include "engine/image/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "engine/image/png_writer.h"
#include "tests/engine/image/test_pictures.h"

namespace vn {
namespace {

// A 2x1 palette PNG: an opaque green pixel and a transparent one (a tRNS entry).
const std::vector<uint8_t> kPalettePng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3,
    0xfc, 0x8f, 0xb8, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0x00, 0x00, 0x00, 0x00,
    0xff, 0x00, 0x36, 0x43, 0x44, 0xbd, 0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x00,
    0x40, 0xe6, 0xd8, 0x66, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63,
    0x60, 0x64, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02, 0x49, 0x1e, 0x9d, 0xdc, 0x00, 0x00, 0x00,
    0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A 2x1 lossless WebP: opaque red, then blue at alpha 127.
const std::vector<uint8_t> kLosslessWebp = {
    0x52, 0x49, 0x46, 0x46, 0x20, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50, 0x56, 0x50,
    0x38, 0x4c, 0x13, 0x00, 0x00, 0x00, 0x2f, 0x01, 0x00, 0x00, 0x10, 0x0f, 0x10, 0xfb,
    0x3f, 0xff, 0x07, 0xfc, 0x8f, 0x0a, 0x15, 0x88, 0xe8, 0x7f, 0x00, 0x00};

// Takes four RGBA bytes from the top row only, since the offset has no row part. x must be below
// the width, as nothing checks it.
std::vector<uint8_t> pixels_of(const Image& image, int x) {
    auto begin = image.data().begin() + x * 4;
    return {begin, begin + 4};
}

// The picture written by SDL's own encoder for format ("JPG" or "BMP").
std::vector<uint8_t> encode_with_sdl(const Image& image, const char* format) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it. The const_cast is there because SDL takes a non-const pointer; saving only reads through
    // it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.data().data()), image.width(), image.height(), 32,
        image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    // The memory stream cannot grow, so 65536 bytes is the ceiling for an encoded picture. The
    // pictures used here are at most 16x8.
    std::vector<uint8_t> buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 after rw tells SDL not to close the stream, which is still needed to ask for its
    // position.
    const int result = std::string(format) == "JPG" ? IMG_SaveJPG_RW(surface, rw, 0, 95)
                                                    : SDL_SaveBMP_RW(surface, rw, 0);
    // The position after writing is the encoded length, so the unused tail is cut off. A failed
    // save gives an empty vector.
    buffer.resize(result == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

TEST(ImageDecoder, ReadsPalettePngWithTransparency) {
    DecodedImage decoded = ImageDecoder::decode(kPalettePng, "res://Images/palette.png");
    ASSERT_TRUE(decoded.image) << decoded.message;
    EXPECT_EQ(decoded.error, Error::Ok);
    EXPECT_TRUE(decoded.message.empty());
    ASSERT_EQ(decoded.image->width(), 2);
    EXPECT_EQ(pixels_of(*decoded.image, 0), (std::vector<uint8_t>{0, 255, 0, 255}));
    // Only alpha is checked: the colour under a fully transparent pixel is not part of what this
    // test promises.
    EXPECT_EQ(pixels_of(*decoded.image, 1)[3], 0);
}

TEST(ImageDecoder, ReadsWebpWithAlpha) {
    DecodedImage decoded = ImageDecoder::decode(kLosslessWebp, "res://Images/tile.webp");
    ASSERT_TRUE(decoded.image) << decoded.message;
    ASSERT_EQ(decoded.image->width(), 2);
    ASSERT_EQ(decoded.image->height(), 1);
    EXPECT_EQ(pixels_of(*decoded.image, 0), (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(pixels_of(*decoded.image, 1), (std::vector<uint8_t>{0, 0, 255, 127}));
}

TEST(ImageDecoder, ReadsJpeg) {
    Ref<Image> source = Image::create(16, 8);
    source->fill(Color::from_rgba8(200, 120, 40));
    const std::vector<uint8_t> jpeg = encode_with_sdl(*source, "JPG");
    ASSERT_FALSE(jpeg.empty());
    DecodedImage decoded = ImageDecoder::decode(jpeg, "res://Images/photo.jpg");
    ASSERT_TRUE(decoded.image) << decoded.message;
    EXPECT_EQ(decoded.image->width(), 16);
    EXPECT_EQ(decoded.image->height(), 8);
    // JPEG is lossy, so the pixels are compared by average error rather than byte for byte.
    EXPECT_LT(test::mean_absolute_error(*source, *decoded.image), 3.0);
}

TEST(ImageDecoder, RefusesWhatIsNotAPictureItReadsNamingTheFile) {
    const std::vector<uint8_t> png = PngWriter::encode(*test::gradient_picture(16, 16));
    std::vector<uint8_t> damaged = png;
    std::vector<uint8_t> huge_png = png;
    // 9000 is 0x2328, so bytes 18 and 19 become 0x23 and 0x28. The header checksum is left as it
    // was and no longer matches, yet the size message is expected, so the size has to be judged
    // before the checksum.
    huge_png[18] = 9000 >> 8;  // the width in the header, big-endian from byte 16
    huge_png[19] = 9000 & 0xff;
    huge_png[23] = 2;
    // Flipping all eight bits guarantees that the byte changes, whatever value it had.
    damaged[damaged.size() / 2] ^= 0xff;  // inside the image data: its checksum fails
    const std::string text = "type: DictionaryData\n";
    // A WebP signature in front of a drawing another decoder would read.
    const std::string drawing = "<svg width='4' height='4'></svg>";
    // The header declares 2x6 and holds no zero byte, which would end the drawing's text.
    std::vector<uint8_t> disguised = {'R', 'I', 'F',  'F',  '0',  '0',  '0', '0', 'W',
                                      'E', 'B', 'P',  'V',  'P',  '8',  'L', '0', '0',
                                      '0', '0', 0x2f, 0x01, 0x40, 0x01, 0x10};
    disguised.insert(disguised.end(), drawing.begin(), drawing.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    // The 40-byte cut keeps the 8-byte signature and the 25-byte IHDR chunk, then stops inside the
    // next chunk's header. The 24-byte WebP keeps four of the five bytes that hold a lossless
    // picture's signature and size.
    const Case cases[] = {
        {"empty", {}, "the file is empty"},
        {"text", {text.begin(), text.end()}, "not a PNG, JPEG or WebP picture"},
        {"bitmap", encode_with_sdl(*test::gradient_picture(2, 2), "BMP"),
         "not a PNG, JPEG or WebP picture"},
        {"truncated", {png.begin(), png.begin() + 40}, "damaged PNG picture"},
        {"damaged", damaged, "damaged PNG picture"},
        {"disguised", disguised, "damaged WebP picture"},
        {"huge png", huge_png, "the PNG picture is 9000x2; a picture may have 1 to 8192 pixels"},
        {"truncated webp",
         {kLosslessWebp.begin(), kLosslessWebp.begin() + 24},
         "damaged WebP picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One .png path serves all the cases, so a message naming WebP shows that the format comes
        // from the bytes and not from the extension.
        DecodedImage decoded = ImageDecoder::decode(c.bytes, "res://Images/bad.png");
        EXPECT_FALSE(decoded.image);
        EXPECT_EQ(decoded.error, Error::FileCorrupt);
        // rfind with position 0 matches only at the start, so this is a prefix test and the
        // decoder may add details after the expected text.
        EXPECT_EQ(decoded.message.rfind("res://Images/bad.png: " + c.message, 0), 0u)
            << decoded.message;
    }
}

}  // namespace
}  // namespace vn
