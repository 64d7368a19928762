#pragma once

#include <vector>

#include "engine/gui/container.h"

namespace vn {

// Lays its children out in rows of `columns` cells, row by row. A column is as wide as its
// widest child's minimum and a row as tall as its tallest; columns (rows) holding a child
// that expands horizontally (vertically) share the room left over. Cells are h_separation
// and v_separation pixels apart (theme constants).
class GridContainer : public Container {
    VN_CLASS(GridContainer, Container)

public:
    int get_columns() const { return columns_; }
    void set_columns(int columns);
    int get_h_separation() const { return get_constant("h_separation"); }
    void set_h_separation(int pixels) { add_constant_override("h_separation", pixels); }
    int get_v_separation() const { return get_constant("v_separation"); }
    void set_v_separation(int pixels) { add_constant_override("v_separation", pixels); }

    Vec2 get_minimum_size() const override;

protected:
    void layout_children() override;

private:
    struct Tracks {
        std::vector<double> lengths;
        std::vector<bool> expanding;
    };
    // The minimum widths of the columns and heights of the rows.
    void measure(const std::vector<Control*>& children, Tracks& columns, Tracks& rows) const;

    int columns_ = 1;
};

}  // namespace vn
