/*
 * Makes an effect's two data fields reachable by name and places it sideways on its layer.
 */
#include "game/stage/vn_effect.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "game/stage/stage_space.h"

namespace vn {

VN_CLASS_TABLE(VNEffect) {
    c.method("set_pos", &VNEffect::set_pos);
    c.property("one_time", &VNEffect::one_time);
    c.property("vfx_name", &VNEffect::vfx_name);
}

void VNEffect::set_pos(const Variant& value) {
    print_line("Set pos to %s", value);
    const double pos = value.to_real();
    // For an adapted width of 1920, 0.5 gives x = 480; y becomes 0 too.
    if (pos != 0.0) set_position(StageSpace::position_of(pos));
}

}  // namespace vn
