/*
 * Tries the expression of each declared operation node in the evaluator, then looks for declared
 * variables that no such node changes. run() collects the names returned by check_operation() and
 * hands them to check_variables(), so all nodes must be visited before the second step. An empty
 * name means that the node changes nothing.
 */
#include "app/lint/operation_check.h"

#include <set>

#include "engine/core/format.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/expression.h"
#include "game/story/route.h"

namespace vn {

namespace {

constexpr int64_t kOperation = static_cast<int64_t>(Route::NodeType::Operation);

// Why the game's evaluation of expr fails with variable as its input at value, or nothing.
std::optional<std::string> evaluation_failure(const std::string& expr, const std::string& variable,
                                              int64_t value) {
    // Name and value are matched by position, so both arrays hold exactly one element.
    const std::string inputs[] = {variable};
    const Variant values[] = {value};
    Expression expression;
    expression.parse(expr, inputs);
    expression.execute(values);
    if (!expression.has_execute_failed()) return std::nullopt;
    return expression.get_error_text();
}

}  // namespace

void OperationCheck::run() {
    // check_variables() reads the route data without a test of its own, so this return protects it
    // as well.
    if (!context_.content.route()->get_route_data()) return;
    std::set<std::string> changed;
    for (const RouteGraph::Node& node : graph_.nodes()) {
        if (!node.declared || node.type != kOperation) continue;
        const std::string variable = check_operation(node);
        if (!variable.empty()) changed.insert(variable);
    }
    check_variables(changed);
}

SourcePlace OperationCheck::value_place(const RouteGraph::Node& node) {
    return context_.locator.in_record(context_.content.route_path(), {"nodes", node.name, "value"});
}

std::string OperationCheck::check_operation(const RouteGraph::Node& node) {
    if (!node.value.is_string()) {
        context_.report.error("operation-expression", value_place(node),
                              format("operation node %s has the value %s, not an expression text",
                                     node.name, written(node.value)),
                              {node.name});
        // Nothing is added to the changed set here, so a variable that no other node changes is
        // reported as unchanged as well.
        return {};
    }
    const std::string& expr = node.value.as_string();
    const std::optional<std::string> variable = context_.content.route()->pick_operand(expr);
    if (!variable) {
        context_.report.warning(
            "operation-no-variable", value_place(node),
            format("operation node %s: no declared variable has its letters in order in '%s', "
                   "so the operation changes nothing",
                   node.name, expr),
            {node.name});
        return {};
    }
    const std::string why = format(
        "%s is picked as the first declared variable whose letters occur in order in "
        "'%s'",
        *variable, expr);
    // Two sample values tell an expression that fails in general from one that depends on the
    // variable: failing at both 0 and 1 is an error, failing at just one of them a warning that
    // names that value.
    const std::optional<std::string> at_start = evaluation_failure(expr, *variable, 0);
    const std::optional<std::string> later = evaluation_failure(expr, *variable, 1);
    if (at_start && later) {
        context_.report.error(
            "operation-expression", value_place(node),
            format("operation node %s: %s, and with %s as the only input the expression fails "
                   "(%s): %s becomes null",
                   node.name, why, *variable, *at_start, *variable),
            {node.name});
    } else if (at_start || later) {
        context_.report.warning(
            "operation-expression", value_place(node),
            format("operation node %s: %s, and the expression fails while %s is %s (%s): %s "
                   "then becomes null",
                   node.name, why, *variable, at_start ? 0 : 1, at_start ? *at_start : *later,
                   *variable),
            {node.name});
    }
    // The variable is returned even after a failure, since becoming null is a change too and it
    // should not also be reported as unchanged.
    return *variable;
}

void OperationCheck::check_variables(const std::set<std::string>& changed) {
    const Variant variables = context_.content.route()->get_route_data()->data().get("variables");
    const bool listed = variables.is_array();
    // Variables may be a list of names or a map keyed by name; both are reduced to an array of
    // names.
    const Array names = listed ? variables.as_array() : variables.to_dictionary().keys();
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string() || changed.count(names[i].as_string())) continue;
        // The path step follows the form: if "b" in the list ["a", "b"] is unchanged, the step is
        // 1 and the value is marked; in a map the step is "b" and the key is marked.
        const Variant step = listed ? Variant(static_cast<int64_t>(i)) : names[i];
        context_.report.warning("variable-unchanged",
                                context_.locator.in_record(
                                    context_.content.route_path(), {"variables", step},
                                    listed ? SourceLocator::Mark::Value : SourceLocator::Mark::Key),
                                format("variable %s is declared, but no operation node changes it",
                                       names[i].as_string()));
    }
}

}  // namespace vn
