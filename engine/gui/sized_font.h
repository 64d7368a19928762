#pragma once

#include "engine/render/font.h"

namespace vn {

// The font a control draws its text with: a theme font at the size and outline the control
// asks for. A font that has them already is used as it is; otherwise a copy of it is made and
// kept, so that a font shared with other controls never changes.
class SizedFont {
public:
    Ref<Font> get(const Ref<Font>& base, int size, int outline);

private:
    Ref<Font> base_;
    Ref<Font> copy_;
};

}  // namespace vn
