#pragma once

#include "engine/render/font.h"

namespace vn {

class Control;

// The font a control draws its text with: its font "font", at the size and with the outline
// of its own constant overrides "font_size" and "outline_size" where it has them, else as
// the font is. A font that is so already is used as it is; otherwise a copy of it is made and
// kept, so that a font shared with other controls never changes.
class SizedFont {
public:
    Ref<Font> get(const Control& control);

private:
    Ref<Font> base_;
    Ref<Font> copy_;
};

}  // namespace vn
