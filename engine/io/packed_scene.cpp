/*
 * Registers instantiate in the class table and builds each new tree through a SceneInstancer made
 * for that call.
 */
#include "engine/io/packed_scene.h"

#include "engine/core/class_builder.h"
#include "engine/io/scene_instancer.h"
#include "engine/scene/node.h"

namespace vn {

VN_CLASS_TABLE(PackedScene) {
    c.method("instantiate", &PackedScene::instantiate);
}

Node* PackedScene::instantiate() const {
    return SceneInstancer(*this).build();
}

}  // namespace vn
