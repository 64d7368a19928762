/*
 * Holds a number within a range and announces changes to either. Every new value passes through
 * constrained() in set_value(), and every range setter ends in range_changed(), which puts the
 * present value through it again.
 */
#include "engine/gui/range.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Range) {
    c.property("min_value", &Range::get_min, &Range::set_min);
    c.property("max_value", &Range::get_max, &Range::set_max);
    c.property("step", &Range::get_step, &Range::set_step);
    c.property("page", &Range::get_page, &Range::set_page);
    c.property("rounded", &Range::is_rounded, &Range::set_rounded);
    c.property("value", &Range::get_value, &Range::set_value);
    c.property("ratio", &Range::get_as_ratio, &Range::set_as_ratio);
    c.signal("value_changed", {"value"});
    c.signal("changed");
}

double Range::constrained(double value) const {
    if (!std::isfinite(value)) value = min_;
    if (step_ > 0.0) value = min_ + std::round((value - min_) / step_) * step_;
    if (rounded_) value = std::round(value);
    // Clamping comes last, so the ends win over snapping: from 0 to 10 with step 3, 10.5 snaps to
    // 12 and ends as 10. The inner max keeps the bounds in order when the page is larger than the
    // range.
    return std::clamp(value, min_, std::max(min_, max_ - page_));
}

void Range::set_value(double value) {
    value = constrained(value);
    if (value == value_) return;
    value_ = value;
    queue_redraw();
    on_value_changed();
    emit_signal("value_changed", value_);
}

void Range::range_changed() {
    queue_redraw();
    on_range_changed();
    emit_signal("changed");
    // Runs after the changed signal, so its listeners can still read the old value; value_changed
    // follows if the new range moves it.
    set_value(value_);
}

void Range::set_min(double min) {
    if (min == min_ || !std::isfinite(min)) return;
    min_ = min;
    range_changed();
}

void Range::set_max(double max) {
    if (max == max_ || !std::isfinite(max)) return;
    max_ = max;
    range_changed();
}

void Range::set_step(double step) {
    step = std::isfinite(step) ? std::max(0.0, step) : 0.0;
    if (step == step_) return;
    step_ = step;
    range_changed();
}

void Range::set_page(double page) {
    page = std::isfinite(page) ? std::max(0.0, page) : 0.0;
    if (page == page_) return;
    page_ = page;
    range_changed();
}

void Range::set_rounded(bool rounded) {
    if (rounded == rounded_) return;
    rounded_ = rounded;
    range_changed();
}

double Range::get_as_ratio() const {
    // With 0 to 100 and a page of 20, the value 40 stands at 40 / 80 = 0.5.
    const double span = max_ - page_ - min_;
    return span > 0.0 ? std::clamp((value_ - min_) / span, 0.0, 1.0) : 0.0;
}

void Range::set_as_ratio(double ratio) {
    set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - page_ - min_));
}

}  // namespace vn
