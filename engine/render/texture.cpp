/*
 * Binds the size and image getters of Texture to names in its class table.
 */
#include "engine/render/texture.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Texture) {
    c.method("get_width", &Texture::get_width);
    c.method("get_height", &Texture::get_height);
    c.method("get_size", &Texture::get_size);
    c.method("get_image", &Texture::get_image);
}

}  // namespace vn
