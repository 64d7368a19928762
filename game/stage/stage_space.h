#pragma once

#include "engine/core/vec2.h"

namespace vn {

// The sizes of what the stage shows, and horizontal places on it in half widths of that.
class StageSpace {
public:
    StageSpace() = delete;

    // The part of the design canvas that the screen shows.
    static Vec2 adapted_size();
    // The size of the screen.
    static Vec2 screen_size();
    // (w × 0.5 × value, 0) for the adapted width w: 1 and -1 are the right and left edges of
    // what the screen shows, 0 the origin of the actor's layer.
    static Vec2 position_of(double value);
};

}  // namespace vn
