/*
 * Runs the vn program as a user would and checks what its state command answers. Both tests go
 * through run_state, which builds one shell command line and hands back the exit status, the
 * standard output and the error output. A request that works must print the rebuilt state as JSON.
 * One that fails must give its status and its reason on the error output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/program_run.h"

namespace vn {
namespace {

using test::ProgramRun;
using test::run_command;
using test::shell_quoted;

// Runs `vn state` on the two-chapter fixture with the arguments given.
ProgramRun run_state(const std::string& arguments) {
    // The first operand has to be a path object, because the / that joins folder names isn't
    // defined for two string literals.
    const std::filesystem::path project = std::filesystem::path(VN_STORY_FIXTURES) / "two_chapters";
    // The arguments go in unquoted so that one string can hold several options. A case that passes
    // JSON must therefore bring its own single quotes.
    return run_command(shell_quoted(VN_PROGRAM) + " state --project " +
                       shell_quoted(project.string()) + " " + arguments);
}

TEST(StateCommand, PrintsWhatALoadAtTheLineRebuilds) {
    // Line 18 of chapter 1, reached through answer 0 of c0: lines 10-12 of n1 and 17 of n3 are
    // folded into the effects, and the log goes back across c0 and the chapter border.
    const ProgramRun run = run_state(R"(--dialog 18 --choice '{"c0": 0}')");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, R"json({
  "dialog": 18,
  "chapter": 1,
  "node": "n3",
  "history": ["Start", "n0", "c0", "n1", "n3"],
  "variables": {"pts": 1, "bonus": 3},
  "lookup": [[10, 12], [17, 18]],
  "effects": {
    "bg": 2,
    "bgm": 2,
    "portrait": {"1": [1, {"pos": [100, 200]}], "2": [2, {"anim": "enter", "pos": [900, 0]}]},
    "vfx": [["rain", {"action": "advance", "value": [2]}]],
    "cg": 3,
    "screen": 1
  },
  "log": [
    {
      "id": 17,
      "dialog": "dialog_17",
      "choice": {"c0": 0},
      "a_id": 1,
      "name": "chara_mystery",
      "voice": "res://Audio/Voice/en/c1/d_17.ogg",
      "color": "#e07a5fff"
    },
    {
      "id": 12,
      "dialog": "dialog_12",
      "choice": {"c0": 0},
      "a_id": 1,
      "name": "chara_mina",
      "color": "#e07a5fff"
    },
    {
      "id": 11,
      "dialog": "dialog_11",
      "choice": {"c0": 0},
      "a_id": 2,
      "name": "chara_guest",
      "color": "#3d405bff"
    },
    {
      "id": 10,
      "dialog": "dialog_10",
      "choice": {"c0": 0},
      "a_id": 1,
      "name": "chara_mina",
      "color": "#e07a5fff"
    },
    {
      "id": 9,
      "dialog": "dialog_9",
      "choice": {"c0": 0},
      "a_id": 0,
      "name": null,
      "color": "#ffffff00"
    },
    {"id": 8, "dialog": "dialog_8", "choice": {"c0": 0}},
    {"id": 7, "dialog": "dialog_7", "choice": {"c0": 0}},
    {"id": 6, "dialog": "dialog_6", "choice": {"c0": 0}},
    {
      "id": 5,
      "dialog": "dialog_5",
      "choice": {"c0": 0},
      "a_id": 1,
      "name": "chara_mina",
      "color": "#e07a5fff"
    },
    {
      "id": 4,
      "dialog": "dialog_4",
      "choice": {},
      "a_id": 2,
      "name": "chara_stranger",
      "color": "#3d405bff"
    }
  ]
}
)json");
}

// Status 2 means that the route can't lead to the line with the answers given, status 1 that the
// value of --choice can't be used at all.
TEST(StateCommand, ALineThatCannotBeReachedIsReportedWithStatusTwo) {
    struct Case {
        const char* arguments;
        int status;
        const char* reason;
    };
    // In the last case the JSON text is 8 characters long and lacks its closing brace, so the
    // error is placed at column 9, just past the end.
    const Case cases[] = {
        {"--dialog 99", 2, "No dialog node holds dialog id 99"},
        {"--dialog 18", 2,
         "Cannot resume to dialog id 18: the choice record has no answer for choice node c0"},
        {R"(--dialog 18 --choice '{"c0": 5}')", 2,
         "Cannot resume to dialog id 18: answer 5 of choice node c0 leads nowhere"},
        {R"(--dialog 18 --choice '{"c0": "0"}')", 1,
         "--choice: the answer of c0 is \"0\", not a whole number"},
        {R"(--dialog 18 --choice '[0]')", 1,
         "--choice: expected a JSON object of choice node names to answer numbers"},
        {R"(--dialog 18 --choice '{"c0": 0')", 1,
         "--choice: line 1, column 9: expected ',' or '}'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = run_state(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        // The added line break makes the reason end its line, while other text may still stand
        // before it.
        EXPECT_NE(run.err.find(std::string(c.reason) + "\n"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace vn
