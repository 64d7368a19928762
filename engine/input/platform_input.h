#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/input_event.h"

namespace vn {

// The input that the platform layer (SDL) has queued, as input events: mouse buttons, motion
// and wheel, keys, touches, and the buttons and axes of game controllers, which are opened as
// they are plugged in. Mouse events that the platform makes up from touches are left out, as
// the touches themselves arrive. Window and quit events stay queued for the display.
class PlatformInput {
public:
    // A point of the window, in the units the platform reports, in design coordinates.
    using PointMapping = std::function<Vec2(Vec2)>;

    PlatformInput();  // starts the platform's game-controller layer
    PlatformInput(const PlatformInput&) = delete;
    PlatformInput& operator=(const PlatformInput&) = delete;
    ~PlatformInput();

    // The events waiting, oldest first. Touches come as fractions of the window, hence its
    // size; every position leaves through to_design.
    std::vector<Ref<InputEvent>> poll(Vec2 window_size, const PointMapping& to_design);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vn
