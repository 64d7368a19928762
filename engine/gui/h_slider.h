#pragma once

#include "engine/gui/slider.h"

namespace vn {

// A horizontal slider.
class HSlider : public Slider {
    VN_CLASS(HSlider, Slider)

public:
    HSlider() : Slider(HORIZONTAL) {}
};

}  // namespace vn
