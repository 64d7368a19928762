/*
 * Checks how a picture's format is chosen from its file name, and that DOT text is drawn into a
 * file or refused with a message that names that file.
 */
#include "app/graph/graph_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::TemporaryFolder;

TEST(GraphRenderer, TheFormatFollowsTheExtension) {
    using Format = GraphRenderer::Format;
    struct Case {
        const char* path;
        std::optional<Format> format;
    };
    // Upper and lower case count the same, and only the last extension decides: a.b.dot is Dot. An
    // unknown or absent extension gives nullopt.
    const Case cases[] = {
        {"route.svg", Format::Svg},  {"out/Route.PNG", Format::Png}, {"a.b.dot", Format::Dot},
        {"route.gif", std::nullopt}, {"route", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GraphRenderer::format_of(c.path), c.format);
    }
}

TEST(GraphRenderer, DrawsSvgInTheProcessAndSaysWhyAGraphCannotBeDrawn) {
    TemporaryFolder folder;
    const std::string svg = (folder / "g.svg").string();
    const IoStatus drawn = GraphRenderer::render("digraph g { a [id=\"first\"]; a -> b; }",
                                                 GraphRenderer::Format::Svg, svg);
    ASSERT_TRUE(drawn.ok()) << drawn.message();
    const std::vector<uint8_t> bytes = TemporaryFolder::read(svg);
    const std::string text(bytes.begin(), bytes.end());
    // Finding the id in the file shows that ids set in the DOT text survive into the SVG.
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("id=\"first\""), std::string::npos);

    // The text stops after the arrow, so parsing fails.
    const IoStatus broken = GraphRenderer::render("digraph g { a -> ", GraphRenderer::Format::Svg,
                                                  (folder / "broken.svg").string());
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.message().find("broken.svg"), std::string::npos);
    EXPECT_NE(broken.message().find("syntax error"), std::string::npos) << broken.message();

    // This graph is valid; the missing folder is what makes the call fail.
    const IoStatus nowhere = GraphRenderer::render("digraph g { a; }", GraphRenderer::Format::Dot,
                                                   (folder / "no/such/folder/g.dot").string());
    EXPECT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.message().find("g.dot"), std::string::npos);
}

}  // namespace
}  // namespace vn
