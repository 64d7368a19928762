#pragma once

#include <string>
#include <vector>

#include "app/lint/lint_context.h"
#include "app/lint/route_graph.h"

namespace vn {

// The route graph as the walk of the game will take it: the record readable and well formed,
// "Start" with an exit, connections between existing nodes, known node types, dialog ranges
// and choice indices that are whole numbers; every node reachable from Start along some
// answer; no dialog or choice node that stops the story; no loop that no choice can leave;
// and for each choice node, a connection for every answer its menu shows and an answer for
// every port it uses, in every language.
class RouteCheck {
public:
    RouteCheck(LintContext& context, const RouteGraph& graph) : context_(context), graph_(graph) {}
    void run();

private:
    bool check_record();
    void check_fields();
    void check_start();
    void check_node(const RouteGraph::Node& node);
    void check_connections();
    void check_reachable();
    void check_dead_end(const RouteGraph::Node& node);
    void check_choice(const RouteGraph::Node& node);
    void check_loops();

    SourcePlace node_place(const std::string& name, const char* field = nullptr,
                           SourceLocator::Mark mark = SourceLocator::Mark::Value);
    SourcePlace connection_place(size_t index, const char* field = nullptr);
    std::string targets_of(const RouteGraph::Node& node, const Variant* port) const;

    LintContext& context_;
    const RouteGraph& graph_;
    std::vector<bool> reachable_;
};

}  // namespace vn
