#pragma once

#include <set>
#include <string>

#include "app/lint/lint_context.h"
#include "app/lint/route_graph.h"

namespace vn {

// The operation nodes of the route as the game will run them: each expression changes the
// variable that the game picks for it (the first declared one whose letters occur in the text
// in order), and must be one the evaluator can parse and evaluate with that variable as its
// only input; every declared variable is changed by some operation.
class OperationCheck {
public:
    OperationCheck(LintContext& context, const RouteGraph& graph)
        : context_(context), graph_(graph) {}
    void run();

private:
    // The variable the node changes; empty when it changes none.
    std::string check_operation(const RouteGraph::Node& node);
    void check_variables(const std::set<std::string>& changed);
    SourcePlace value_place(const RouteGraph::Node& node);

    LintContext& context_;
    const RouteGraph& graph_;
};

}  // namespace vn
