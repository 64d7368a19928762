#pragma once

#include "engine/gui/control.h"

namespace vn {

// A control that shows or sets a number between min_value and max_value - page, snapped to
// multiples of step from min_value (no snapping when step is 0) and to whole numbers when
// rounded. Emits value_changed(value) when the value changes and changed when the range does.
class Range : public Control {
    VN_CLASS(Range, Control)

public:
    double get_value() const { return value_; }
    void set_value(double value);
    double get_min() const { return min_; }
    void set_min(double min);
    double get_max() const { return max_; }
    void set_max(double max);
    double get_step() const { return step_; }
    void set_step(double step);
    double get_page() const { return page_; }
    void set_page(double page);
    bool is_rounded() const { return rounded_; }
    void set_rounded(bool rounded);
    // Where the value stands between min_value and max_value - page, from 0 to 1.
    double get_as_ratio() const;
    void set_as_ratio(double ratio);

protected:
    virtual void on_value_changed() {}
    virtual void on_range_changed() {}

private:
    double constrained(double value) const;
    void range_changed();

    double value_ = 0.0;
    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double page_ = 0.0;
    bool rounded_ = false;
};

}  // namespace vn
