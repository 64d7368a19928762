/*
 * Checks that one registration call lets ClassDB find the render classes by name, create the nodes
 * and report their bases and properties.
 */
#include "engine/render/register_render_classes.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/class_info.h"
#include "engine/render/sprite.h"

namespace vn {
namespace {

TEST(RegisterRenderClasses, LetsScenesMakeTheNodesByName) {
    // Has to come first, as the lookups below depend on it.
    register_render_classes();
    for (const char* name :
         {"CanvasItem", "Node2D", "Sprite", "Camera2D", "Viewport", "SubViewport"}) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassDB::find(name);
        ASSERT_NE(info, nullptr);
        // The raw pointer from instantiate is owned here, so each object is freed at the end of
        // its pass.
        std::unique_ptr<Object> object(info->instantiate());
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->is_class("CanvasItem") || object->is_class("Viewport"));
    }
    const ClassInfo* sprite = ClassDB::find("Sprite");
    EXPECT_TRUE(sprite->is_a("Node2D"));
    EXPECT_NE(sprite->find_property("self_modulate"), nullptr);
    EXPECT_FALSE(ClassDB::find("Texture")->can_instantiate());  // abstract
}

}  // namespace
}  // namespace vn
