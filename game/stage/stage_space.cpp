#include "game/stage/stage_space.h"

#include "game/story/func.h"

namespace vn {

// The settings store measures the screen and takes both sizes over once it exists; until
// then the screen is taken to show the whole design canvas, so both are the design size.
Vec2 StageSpace::adapted_size() {
    return Func::get_reference_size();
}

Vec2 StageSpace::screen_size() {
    return Func::get_reference_size();
}

Vec2 StageSpace::position_of(double value) {
    return {adapted_size().x * 0.5 * value, 0.0};
}

}  // namespace vn
