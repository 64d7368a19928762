/*
 * Exercises a range without any drawing or input: first which value is kept for a given set of
 * limits, then which signals a change sends.
 */
#include "engine/gui/range.h"

#include <gtest/gtest.h>

#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::SignalLog;

TEST(RangeTest, KeepsTheValueInsideTheRangeOnItsSteps) {
    // With a page, the largest value is max - page: 100 - 20 = 80. Steps count from the minimum:
    // (4.9 - 1) / 2.5 = 1.56 rounds to 2, giving 1 + 2 * 2.5 = 6. A NaN ends at the minimum.
    struct Case {
        const char* name;
        double min, max, step, page;
        bool rounded;
        double set, expected;
    } cases[] = {
        {"inside", 0, 100, 1, 0, false, 42, 42},
        {"below", 0, 100, 1, 0, false, -5, 0},
        {"above", 0, 100, 1, 0, false, 150, 100},
        {"the page is the end", 0, 100, 1, 20, false, 95, 80},
        {"snapped to steps from the minimum", 1, 11, 2.5, 0, false, 4.9, 6},
        {"without steps", 0, 1, 0, 0, false, 0.123, 0.123},
        {"rounded", 0, 10, 0, 0, true, 2.6, 3},
        {"not a number", 5, 10, 1, 0, false, std::nan(""), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range range;
        range.set_max(c.max);
        range.set_min(c.min);
        range.set_step(c.step);
        range.set_page(c.page);
        range.set_rounded(c.rounded);
        // Set last, so that it meets the finished limits.
        range.set_value(c.set);
        EXPECT_DOUBLE_EQ(range.get_value(), c.expected);
    }
}

TEST(RangeTest, ReportsChangesOnceAndFollowsANarrowerRange) {
    Range range;
    range.set_name("R");
    SignalLog log;
    log.watch(range, "value_changed");
    log.watch(range, "changed");
    range.set_value(60);
    // Setting the same value again must stay silent.
    range.set_value(60);
    EXPECT_EQ(log.take(), std::vector<std::string>{"R:value_changed"});
    range.set_max(50);
    EXPECT_EQ(range.get_value(), 50);
    // Narrowing pulls 60 down to 50, and the range is reported before the value.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"R:changed", "R:value_changed"}));
    range.set_as_ratio(0.5);
    EXPECT_EQ(range.get_value(), 25);
    EXPECT_DOUBLE_EQ(range.get_as_ratio(), 0.5);
}

}  // namespace
}  // namespace vn
