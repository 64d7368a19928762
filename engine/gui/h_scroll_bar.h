#pragma once

#include "engine/gui/scroll_bar.h"

namespace vn {

// A horizontal scroll bar.
class HScrollBar : public ScrollBar {
    VN_CLASS(HScrollBar, ScrollBar)

public:
    HScrollBar() : ScrollBar(HORIZONTAL) {}
};

}  // namespace vn
