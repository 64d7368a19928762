/*
 * Calls class_static() on each stage class in turn, with the base VNEffect ahead of VNProps, which
 * derives from it; a scene that names these classes depends on this having run.
 */
#include "game/stage/register_stage_classes.h"

#include "game/stage/camera2d_aspect_covered.h"
#include "game/stage/scene_break.h"
#include "game/stage/vn_background.h"
#include "game/stage/vn_cg.h"
#include "game/stage/vn_portrait.h"
#include "game/stage/vn_props.h"

namespace vn {

void register_stage_classes() {
    VNBackground::class_static();
    VNCG::class_static();
    VNEffect::class_static();
    VNProps::class_static();
    VNPortrait::class_static();
    Camera2DAspectCovered::class_static();
    SceneBreak::class_static();
}

}  // namespace vn
