#pragma once

#include "engine/gui/box_container.h"

namespace vn {

// A box that lines its children up vertically.
class VBoxContainer : public BoxContainer {
    VN_CLASS(VBoxContainer, BoxContainer)

public:
    VBoxContainer() : BoxContainer(VERTICAL) {}
};

}  // namespace vn
