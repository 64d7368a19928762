/*
 * Gives the horizontal scroll bar its class table, adding no properties.
 */
#include "engine/gui/h_scroll_bar.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(HScrollBar) {}

}  // namespace vn
