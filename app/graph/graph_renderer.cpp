/*
 * Writes DOT text to a file, either unchanged or drawn as SVG or PNG by graphviz within the
 * process. While graphviz is at work its messages are collected instead of printed, so that a
 * failed step can return the reason with its status.
 */
#include "app/graph/graph_renderer.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>

namespace vn {

namespace {

struct ContextDeleter {
    void operator()(GVC_t* context) const { gvFreeContext(context); }
};
struct GraphDeleter {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};

// The last message graphviz gave while this lives, in place of its printing to stderr.
class GraphvizMessages {
public:
    // agseterrf returns the handler it replaces, which the destructor puts back. Clearing the text
    // keeps a message from an earlier render out of this one's errors.
    GraphvizMessages() : previous_(agseterrf(&GraphvizMessages::keep)) { last().clear(); }
    ~GraphvizMessages() { agseterrf(previous_); }
    // A copy would restore the old handler a second time, possibly while another instance is in
    // use.
    GraphvizMessages(const GraphvizMessages&) = delete;
    GraphvizMessages& operator=(const GraphvizMessages&) = delete;

    std::string text() const { return last().empty() ? "no reason given" : last(); }

private:
    // graphviz hands its messages to a plain function, so the text is kept per thread.
    static std::string& last() {
        thread_local std::string text;
        return text;
    }
    static int keep(char* message) {
        std::string text = message;
        // Trailing line breaks are cut so that the text fits at the end of an error line. A
        // message of white space alone is ignored and leaves the one before it in place.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if (!text.empty()) last() = text;
        return 0;
    }

    agusererrf previous_;
};

}  // namespace

std::optional<GraphRenderer::Format> GraphRenderer::format_of(std::string_view path) {
    // The last dot counts: "a.b.SVG" gives "svg". For "out.d/route" the part after the dot is
    // "d/route", which matches no format.
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string extension(path.substr(dot + 1));
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "svg") return Format::Svg;
    if (extension == "png") return Format::Png;
    if (extension == "dot") return Format::Dot;
    return std::nullopt;
}

IoStatus GraphRenderer::render(const std::string& dot, Format format, const std::string& path) {
    if (format == Format::Dot) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << dot;
        // Closing flushes the buffer, so a write that fails only then still shows in the check
        // that follows.
        out.close();
        if (!out) return IoStatus::failure(Error::FileCantWrite, "Cannot write '" + path + "'");
        return {};
    }
    // Declared first and so destroyed last, which means it also catches messages given while the
    // graph and the context are released.
    GraphvizMessages messages;
    // The context comes before the graph so that the graph is closed before the context is freed.
    const std::unique_ptr<GVC_t, ContextDeleter> context(gvContext());
    const std::unique_ptr<Agraph_t, GraphDeleter> graph(agmemread(dot.c_str()));
    if (!context || !graph) {
        return IoStatus::failure(Error::ParseError,
                                 "Cannot draw '" + path + "': " + messages.text());
    }
    // Here "dot" names the layout engine, not the output format.
    if (gvLayout(context.get(), graph.get(), "dot") != 0) {
        return IoStatus::failure(Error::Failed,
                                 "Cannot lay out '" + path + "': " + messages.text());
    }
    const char* renderer = format == Format::Svg ? "svg" : "png";
    const int rendered = gvRenderFilename(context.get(), graph.get(), renderer, path.c_str());
    // The layout is freed before the result is looked at, so success and failure both release it,
    // and while the graph and context still exist.
    gvFreeLayout(context.get(), graph.get());
    if (rendered != 0) {
        return IoStatus::failure(Error::FileCantWrite,
                                 "Cannot write '" + path + "': " + messages.text());
    }
    return {};
}

}  // namespace vn
