#pragma once

#include "engine/gui/container.h"

namespace vn {

// Draws its style box "panel" and fits every child inside the style's content margins.
class PanelContainer : public Container {
    VN_CLASS(PanelContainer, Container)

public:
    PanelContainer();

    Vec2 get_minimum_size() const override;

protected:
    void layout_children() override;
    void on_draw() override;
};

}  // namespace vn
