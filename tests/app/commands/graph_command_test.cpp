/*
 * Runs `graph` on the clean lint fixture as a separate process and inspects the picture it writes.
 * run_graph returns the picture's bytes with the status and error text; group cuts one element out
 * of an SVG by its id, and is_bold tells whether that element lies on the drawn path. One test
 * follows a choice record through every node and connection, the other covers the output formats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/lint/fixture_findings.h"
#include "tests/support/program_run.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::TemporaryFolder;

struct GraphRun {
    int status = -1;
    std::string picture;
    std::string err;
};

// The extension of output selects the picture format. The file is read into the result while the
// temporary folder is still in scope, so callers need no path.
GraphRun run_graph(const std::string& arguments, const std::string& output) {
    TemporaryFolder folder;
    const std::string path = (folder / output).string();
    // graphviz and the font libraries keep allocations to the end of the process, so a
    // sanitizer build looks for leaks of this code in the in-process tests of the picture.
    const test::ProgramRun run = test::run_command(
        "ASAN_OPTIONS=detect_leaks=0 " + test::shell_quoted(VN_PROGRAM) + " graph --project " +
        test::shell_quoted(test::lint_fixture("clean")) + " " + arguments + " -o " +
        test::shell_quoted(path));
    const std::vector<uint8_t> picture = TemporaryFolder::read(path);
    return {run.status, std::string(picture.begin(), picture.end()), run.err};
}

// The SVG group that graphviz writes for the element of that id.
std::string group(const std::string& svg, const std::string& id) {
    // The closing quote belongs to the search, so that node1 cannot match node10. The text ends
    // before the first "</g>", which is enough for a group without groups inside; an id that is
    // not found gives an empty string.
    const size_t start = svg.find("<g id=\"" + id + "\"");
    if (start == std::string::npos) return {};
    return svg.substr(start, svg.find("</g>", start) - start);
}

bool is_bold(const std::string& element) {
    return element.find("stroke-width=\"3\"") != std::string::npos;
}

TEST(GraphCommand, TheSvgHoldsEveryNodeAndTheBoldPathOfAChoiceRecord) {
    const GraphRun run = run_graph("--choice '{\"ask\": 1}'", "route.svg");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("reaches an End node after node finale"), std::string::npos) << run.err;
    // The position in this list is the number in the SVG id: intro is node0 and Start is node7.
    const std::vector<std::string> nodes{"intro", "ask",    "stay", "bonus",
                                         "leave", "finale", "end",  "Start"};
    for (size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(nodes[i]);
        const std::string node = group(run.picture, "node" + std::to_string(i));
        EXPECT_NE(node.find("<title>" + nodes[i] + "</title>"), std::string::npos);
        // Answer 1 of ask goes to leave, so the path is Start, intro, ask, leave, finale, end;
        // stay and bonus are left out.
        const bool on_path = nodes[i] != "stay" && nodes[i] != "bonus";
        EXPECT_EQ(is_bold(node), on_path);
    }
    // Connections by their index in the route record: answer 1 of ask leads to leave.
    const bool path[] = {true, true, false, true, false, false, true, true};
    for (size_t i = 0; i < std::size(path); ++i) {
        SCOPED_TRACE(i);
        const std::string connection = group(run.picture, "connection" + std::to_string(i));
        // Without this check a missing connection would pass wherever false is expected, since
        // is_bold finds nothing in an empty string.
        ASSERT_FALSE(connection.empty());
        EXPECT_EQ(is_bold(connection), path[i]);
    }
    EXPECT_NE(group(run.picture, "connection3").find("1: en: choice_0_1"), std::string::npos);
}

TEST(GraphCommand, WritesDotAndPngAndRefusesOtherPictures) {
    const GraphRun dot = run_graph("", "route.dot");
    EXPECT_EQ(dot.status, 0) << dot.err;
    EXPECT_TRUE(dot.picture.starts_with("digraph route {")) << dot.picture;
    const GraphRun png = run_graph("", "route.png");
    EXPECT_EQ(png.status, 0) << png.err;
    // The first bytes of the PNG signature. The hex escape stops at 89 because P is not a
    // hexadecimal digit.
    EXPECT_TRUE(png.picture.starts_with("\x89PNG"));
    const GraphRun gif = run_graph("", "route.gif");
    EXPECT_EQ(gif.status, 1);
    EXPECT_NE(gif.err.find(".svg, .png or .dot"), std::string::npos);
    // Valid JSON, but an array where a choice record has to be a dictionary.
    EXPECT_EQ(run_graph("--choice '[1]'", "route.svg").status, 1);
}

}  // namespace
}  // namespace vn
