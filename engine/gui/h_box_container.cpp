/*
 * Gives the horizontal box its class table, with no properties added.
 */
#include "engine/gui/h_box_container.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(HBoxContainer) {}

}  // namespace vn
