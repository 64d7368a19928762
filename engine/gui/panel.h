#pragma once

#include "engine/gui/control.h"

namespace vn {

// A control that draws its style box "panel" over its rectangle.
class Panel : public Control {
    VN_CLASS(Panel, Control)

protected:
    void on_draw() override;
};

}  // namespace vn
