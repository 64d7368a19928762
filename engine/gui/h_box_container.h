#pragma once

#include "engine/gui/box_container.h"

namespace vn {

// A box that lines its children up horizontally.
class HBoxContainer : public BoxContainer {
    VN_CLASS(HBoxContainer, BoxContainer)

public:
    HBoxContainer() : BoxContainer(HORIZONTAL) {}
};

}  // namespace vn
