#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/image/image.h"

namespace vn {

// A decoded picture, or why there is none.
struct DecodedImage {
    Ref<Image> image;  // null on failure
    Error error = Error::Ok;
    std::string message;  // names the source and what is wrong; empty on success
};

// Reads PNG, JPEG and WebP files from memory into RGBA8 pictures. Other formats are refused,
// which keeps the decoders that outside files reach to these three.
class ImageDecoder {
public:
    // source_name (usually the file's path) is what the error message names.
    static DecodedImage decode(std::span<const uint8_t> bytes, std::string_view source_name);
};

}  // namespace vn
