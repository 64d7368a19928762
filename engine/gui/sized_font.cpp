#include "engine/gui/sized_font.h"

#include <algorithm>

namespace vn {

Ref<Font> SizedFont::get(const Ref<Font>& base, int size, int outline) {
    if (!base) return {};
    size = size > 0 ? size : base->get_size();
    outline = std::max(0, outline);
    if (base->get_size() == size && base->get_outline_size() == outline) return base;
    if (!copy_ || base_ != base) {
        base_ = base;
        copy_ = base->duplicate();
    }
    if (copy_->get_size() != size) copy_->set_size(size);
    if (copy_->get_outline_size() != outline) copy_->set_outline_size(outline);
    return copy_;
}

}  // namespace vn
