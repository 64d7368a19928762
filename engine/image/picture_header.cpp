#include "engine/image/picture_header.h"

#include <cstring>

namespace vn {

namespace {

uint32_t big_endian(std::span<const uint8_t> bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

uint32_t little_endian(std::span<const uint8_t> bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
}

bool has_tag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 and CC (arithmetic
// coding conditions) share the range but are not frames.
bool is_frame_marker(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool is_standalone_marker(uint8_t marker) {
    return marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

std::optional<PictureHeader::Size> PictureHeader::png_size(std::span<const uint8_t> file) {
    // The 8-byte signature, then the IHDR chunk, which must come first.
    if (file.size() < 24 || !has_tag(file, 12, "IHDR")) return std::nullopt;
    return Size{big_endian(file, 16, 4), big_endian(file, 20, 4)};
}

std::optional<PictureHeader::Size> PictureHeader::jpeg_size(std::span<const uint8_t> file) {
    // Walks the marker segments after the start of image up to the frame header. Bytes
    // between segments are skipped as the decoder skips them.
    size_t at = 2;
    while (at < file.size()) {
        if (file[at] != 0xFF) {
            ++at;
            continue;
        }
        while (at < file.size() && file[at] == 0xFF) ++at;  // fill bytes
        if (at >= file.size()) break;
        const uint8_t marker = file[at++];
        if (marker == 0x00 || is_standalone_marker(marker)) continue;
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or scan data, no frame
        if (at + 2 > file.size()) break;
        const size_t length = big_endian(file, at, 2);
        if (length < 2) break;
        if (is_frame_marker(marker)) {
            if (at + 7 > file.size()) break;
            return Size{big_endian(file, at + 5, 2), big_endian(file, at + 3, 2)};
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<PictureHeader::Size> PictureHeader::webp_size(std::span<const uint8_t> file) {
    // "RIFF", size, "WEBP", then the first chunk's tag and size; its data starts at 20.
    if (!has_tag(file, 0, "RIFF") || !has_tag(file, 8, "WEBP")) return std::nullopt;
    if (has_tag(file, 12, "VP8 ") && file.size() >= 30) {
        // A lossy key frame: 3 bytes of frame tag, the start code, 14-bit sides.
        return Size{little_endian(file, 26, 2) & 0x3FFF, little_endian(file, 28, 2) & 0x3FFF};
    }
    if (has_tag(file, 12, "VP8L") && file.size() >= 25) {
        // Lossless: a signature byte, then width - 1 and height - 1 in 14 bits each.
        const uint32_t bits = little_endian(file, 21, 4);
        return Size{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    if (has_tag(file, 12, "VP8X") && file.size() >= 30) {
        // Extended: 4 bytes of flags, then canvas width - 1 and height - 1 in 24 bits each.
        return Size{int64_t{little_endian(file, 24, 3)} + 1,
                    int64_t{little_endian(file, 27, 3)} + 1};
    }
    return std::nullopt;
}

}  // namespace vn
