/*
 * Checks that a picture's size can be read from the first bytes of a PNG, JPEG or WebP file
 * without decoding it. The headers are written by hand, with riff wrapping WebP data in its
 * container. Each case pairs bytes with one of the PictureHeader functions, which share a
 * signature and so fit in one table. A reader gives the declared size, or an empty optional when
 * the header is cut short or holds no size.
 */
#include "engine/image/picture_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace vn {
namespace {

using Size = PictureHeader::Size;
using Reader = std::optional<Size> (*)(std::span<const uint8_t>);

// Builds a WebP file with a single chunk: 20 bytes of header, then data. The tag must have at
// least four characters. The chunk length is written to one byte, so data must stay below 256
// bytes. The container's own length is left at zero, so a reader that relied on it would fail
// these tests.
std::vector<uint8_t> riff(const char* tag, std::vector<uint8_t> data) {
    const auto byte = [](char c) { return static_cast<uint8_t>(c); };
    std::vector<uint8_t> file = {'R',
                                 'I',
                                 'F',
                                 'F',
                                 0,
                                 0,
                                 0,
                                 0,
                                 'W',
                                 'E',
                                 'B',
                                 'P',
                                 byte(tag[0]),
                                 byte(tag[1]),
                                 byte(tag[2]),
                                 byte(tag[3]),
                                 static_cast<uint8_t>(data.size()),
                                 0,
                                 0,
                                 0};
    file.resize(file.size() + data.size());
    std::copy(data.begin(), data.end(), file.end() - static_cast<ptrdiff_t>(data.size()));
    return file;
}

// Ends exactly after the height, so it is the shortest start that still holds both sides: 0x012c
// is 300 and 0xc8 is 200.
const std::vector<uint8_t> kPngStart = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13,
                                        'I',  'H', 'D', 'R', 0,    0,    0x01, 0x2c, 0, 0, 0, 0xc8};

// Start of image, an APP0 segment whose payload looks like a frame header, fill bytes and
// a stray byte, then the frame header: precision 8, height 0x0102, width 0x0304.
const std::vector<uint8_t> kJpegStart = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x0b, 0xff, 0xc0, 0x00, 0x11,
                                         0x08, 0x7f, 0x7f, 0x7f, 0x7f, 0x42, 0xff, 0xff, 0xff, 0xc0,
                                         0x00, 0x11, 0x08, 0x01, 0x02, 0x03, 0x04, 0x03};

TEST(PictureHeader, ReadsTheDeclaredSizeOfEachFormat) {
    struct Case {
        const char* name;
        Reader read;
        std::vector<uint8_t> file;
        int64_t width, height;
    };
    // JPEG stores the height before the width. In the lossy WebP, 0xc280 loses its top two bits
    // and leaves 0x0280. In the extended one the stored 0x00ffff and 0x010000 are each one less
    // than the side, giving 0x10000 and 0x10001.
    const Case cases[] = {
        {"png", PictureHeader::png_size, kPngStart, 300, 200},
        {"jpeg", PictureHeader::jpeg_size, kJpegStart, 0x0304, 0x0102},
        // Lossy: frame tag, start code 9d 01 2a, then 14-bit sides (the top bits scale).
        {"webp lossy", PictureHeader::webp_size,
         riff("VP8 ", {0, 0, 0, 0x9d, 0x01, 0x2a, 0x80, 0xc2, 0x68, 0x01}), 0x0280, 0x0168},
        // Lossless: signature, then width - 1 = 1 and height - 1 = 0 in 14 bits each.
        {"webp lossless", PictureHeader::webp_size, riff("VP8L", {0x2f, 0x01, 0, 0, 0x10}), 2, 1},
        // Extended: flags, reserved, then width - 1 and height - 1 in 24 bits each.
        {"webp extended", PictureHeader::webp_size,
         riff("VP8X", {0x10, 0, 0, 0, 0xff, 0xff, 0x00, 0x00, 0x00, 0x01}), 0x10000, 0x10001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Size> size = c.read(c.file);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

TEST(PictureHeader, GivesNothingForHeadersCutShortOrWithoutASize) {
    std::vector<uint8_t> not_ihdr = kPngStart;
    // Byte 12 is the first letter of the chunk type, so the size bytes are intact but no longer
    // belong to an IHDR chunk.
    not_ihdr[12] = 'X';
    const std::vector<uint8_t> scan_first = {0xff, 0xd8, 0xff, 0xda, 0x00, 0x02, 0xff, 0xc0};
    // A segment length counts its own two bytes, so zero is impossible. The ff c0 behind it must
    // not be taken for a frame header.
    const std::vector<uint8_t> zero_length = {0xff, 0xd8, 0xff, 0xe1, 0x00, 0x00, 0xff, 0xc0};
    struct Case {
        const char* name;
        Reader read;
        std::vector<uint8_t> file;
    };
    // The PNG loses the last byte of its height. The JPEG loses its last two bytes, the first of
    // which is the low half of the width. The cut WebP has two of the five bytes a lossless header
    // needs, while the ALPH chunk has nine bytes of data but a tag that declares no picture size.
    const Case cases[] = {
        {"png cut", PictureHeader::png_size, {kPngStart.begin(), kPngStart.end() - 1}},
        {"png without IHDR first", PictureHeader::png_size, not_ihdr},
        {"jpeg cut in the frame header",
         PictureHeader::jpeg_size,
         {kJpegStart.begin(), kJpegStart.end() - 2}},
        {"jpeg scan before any frame", PictureHeader::jpeg_size, scan_first},
        {"jpeg segment length below 2", PictureHeader::jpeg_size, zero_length},
        {"webp cut", PictureHeader::webp_size, riff("VP8L", {0x2f, 0x01})},
        {"webp unknown chunk", PictureHeader::webp_size, riff("ALPH", {1, 2, 3, 4, 5, 6, 7, 8, 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.read(c.file));
    }
}

}  // namespace
}  // namespace vn
