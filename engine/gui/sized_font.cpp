/*
 * Picks the font for a control's text, comparing the wanted size and outline with those of the
 * control's font and falling back to a private copy when they differ.
 */
#include "engine/gui/sized_font.h"

#include <algorithm>

#include "engine/gui/control.h"

namespace vn {

Ref<Font> SizedFont::get(const Control& control) {
    const Ref<Font> base = control.get_font("font");
    if (!base) return {};
    const int size = control.has_constant_override("font_size")
                         ? std::max(1, control.get_constant("font_size"))
                         : base->get_size();
    const int outline = control.has_constant_override("outline_size")
                            ? std::max(0, control.get_constant("outline_size"))
                            : base->get_outline_size();
    if (base->get_size() == size && base->get_outline_size() == outline) return base;
    if (!copy_ || base_ != base) {
        base_ = base;
        copy_ = base->duplicate();
    }
    // The kept copy is changed in place, so a reference returned by an earlier call changes with
    // it.
    if (copy_->get_size() != size) copy_->set_size(size);
    if (copy_->get_outline_size() != outline) copy_->set_outline_size(outline);
    return copy_;
}

}  // namespace vn
