/*
 * Checks the set of read line ids, kept as a list of inclusive ranges, each a Vec2 of first and
 * last id. add() changes the Array handed to the constructor, so the test looks at its own list
 * afterwards. The ranges are not sorted, so the neighbour of an id may stand anywhere in the list.
 */
#include "game/persistence/read_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/variant.h"

namespace vn {
namespace {

Array ranges_of(const std::vector<Vec2>& ranges) {
    Array list;
    for (const Vec2& range : ranges) list.push_back(range);
    return list;
}

struct AddCase {
    const char* what;
    std::vector<Vec2> before;
    double id;
    bool added;
    std::vector<Vec2> after;
};

TEST(ReadLines, AddGrowsJoinsOrAppendsRangesInPlace) {
    // An id next to a range extends it, and one that closes a gap joins two: 7 turns 8-9 and 4-6
    // into 4-9. With no neighbour it is appended, so 5 goes behind 1-2 and 10-12 as 5-5.
    const AddCase cases[] = {
        {"the first id", {}, 5, true, {{5, 5}}},
        {"one after a range", {{5, 5}}, 6, true, {{5, 6}}},
        {"one before a range", {{5, 6}}, 4, true, {{4, 6}}},
        {"apart from every range", {{4, 6}}, 8, true, {{4, 6}, {8, 8}}},
        {"the gap between two ranges", {{4, 6}, {8, 8}}, 7, true, {{4, 8}}},
        {"a gap between ranges out of order", {{8, 9}, {4, 6}}, 7, true, {{4, 9}}},
        {"before a later range only", {{8, 9}, {4, 6}}, 3, true, {{8, 9}, {3, 6}}},
        {"a gap whose ranges lie behind a third",
         {{10, 12}, {4, 6}, {1, 2}},
         3,
         true,
         {{10, 12}, {1, 6}}},
        {"far from both", {{1, 2}, {10, 12}}, 5, true, {{1, 2}, {10, 12}, {5, 5}}},
        {"inside a range", {{4, 6}}, 5, false, {{4, 6}}},
        {"the first id of a range", {{4, 6}}, 4, false, {{4, 6}}},
        {"the last id of a range", {{8, 9}, {4, 6}}, 6, false, {{8, 9}, {4, 6}}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Array list = ranges_of(c.before);
        ReadLines lines(list);
        EXPECT_EQ(lines.add(c.id), c.added);
        EXPECT_EQ(list, ranges_of(c.after)) << Variant(list).to_string();
        EXPECT_TRUE(lines.contains(c.id));
    }
}

TEST(ReadLines, FindGivesTheFirstRangeThatHoldsTheId) {
    const ReadLines lines(ranges_of({{8, 9}, {4, 6}}));
    // Pairs of id and position in the list. The bounds belong to the range and fractions count
    // too: 5.5 lies in 4-6, while 6.5 lies in neither and gives -1.
    const std::pair<double, int64_t> cases[] = {
        {8, 0}, {9, 0}, {4, 1}, {5.5, 1}, {6, 1}, {7, -1}, {3, -1}, {10, -1}, {6.5, -1},
    };
    for (const auto& [id, position] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(lines.find(id), position);
        EXPECT_EQ(lines.contains(id), position >= 0);
    }
    EXPECT_EQ(ReadLines(Array()).find(0), -1);
    EXPECT_FALSE(ReadLines(Array()).contains(0));
}

}  // namespace
}  // namespace vn
