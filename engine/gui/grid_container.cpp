/*
 * Arranges children in a grid by reducing them to two independent lists of track lengths, one for
 * columns and one for rows. measure() fills both from the children's minimum sizes and expand
 * flags; the minimum size is their sum plus separations, while layout first lets expand() hand out
 * the spare room and then places each child by its index. Both paths use the same measurement, so
 * they agree on the number of tracks.
 */
#include "engine/gui/grid_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(GridContainer) {
    c.property("columns", &GridContainer::get_columns, &GridContainer::set_columns);
    c.property("h_separation", &GridContainer::get_h_separation, &GridContainer::set_h_separation);
    c.property("v_separation", &GridContainer::get_v_separation, &GridContainer::set_v_separation);
}

namespace {

double total(const std::vector<double>& lengths) {
    double sum = 0.0;
    for (double length : lengths) sum += length;
    return sum;
}

// Shares room among the expanding tracks, equally, never below a track's minimum; a track
// that would get less keeps its minimum and the others share again.
void expand(std::vector<double>& lengths, std::vector<bool> expanding, double room) {
    // Each unsettled pass clears at least one flag, so the loop ends. Minimums 80, 10, 10 with
    // room 120: the share is 40, the first track keeps 80, and the next pass gives the others (120
    // - 80) / 2 = 20. With too little room the tracks all drop out and keep their minimums.
    for (bool settled = false; !settled;) {
        settled = true;
        double fixed = 0.0;
        size_t sharing = 0;
        for (size_t i = 0; i < lengths.size(); ++i) {
            if (expanding[i]) {
                ++sharing;
            } else {
                fixed += lengths[i];
            }
        }
        if (sharing == 0) return;
        const double share = (room - fixed) / double(sharing);
        for (size_t i = 0; i < lengths.size(); ++i) {
            if (expanding[i] && share < lengths[i]) {
                expanding[i] = false;
                settled = false;
            }
        }
        if (!settled) continue;
        for (size_t i = 0; i < lengths.size(); ++i) {
            if (expanding[i]) lengths[i] = share;
        }
    }
}

}  // namespace

void GridContainer::set_columns(int columns) {
    // measure() divides by a count derived from this, so it must stay at least 1.
    columns = std::max(1, columns);
    if (columns == columns_) return;
    columns_ = columns;
    update_minimum_size();
    queue_sort();
}

void GridContainer::measure(const std::vector<Control*>& children, Tracks& columns,
                            Tracks& rows) const {
    // Capped by the number of children, so two children in five columns make two tracks and no
    // separation is added for empty ones.
    const size_t column_count = std::min(children.size(), size_t(columns_));
    // Rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const size_t row_count =
        column_count == 0 ? 0 : (children.size() + column_count - 1) / column_count;
    columns = {std::vector<double>(column_count, 0.0), std::vector<bool>(column_count, false)};
    rows = {std::vector<double>(row_count, 0.0), std::vector<bool>(row_count, false)};
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t column = i % column_count;
        const size_t row = i / column_count;
        const Vec2 minimum = children[i]->get_combined_minimum_size();
        columns.lengths[column] = std::max(columns.lengths[column], minimum.x);
        rows.lengths[row] = std::max(rows.lengths[row], minimum.y);
        if (children[i]->get_size_flags(HORIZONTAL) & SIZE_EXPAND) columns.expanding[column] = true;
        if (children[i]->get_size_flags(VERTICAL) & SIZE_EXPAND) rows.expanding[row] = true;
    }
}

Vec2 GridContainer::get_minimum_size() const {
    Tracks columns, rows;
    measure(get_layout_children(), columns, rows);
    // size() - 1 below is unsigned and would wrap around for an empty grid.
    if (columns.lengths.empty()) return {};
    return {total(columns.lengths) + double(columns.lengths.size() - 1) * get_h_separation(),
            total(rows.lengths) + double(rows.lengths.size() - 1) * get_v_separation()};
}

void GridContainer::layout_children() {
    const std::vector<Control*> children = get_layout_children();
    Tracks columns, rows;
    measure(children, columns, rows);
    if (columns.lengths.empty()) return;
    const double h_separation = get_h_separation();
    const double v_separation = get_v_separation();
    expand(columns.lengths, columns.expanding,
           get_size().x - double(columns.lengths.size() - 1) * h_separation);
    expand(rows.lengths, rows.expanding,
           get_size().y - double(rows.lengths.size() - 1) * v_separation);

    // The start of each column and row, on whole pixels.
    const auto starts = [](const std::vector<double>& lengths, double separation) {
        std::vector<double> at(lengths.size() + 1);
        double position = 0.0;
        for (size_t i = 0; i < lengths.size(); ++i) {
            // Only the stored start is rounded; position keeps its fraction so that errors do not
            // add up. Lengths of 33.33 without separation start at 0, 33 and 67.
            at[i] = std::round(position);
            position += lengths[i] + separation;
        }
        at[lengths.size()] = std::round(position);
        return at;
    };
    const std::vector<double> x = starts(columns.lengths, h_separation);
    const std::vector<double> y = starts(rows.lengths, v_separation);
    const size_t column_count = columns.lengths.size();
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t column = i % column_count;
        const size_t row = i / column_count;
        // The start is already whole, so rounding the far edge makes the size whole too.
        const double width = std::round(x[column] + columns.lengths[column]) - x[column];
        const double height = std::round(y[row] + rows.lengths[row]) - y[row];
        fit_child_in_rect(*children[i], {x[column], y[row], width, height});
    }
}

}  // namespace vn
