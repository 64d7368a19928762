/*
 * Draws lint fixtures as DOT text and checks the statements of single nodes and connections. The
 * fixture class loads a project, lints it, builds its route graph and gives all three to
 * RoutePicture. The tests then pick statements out of the text with statement() and look for
 * labels, colours and line styles.
 */
#include "app/graph/route_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "app/lint/linter.h"
#include "app/lint/project_content.h"
#include "app/lint/route_graph.h"
#include "app/lint/source_locator.h"
#include "app/project_setup.h"
#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "engine/register_classes.h"
#include "game/register_classes.h"
#include "game/story/route.h"
#include "tests/app/lint/fixture_findings.h"

namespace vn {
namespace {

// The DOT statement of a node or connection: the line that starts with it.
std::string statement(const std::string& dot, const std::string& start) {
    // The first match wins, so a bare node name finds the node itself only if nodes are written
    // before the connections that leave them. The closing space keeps a name from matching a
    // longer one.
    const size_t at = dot.find("\n  " + start + " ");
    if (at == std::string::npos) return {};
    // Skips the line break and the two spaces. With at = 10 and the next line break at 30, this
    // takes 17 characters from 13 on.
    return dot.substr(at + 3, dot.find('\n', at + 1) - at - 3);
}

class RoutePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_engine_classes();
        register_game_classes();
    }

    std::string dot_of(const char* fixture, RoutePicture::Path path = {}) {
        // Drops whatever is printed while the project is loaded and linted.
        PrintCapture quiet([](std::string_view) {});
        ProjectSetup project(test::lint_fixture(fixture));
        const ProjectContent content(project.loader(), project.settings());
        SourceLocator locator(project.loader());
        const LintReport report = Linter::check(content, locator);
        const RouteGraph graph(content.route()->get_route_data()->data(), [&](int64_t index) {
            return content.languages().most_answers(index);
        });
        RoutePicture picture(graph, content, report);
        picture.set_path(std::move(path));
        // The text is returned by value, so it outlives the project, content and report it was
        // made from.
        return picture.dot();
    }
};

TEST_F(RoutePictureTest, ShowsWhatEachNodeDoes) {
    const std::string dot = dot_of("clean");
    struct Case {
        const char* node;
        const char* label;
    };
    // The doubled backslash puts \n into the DOT text as two characters, which Graphviz shows as a
    // new line in the label.
    const Case cases[] = {
        {"\"intro\"", "label=\"intro\\nlines 0-3\\nchapter 0\", shape=box"},
        {"\"leave\"", "label=\"leave\\nlines 7-9\\nchapter 1\""},
        {"\"ask\"", "label=\"ask\\nchoice 0\", shape=diamond"},
        {"\"bonus\"", "label=\"bonus\\npts + 1\\nchanges pts\", shape=ellipse"},
        {"\"end\"", "label=\"end\\nEnd\", shape=doubleoctagon"},
        {"\"Start\"", "shape=circle"},
        {"\"ask\" -> \"stay\"", "label=\"0: en: choice_0_0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        EXPECT_NE(statement(dot, c.node).find(c.label), std::string::npos)
            << statement(dot, c.node);
    }
    // A project without findings has nothing to outline in red or fill with grey.
    EXPECT_EQ(dot.find("color=red"), std::string::npos);
    EXPECT_EQ(dot.find("#eeeeee"), std::string::npos);
}

TEST_F(RoutePictureTest, GreysUnreachableNodesOutlinesErrorsAndBoldsThePath) {
    const std::string dot = dot_of("route", {{"intro", "ask"}, {0, 2}});
    struct Case {
        const char* node;
        bool grey;
        bool red;
        bool bold;
    };
    // Only errors outline a node: orphan has just the unreachable warning and stays grey, while
    // hidden is also a dead end and gets both marks.
    const Case cases[] = {
        {"\"intro\"", false, false, true},  {"\"ask\"", false, true, true},
        {"\"circle\"", false, true, false}, {"\"hidden\"", true, true, false},
        {"\"orphan\"", true, false, false}, {"\"side\"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        const std::string node = statement(dot, c.node);
        EXPECT_EQ(node.find("fillcolor=\"#eeeeee\"") != std::string::npos, c.grey) << node;
        EXPECT_EQ(node.find("color=red") != std::string::npos, c.red) << node;
        EXPECT_EQ(node.find("penwidth=3") != std::string::npos, c.bold) << node;
    }
    EXPECT_NE(statement(dot, "\"intro\" -> \"ask\"").find("style=bold"), std::string::npos);
    EXPECT_EQ(statement(dot, "\"intro\" -> \"side\"").find("style=bold"), std::string::npos);
}

}  // namespace
}  // namespace vn
