#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "engine/os/random_number_generator.h"
#include "engine/render/camera2d.h"

namespace vn {

class Tween;

// The play camera. It shakes the view (random offsets growing over 0.5 s, back to rest at
// 0.51 s) and flashes the stage picture, the first member of the group VNRender (its self
// tint goes to a colour and back over 0.7 s). Both run on its tweener child; without one it
// does neither. Its template puts it in the group Camera.
class Camera2DAspectCovered : public Camera2D {
    VN_CLASS(Camera2DAspectCovered, Camera2D)

public:
    static constexpr double kShakeSeconds = 0.5;
    static constexpr double kShakeResetSeconds = 0.51;
    static constexpr double kFlashInSeconds = 0.4;
    static constexpr double kFlashOutSeconds = 0.3;

    // Logs the design and screen sizes with their aspects and keeps the zoom at 1.
    void cover_aspect();
    void shake();
    // param: a list whose first element is the colour of the flash.
    void flash(const Variant& param);
    // One step of a shake at progress tick (0 to 1): each offset a random number within
    // ±0.5 × tick × r, r itself random in [0, 1); drawn as r, then h, then v.
    void random_offset(double tick);
    void reset_offset();

    // Fixes the random numbers of the shakes, for replays and tests.
    void set_random_seed(uint64_t seed) { random_.set_seed(seed); }

    void on_ready() override;

private:
    Tween* tweener() const;

    RandomNumberGenerator random_;
};

}  // namespace vn
