#pragma once

namespace vn {

// Enters the render module's classes in the class registry, so that scenes can make them
// by name (Sprite, Camera2D, SubViewport, ...). Call once at start-up.
void register_render_classes();

}  // namespace vn
