#pragma once

#include <cstdint>

#include "engine/core/array.h"

namespace vn {

// The read-line set: every dialog id shown at least once, kept as inclusive ranges (a Vec2
// of the first and the last id) that never overlap and never touch. The ranges stay in the
// order in which they arose; a merge changes a range in place, and a range that is joined
// into another leaves the list. A view over the list it is given, which it changes in place.
class ReadLines {
public:
    explicit ReadLines(Array ranges) : ranges_(std::move(ranges)) {}

    // The position of the first range that holds id, or -1.
    int64_t find(double id) const;
    bool contains(double id) const { return find(id) >= 0; }
    // Adds id, growing or joining the ranges beside it; false when it was already read.
    bool add(double id);

private:
    Array ranges_;
};

}  // namespace vn
