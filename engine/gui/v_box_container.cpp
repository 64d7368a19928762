/*
 * Registers VBoxContainer with an empty class table, so it adds no entries itself.
 */
#include "engine/gui/v_box_container.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(VBoxContainer) {}

}  // namespace vn
