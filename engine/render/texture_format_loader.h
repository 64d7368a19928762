#pragma once

#include "engine/io/resource_format_loader.h"

namespace vn {

// Reads PNG, JPEG and WebP files as image textures (Texture::get_image() gives the picture).
// Register it with the resource loader at start-up.
class TextureFormatLoader : public ResourceFormatLoader {
public:
    bool handles_extension(const std::string& extension) const override;
    Ref<Resource> load(const std::string& path, std::vector<uint8_t> bytes,
                       ResourceLoader& loader) override;
};

}  // namespace vn
