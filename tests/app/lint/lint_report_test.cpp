/*
 * Builds reports by hand, with no project or linter, to pin down two rules: which severities fail
 * a run, and how sorting arranges the findings.
 */
#include "app/lint/lint_report.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(LintReport, ErrorsFailARunAndWarningsOnlyAStrictOne) {
    struct Case {
        const char* name;
        std::vector<Severity> findings;
        bool fails;
        bool fails_strict;
    };
    const Case cases[] = {
        {"no finding", {}, false, false},
        {"a warning", {Severity::Warning}, false, true},
        {"an error among warnings", {Severity::Warning, Severity::Error}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LintReport report;
        for (const Severity severity : c.findings)
            report.add({{"a.yaml", 1, 1}, severity, "x", "m", {}});
        EXPECT_EQ(report.fails(false), c.fails);
        EXPECT_EQ(report.fails(true), c.fails_strict);
    }
}

// The findings are added out of order. "second" and "third" share place 3:7, so they keep the
// order in which they were added, while "first" goes before them because column 2 comes before
// column 7.
TEST(LintReport, SortsByFileLineAndColumnKeepingTheOrderFoundAtOnePlace) {
    LintReport report;
    report.error("late", {"b.yaml", 1, 1}, "");
    report.error("second", {"a.yaml", 3, 7}, "");
    report.warning("third", {"a.yaml", 3, 7}, "");
    report.error("first", {"a.yaml", 3, 2}, "", {"intro"});
    report.warning("early", {"a.yaml", 1, 9}, "", {"ask"});
    report.sort();
    std::vector<std::string> codes;
    for (const Finding& finding : report.findings()) codes.push_back(finding.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"early", "first", "second", "third", "late"}));
    EXPECT_EQ(report.count(Severity::Warning), 2u);
    // The node "ask" is named by a warning, so it stays out of the set; "intro" is named by an
    // error.
    EXPECT_EQ(report.nodes_with_errors(), std::set<std::string>{"intro"});
}

}  // namespace
}  // namespace vn
