#pragma once

#include "engine/render/viewport.h"

namespace vn {

// A viewport placed in the tree: its subtree is drawn into its picture, which other items
// show through get_texture() (the stage drawn once and shown by a control, for instance).
// Unlike the root, its size is set by the scene.
class SubViewport : public Viewport {
    VN_CLASS(SubViewport, Viewport)

public:
    Vec2 get_size_vec() const { return get_size().to_vec(); }
    void set_size_vec(Vec2 size) { set_size(Size2i::from_vec(size)); }
};

}  // namespace vn
