#pragma once

#include "engine/gui/container.h"

namespace vn {

// Keeps every child at its minimum size, centred in the container.
class CenterContainer : public Container {
    VN_CLASS(CenterContainer, Container)

public:
    Vec2 get_minimum_size() const override;

protected:
    void layout_children() override;
};

}  // namespace vn
