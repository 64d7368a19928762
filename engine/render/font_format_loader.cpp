/*
 * Passes the bytes of ttf and otf files to Font, with the path as the name for its error lines;
 * extensions must be lower case.
 */
#include "engine/render/font_format_loader.h"

#include "engine/render/font.h"

namespace vn {

bool FontFormatLoader::handles_extension(const std::string& extension) const {
    return extension == "ttf" || extension == "otf";
}

Ref<Resource> FontFormatLoader::load(const std::string& path, std::vector<uint8_t> bytes,
                                     ResourceLoader&) {
    return Font::create_from_bytes(std::move(bytes), path, kDefaultSize);
}

}  // namespace vn
