/*
 * Gives the horizontal slider its class table, with no properties added.
 */
#include "engine/gui/h_slider.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(HSlider) {}

}  // namespace vn
