/*
 * Runs the linter over small fixture projects and compares the result with what the fixtures were
 * built to show. A helper opens a fixture folder, loads its content and returns the linter's
 * report; the tests then look at the findings, the nodes with errors and the voice summary. The
 * main test is driven by the shared table of expected findings, so a new fixture needs an entry
 * there and no code here.
 */
#include "app/lint/linter.h"

#include <gtest/gtest.h>

#include <string>

#include "app/lint/project_content.h"
#include "app/lint/source_locator.h"
#include "app/project_setup.h"
#include "engine/core/format.h"
#include "engine/core/print.h"
#include "engine/register_classes.h"
#include "game/register_classes.h"
#include "tests/app/lint/fixture_findings.h"

namespace vn {
namespace {

// Runs once for each fixture in the same process, so registering the classes has to stand being
// repeated. The capture swallows what is printed while the project loads and is linted. The report
// is returned by value and is read after the project, content and locator are gone.
LintReport lint(const std::string& folder) {
    register_engine_classes();
    register_game_classes();
    PrintCapture quiet([](std::string_view) {});
    ProjectSetup project(folder);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return a report.
    EXPECT_TRUE(project.ok()) << project.status().message();
    const ProjectContent content(project.loader(), project.settings());
    SourceLocator locator(project.loader());
    return Linter::check(content, locator);
}

std::string listed(const LintReport& report) {
    std::string text;
    for (const Finding& f : report.findings()) {
        text += format("\n  %s %s:%s:%s %s", f.code, f.place.file, f.place.line, f.place.column,
                       f.message);
    }
    return text;
}

TEST(Linter, EachFixtureShowsExactlyTheFindingsItWasBuiltFor) {
    for (const test::FixtureFindings& fixture : test::lint_fixture_findings()) {
        SCOPED_TRACE(fixture.fixture);
        const LintReport report = lint(test::lint_fixture(fixture.fixture));
        // The sizes must agree before the loop, which uses one index for both lists. On a mismatch
        // the whole report is printed, since a count alone would not tell which finding is extra
        // or absent.
        ASSERT_EQ(report.findings().size(), fixture.findings.size()) << listed(report);
        for (size_t i = 0; i < fixture.findings.size(); ++i) {
            const test::ExpectedFinding& expected = fixture.findings[i];
            const Finding& found = report.findings()[i];
            SCOPED_TRACE(found.message);
            EXPECT_EQ(found.code, expected.code);
            EXPECT_EQ(format("%s:%s:%s", found.place.file, found.place.line, found.place.column),
                      expected.place);
            EXPECT_EQ(found.severity, expected.severity);
            EXPECT_NE(found.message.find(expected.named), std::string::npos)
                << "does not name " << expected.named;
        }
    }
}

TEST(Linter, RouteFindingsNameTheNodesThatTheRoutePictureOutlines) {
    const LintReport report = lint(test::lint_fixture("route"));
    const std::set<std::string> expected{"ask",   "backwards", "circle", "hidden",
                                         "round", "strange",   "stuck"};
    EXPECT_EQ(report.nodes_with_errors(), expected);
}

TEST(Linter, SummarizesTheVoicedShareOfTheLinesPerLanguage) {
    const LintReport report = lint(test::lint_fixture("texts"));
    const std::vector<std::string> expected{
        "voices in de: 1 of 5 lines voiced (20%), from Audio/Voice/en/",
        "voices in en: 1 of 5 lines voiced (20%), from Audio/Voice/en/",
        "voices in fr: 1 of 5 lines voiced (20%), from Audio/Voice/en/",
    };
    // One voiced line of five gives 20%. The shares of de and fr are also counted from the en
    // folder.
    EXPECT_EQ(report.summary(), expected);
}

}  // namespace
}  // namespace vn
