/*
 * Puts VNData into the class registry, the one class listed here.
 */
#include "game/persistence/register_persistence_classes.h"

#include "game/persistence/vn_data.h"

namespace vn {

void register_persistence_classes() {
    VNData::class_static();
}

}  // namespace vn
