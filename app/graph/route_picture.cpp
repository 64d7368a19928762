/*
 * Builds the DOT text of a route: a fixed header, one statement for each node, then one for each
 * connection, in the graph's own order. dot() works out reachability and the nodes with errors
 * once and passes them to node_statement, while connection_statement reads the graph and the
 * walked path directly. The path shows up only if set_path ran before dot(). Node statements and
 * edges both write node names through quoted(), which is what ties them together in DOT.
 */
#include "app/graph/route_picture.h"

#include "app/lint/lint_report.h"
#include "app/lint/project_content.h"
#include "app/lint/route_graph.h"
#include "engine/core/format.h"
#include "engine/io/translation_server.h"
#include "game/story/chapters.h"
#include "game/story/route.h"

namespace vn {

namespace {

using NodeType = Route::NodeType;

// A DOT string literal.
std::string quoted(std::string_view text) {
    // For example, a text of five characters a"b\c becomes "a\"b\\c", with the outer quotes
    // included.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Labels are put together with real line feeds, which become the two characters \n here,
        // graphviz's line break in a label. The continue keeps the raw line feed from being added
        // as well.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

bool is(const RouteGraph::Node& node, NodeType type) {
    return RouteGraph::is_type(node, static_cast<int64_t>(type));
}

}  // namespace

std::string RoutePicture::dot() const {
    // reachable runs parallel to graph_.nodes(), so the loop below must use one index for both.
    const std::vector<bool> reachable = graph_.reachable();
    const std::set<std::string> errors = report_.nodes_with_errors();
    std::string text =
        "digraph route {\n"
        "  graph [rankdir=TB, fontname=\"DejaVu Sans\"];\n"
        "  node [fontname=\"DejaVu Sans\", fontsize=11];\n"
        "  edge [fontname=\"DejaVu Sans\", fontsize=10];\n";
    for (size_t i = 0; i < graph_.nodes().size(); ++i) {
        text += node_statement(i, reachable[i], errors);
    }
    for (size_t i = 0; i < graph_.connections().size(); ++i) text += connection_statement(i);
    return text + "}\n";
}

std::string RoutePicture::dialog_label(const std::string& name, const std::string& range) const {
    // The result of find is dereferenced without a test, so name must belong to a node of the
    // graph. node_statement passes the name of a node it has just taken from there.
    const RouteGraph::Node& node = *graph_.find(name);
    const std::optional<Vec2> lines = RouteGraph::dialog_range(node);
    // A value that gives no range is shown as it was written, and no chapter is looked up for it.
    if (!lines) return name + "\nlines " + range;
    const Chapters& chapters = *content_.chapters();
    // Only the two ends are looked up. If both lie in chapter 1 the label says "chapter 1"; if the
    // first lies in 1 and the last in 3 it says "chapters 1-3".
    const int64_t first = chapters.get_chapter_id(lines->x);
    const int64_t last = chapters.get_chapter_id(lines->y);
    const std::string chapter = first < 0       ? std::string("in no chapter")
                                : first == last ? format("chapter %s", first)
                                                : format("chapters %s-%s", first, last);
    return format("%s\nlines %s-%s\n%s", name, static_cast<int64_t>(lines->x),
                  static_cast<int64_t>(lines->y), chapter);
}

std::string RoutePicture::node_statement(size_t index, bool reachable,
                                         const std::set<std::string>& errors) const {
    const RouteGraph::Node& node = graph_.nodes()[index];
    // The bare name in a box is what remains when no case below matches, for instance for an
    // undeclared node other than the start.
    std::string label = node.name;
    std::string shape = "box";
    // This case comes first, and only for a start node that is not declared. A declared node of
    // the same name goes on to the tests by type.
    if (node.name == RouteGraph::kStart && !node.declared) {
        shape = "circle";
    } else if (is(node, NodeType::Dialog)) {
        label = dialog_label(node.name, node.value.to_string());
        shape = "box";
    } else if (is(node, NodeType::Choice)) {
        label = format("%s\nchoice %s", node.name, node.value.to_string());
        shape = "diamond";
    } else if (is(node, NodeType::Operation)) {
        const std::string expr = node.value.to_string();
        const std::optional<std::string> operand = content_.route()->pick_operand(expr);
        label = format("%s\n%s\n%s", node.name, expr,
                       operand ? "changes " + *operand : std::string("changes nothing"));
        shape = "ellipse";
    } else if (is(node, NodeType::End)) {
        label = node.name + "\nEnd";
        shape = "doubleoctagon";
    } else if (node.declared && node.type == RouteGraph::kNoType) {
        label = node.name + "\n(no type)";
    }
    const bool on_path = path_.nodes.count(node.name) > 0;
    const bool has_error = errors.count(node.name) > 0;
    // The id is made from the position in nodes(), so the fifth node has the id node4 whatever its
    // name contains.
    std::string attributes =
        format("id=%s, label=%s, shape=%s", quoted(format("node%s", static_cast<int64_t>(index))),
               quoted(label), shape);
    if (!reachable) attributes += ", style=filled, fillcolor=\"#eeeeee\", fontcolor=\"#999999\"";
    if (on_path) attributes += ", style=bold";
    // Red goes before grey: an unreachable node with an error keeps its grey fill but gets a red
    // outline.
    if (has_error) {
        attributes += ", color=red";
    } else if (!reachable) {
        attributes += ", color=\"#999999\"";
    }
    // The path's width goes before the error's, so a node with both is drawn red with width 3.
    if (on_path || has_error) attributes += format(", penwidth=%s", on_path ? 3 : 2);
    return format("  %s [%s];\n", quoted(node.name), attributes);
}

std::string RoutePicture::connection_statement(size_t index) const {
    const RouteGraph::Connection& connection = graph_.connections()[index];
    const RouteGraph::Node& from = *graph_.find(connection.from);
    // The id uses the connection's own index and not its position in this list. path_.connections
    // is tested against the same index below.
    std::string attributes =
        format("id=%s", quoted(format("connection%s", static_cast<int64_t>(connection.index))));
    // Only numbered ports of a choice have an answer text. For a choice of value 2 and port 1 the
    // key is choice_2_1, and the label is "1: " followed by its translation.
    if (is(from, NodeType::Choice) && connection.port.is_number()) {
        const std::string key =
            format("choice_%s_%s", from.value.to_int(), connection.port.to_int());
        const std::string answer = TranslationServer::get_singleton().translate(key);
        attributes +=
            format(", label=%s", quoted(format("%s: %s", connection.port.to_int(), answer)));
    }
    if (path_.connections.count(connection.index)) attributes += ", penwidth=3, style=bold";
    return format("  %s -> %s [%s];\n", quoted(connection.from), quoted(connection.to), attributes);
}

}  // namespace vn
