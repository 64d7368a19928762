#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/render/rect2.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace vn {

// One recorded drawing of a canvas item, in the item's own space: a textured rectangle, or a
// solid one when there is no texture.
struct CanvasCommand {
    Ref<Texture> texture;
    Rect2 rect;
    Rect2 region;  // part of the texture, in its pixels; empty for all of it
    Color color = Color::white();
    uint8_t flip = FLIP_NONE;
};

}  // namespace vn
