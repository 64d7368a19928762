// Feeds arbitrary bytes to the picture decoder: it must refuse or decode, never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/image/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vn::DecodedImage decoded = vn::ImageDecoder::decode(std::span(data, size), "fuzz");
    if (decoded.image && decoded.image->data().size() !=
                             vn::Image::data_size(decoded.image->width(), decoded.image->height(),
                                                  vn::Image::Format::RGBA8)) {
        __builtin_trap();
    }
    return 0;
}
