#pragma once

#include <vector>

#include "engine/render/rect2.h"

namespace vn {

// How a picture fills a rectangle, and the pieces that draw it so.
class TextureStretch {
public:
    enum Mode : int {
        STRETCH_SCALE,                 // stretched over the rectangle
        STRETCH_TILE,                  // repeated from the top-left corner, cut at the edges
        STRETCH_KEEP,                  // at its own size in the top-left corner
        STRETCH_KEEP_CENTERED,         // at its own size in the centre
        STRETCH_KEEP_ASPECT,           // as large as fits, in the top-left corner
        STRETCH_KEEP_ASPECT_CENTERED,  // as large as fits, in the centre
        STRETCH_KEEP_ASPECT_COVERED,   // as small as covers it, centred and cut to it
    };

    // One picture to draw: where, and which part of the texture (in its pixels).
    struct Piece {
        Rect2 rect;
        Rect2 region;
    };

    static std::vector<Piece> pieces(Mode mode, Vec2 texture_size, Vec2 rect_size);
};

}  // namespace vn
