#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/error.h"

namespace vn {

class Image;

// Writes RGBA8 pictures as PNG files.
class PngWriter {
public:
    // The whole file in memory; empty when the picture is compressed or empty.
    static std::vector<uint8_t> encode(const Image& image);
    // Writes the file at an OS path, replacing one that is there. Prints what failed.
    static Error save(const Image& image, const std::string& path);
};

}  // namespace vn
