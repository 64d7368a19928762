/*
 * Leaves the whole removal to the background's tweener: a tint ramp and a delayed queue_free share
 * kFadeSeconds, so the node outlives the remove() call until its fade is over.
 */
#include "game/stage/vn_background.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "game/stage/actor_tweener.h"

namespace vn {

VN_CLASS_TABLE(VNBackground) {
    c.method("remove", &VNBackground::remove);
}

void VNBackground::remove() {
    print_line("Removing background -> %s", get_name());
    Tween& tween = ActorTweener::of(*this);
    ActorTweener::ramp(tween, *this, "modulate", Color::white(), Color::transparent(),
                       kFadeSeconds);
    ActorTweener::call_after(tween, *this, kFadeSeconds, "queue_free");
}

}  // namespace vn
