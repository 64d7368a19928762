#pragma once

#include "engine/gui/scroll_bar.h"

namespace vn {

// A vertical scroll bar.
class VScrollBar : public ScrollBar {
    VN_CLASS(VScrollBar, ScrollBar)

public:
    VScrollBar() : ScrollBar(VERTICAL) {}
};

}  // namespace vn
