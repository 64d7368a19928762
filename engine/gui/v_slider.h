#pragma once

#include "engine/gui/slider.h"

namespace vn {

// A vertical (its value grows upwards) slider.
class VSlider : public Slider {
    VN_CLASS(VSlider, Slider)

public:
    VSlider() : Slider(VERTICAL) {}
};

}  // namespace vn
