/*
 * Runs `lint` as a separate process over the lint fixtures and checks its JSON form, its text form
 * and its exit status. The expected findings come from the list in fixture_findings.h, so the
 * first test covers whatever fixtures that list holds. Status 0 means no errors, 1 means errors,
 * or warnings under --strict, and 2 means that the project could not be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/format.h"
#include "engine/io/json_reader.h"
#include "tests/app/lint/fixture_findings.h"
#include "tests/support/program_run.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::ProgramRun;
using test::TemporaryFolder;

ProgramRun run_lint(const std::string& project, const std::string& arguments = {}) {
    return test::run_command(test::shell_quoted(VN_PROGRAM) + " lint --project " +
                             test::shell_quoted(project) + " " + arguments);
}

// Warnings do not count here: without --strict, a fixture that has nothing but warnings must end
// with status 0.
bool has_errors(const test::FixtureFindings& fixture) {
    for (const test::ExpectedFinding& finding : fixture.findings) {
        if (finding.severity == Severity::Error) return true;
    }
    return false;
}

TEST(LintCommand, AgreesWithWhatEachFixtureWasBuiltToShow) {
    for (const test::FixtureFindings& fixture : test::lint_fixture_findings()) {
        SCOPED_TRACE(fixture.fixture);
        const ProgramRun run = run_lint(test::lint_fixture(fixture.fixture), "--format json");
        EXPECT_EQ(run.status, has_errors(fixture) ? 1 : 0) << run.err;
        const IoResult<Variant> json = JsonReader::parse(run.out, "vn lint");
        ASSERT_TRUE(json.ok()) << json.message();
        const Array& findings = json.value().as_array();
        // Stops the test on a difference in number, because the loop below indexes both lists with
        // the same i. Findings are compared pairwise, so their order matters as well.
        ASSERT_EQ(findings.size(), fixture.findings.size()) << run.out;
        for (size_t i = 0; i < findings.size(); ++i) {
            const Dictionary& found = findings[i].as_dictionary();
            const test::ExpectedFinding& expected = fixture.findings[i];
            EXPECT_EQ(found.get("code"), Variant(expected.code));
            // Joins the three JSON fields into the form of the expected place, file:line:column.
            EXPECT_EQ(format("%s:%s:%s", found.get("file"), found.get("line"), found.get("column")),
                      expected.place);
            EXPECT_EQ(found.get("severity"), Variant(severity_name(expected.severity)));
        }
    }
}

TEST(LintCommand, PrintsFindingsInTheCompilerFormAndFailsOnWarningsOnlyWhenStrict) {
    // The clean fixture with one line past its chapter's range: a warning and nothing else.
    TemporaryFolder folder;
    // Works on a copy, so the fixture shared with other tests stays as it is.
    std::filesystem::copy(test::lint_fixture("clean"), folder.path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path table = folder / "Data/Story/c1.yaml";
    std::vector<uint8_t> bytes = TemporaryFolder::read(table);
    const std::string extra = "  9: {actor: 0}\n";
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    TemporaryFolder::write(table, bytes);

    const ProgramRun run = run_lint(folder.path().string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Data/Story/c1.yaml:10:3: warning: line index 9 of chapter 1 stands for "
                           "dialog id 16, outside the chapter's range [7, 12]: never shown\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n0 errors, 1 warning\n"), std::string::npos) << run.out;
    // The same single warning now fails the run; the next line shows that --strict alone does not
    // fail a project without findings.
    EXPECT_EQ(run_lint(folder.path().string(), "--strict").status, 1);
    EXPECT_EQ(run_lint(test::lint_fixture("clean"), "--strict").status, 0);
}

TEST(LintCommand, AProjectThatCannotBeReadAtAllGivesStatusTwo) {
    TemporaryFolder empty;
    // The first folder is never created, and the second exists but holds no project. Both must
    // explain themselves on standard error and leave standard output empty.
    for (const std::string& project : {(empty / "missing").string(), empty.path().string()}) {
        SCOPED_TRACE(project);
        const ProgramRun run = run_lint(project);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
}  // namespace vn
