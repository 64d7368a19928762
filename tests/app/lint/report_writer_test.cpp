/*
 * Pins down the exact text of the two output formats, JSON and compiler-style lines. The JSON test
 * takes a real report from linting the operations fixture, so it also fixes the wording and order
 * of those findings; the text test builds its report by hand. Comparisons are on whole strings, so
 * a changed space, key order or final newline fails them.
 */
#include "app/lint/report_writer.h"

#include <gtest/gtest.h>

#include "app/lint/lint_report.h"
#include "app/lint/linter.h"
#include "app/lint/project_content.h"
#include "app/lint/source_locator.h"
#include "app/project_setup.h"
#include "engine/core/print.h"
#include "engine/register_classes.h"
#include "game/register_classes.h"
#include "tests/app/lint/fixture_findings.h"

namespace vn {
namespace {

// The report keeps the linter's order of findings, which the JSON below repeats by line and then
// column. The capture keeps the loading and linting from printing into the test output.
LintReport operations_report() {
    register_engine_classes();
    register_game_classes();
    PrintCapture quiet([](std::string_view) {});
    ProjectSetup project(test::lint_fixture("operations"));
    const ProjectContent content(project.loader(), project.settings());
    SourceLocator locator(project.loader());
    return Linter::check(content, locator);
}

TEST(ReportWriter, JsonIsTheListOfFindingsWithTheirPlacesAndCodes) {
    EXPECT_EQ(ReportWriter::json(operations_report()), R"json([
  {
    "file": "Data/Story/route.yaml",
    "line": 3,
    "column": 18,
    "severity": "warning",
    "code": "variable-unchanged",
    "message": "variable ab is declared, but no operation node changes it"
  },
  {
    "file": "Data/Story/route.yaml",
    "line": 3,
    "column": 27,
    "severity": "warning",
    "code": "variable-unchanged",
    "message": "variable unused is declared, but no operation node changes it"
  },
  {
    "file": "Data/Story/route.yaml",
    "line": 6,
    "column": 30,
    "severity": "error",
    "code": "operation-expression",
    "message": "operation node double: b is picked as the first declared variable whose letters occur in order in 'ab * 2', and with b as the only input the expression fails (cannot parse \"ab * 2\": Unexpected token \"ab\" found at position 0.): b becomes null"
  },
  {
    "file": "Data/Story/route.yaml",
    "line": 7,
    "column": 29,
    "severity": "warning",
    "code": "operation-expression",
    "message": "operation node ratio: pts is picked as the first declared variable whose letters occur in order in 'pts / pts', and the expression fails while pts is 0 (\"pts / pts\" gives no finite number): pts then becomes null"
  },
  {
    "file": "Data/Story/route.yaml",
    "line": 8,
    "column": 29,
    "severity": "warning",
    "code": "operation-no-variable",
    "message": "operation node other: no declared variable has its letters in order in 'x + 1', so the operation changes nothing"
  },
  {
    "file": "Data/Story/route.yaml",
    "line": 9,
    "column": 30,
    "severity": "error",
    "code": "operation-expression",
    "message": "operation node number has the value 5, not an expression text"
  }
]
)json");
}

// The text form leaves out the finding's code: a line holds place, severity and message. Summary
// lines are copied as they are and come before the closing count.
TEST(ReportWriter, TextIsOneCompilerStyleLinePerFindingThenTheSummary) {
    LintReport report;
    report.error("effect-bg", {"Data/Story/c0.yaml", 7, 31},
                 "effect bg 9 of line 3: no background 9");
    report.warning("route-unreachable", {"Data/Story/route.yaml", 13, 5},
                   "node hidden cannot be reached");
    report.add_summary("voices in en: 1 of 5 lines voiced (20%), from Audio/Voice/en/");
    EXPECT_EQ(ReportWriter::text(report),
              "Data/Story/c0.yaml:7:31: error: effect bg 9 of line 3: no background 9\n"
              "Data/Story/route.yaml:13:5: warning: node hidden cannot be reached\n"
              "voices in en: 1 of 5 lines voiced (20%), from Audio/Voice/en/\n"
              "1 error, 1 warning\n");
    // An empty report still ends with its count, in the plural for 0 where 1 takes the singular,
    // and its JSON is an empty list rather than empty text.
    EXPECT_EQ(ReportWriter::text(LintReport()), "0 errors, 0 warnings\n");
    EXPECT_EQ(ReportWriter::json(LintReport()), "[]\n");
}

}  // namespace
}  // namespace vn
