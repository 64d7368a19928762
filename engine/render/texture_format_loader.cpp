/*
 * Turns the bytes of a picture file into an image texture: the decoder makes the image, which gets
 * its path and is then wrapped.
 */
#include "engine/render/texture_format_loader.h"

#include "engine/core/print.h"
#include "engine/image/image_decoder.h"
#include "engine/render/image_texture.h"

namespace vn {

// The match is exact, so the extension must come in lower case and without a dot.
bool TextureFormatLoader::handles_extension(const std::string& extension) const {
    return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "webp";
}

Ref<Resource> TextureFormatLoader::load(const std::string& path, std::vector<uint8_t> bytes,
                                        ResourceLoader&) {
    DecodedImage decoded = ImageDecoder::decode(bytes, path);
    if (!decoded.image) {
        print_line(decoded.message);
        return {};
    }
    decoded.image->set_path(path);
    return ImageTexture::create(decoded.image);
}

}  // namespace vn
