#include "game/persistence/read_lines.h"

#include "engine/core/variant.h"
#include "game/story/func.h"

namespace vn {

int64_t ReadLines::find(double id) const {
    for (size_t i = 0; i < ranges_.size(); ++i) {
        if (Func::is_inside_range(id, ranges_[i].to_vec2())) return static_cast<int64_t>(i);
    }
    return -1;
}

bool ReadLines::add(double id) {
    if (contains(id)) return false;

    // The ranges that end just before id and begin just after it; at most one of each exists.
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t before = kNone;
    size_t after = kNone;
    for (size_t i = 0; i < ranges_.size(); ++i) {
        const Vec2 range = ranges_[i].to_vec2();
        if (range.y == id - 1) before = i;
        if (range.x == id + 1) after = i;
    }

    if (before == kNone && after == kNone) {
        ranges_.push_back(Vec2(id, id));
    } else if (before == kNone) {
        ranges_[after] = Vec2(id, ranges_[after].to_vec2().y);
    } else {
        // The joined range keeps the place of the one before.
        const double last = after == kNone ? id : ranges_[after].to_vec2().y;
        ranges_[before] = Vec2(ranges_[before].to_vec2().x, last);
        if (after != kNone) ranges_.remove_at(after);
    }
    return true;
}

}  // namespace vn
