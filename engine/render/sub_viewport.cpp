/*
 * Registers size through the Vec2 accessors, which convert to whole pixels.
 */
#include "engine/render/sub_viewport.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(SubViewport) {
    c.property("size", &SubViewport::get_size_vec, &SubViewport::set_size_vec);
}

}  // namespace vn
