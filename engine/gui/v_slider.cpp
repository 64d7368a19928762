/*
 * Registers VSlider with an empty class table; its constructor only picks the direction.
 */
#include "engine/gui/v_slider.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(VSlider) {}

}  // namespace vn
