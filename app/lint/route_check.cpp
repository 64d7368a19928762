/*
 * Checks the route on two levels: the raw record for its shape, and the graph for where the walk
 * can go; each problem becomes a finding in the context's report. run() drives it. check_record
 * comes first and ends the check when there is no route data, since later steps read that data
 * without asking again. check_reachable stores its result in reachable_, which check_loops reads,
 * so it has to run earlier. The graph is only read here, and the locator turns a path of keys into
 * the place of a finding.
 */
#include "app/lint/route_check.h"

#include <set>

#include "engine/core/format.h"
#include "engine/io/dictionary_data.h"
#include "game/story/route.h"

namespace vn {

namespace {

using Mark = SourceLocator::Mark;
using RouteNode = RouteGraph::Node;

constexpr int64_t kDialog = static_cast<int64_t>(Route::NodeType::Dialog);
constexpr int64_t kChoice = static_cast<int64_t>(Route::NodeType::Choice);
constexpr int64_t kEnd = static_cast<int64_t>(Route::NodeType::End);
constexpr int64_t kOperation = static_cast<int64_t>(Route::NodeType::Operation);

std::string lines_of(const RouteNode& node) {
    const std::optional<Vec2> range = RouteGraph::dialog_range(node);
    if (!range) return "its lines";
    return format("line %s", static_cast<int64_t>(range->y));
}

// Joins names the way a sentence does: a, b and c become "a, b and c", two names get just the
// "and", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace

void RouteCheck::run() {
    if (!check_record()) return;
    check_fields();
    check_start();
    for (const RouteNode& node : graph_.nodes()) check_node(node);
    check_connections();
    check_reachable();
    // These two checks do not ask reachable_, so an unreachable dialog or choice node can get
    // their findings besides its warning. Undeclared nodes are left to check_connections.
    for (const RouteNode& node : graph_.nodes()) {
        if (node.declared && node.type == kDialog) check_dead_end(node);
        if (node.declared && node.type == kChoice) check_choice(node);
    }
    check_loops();
}

// Without a field the place is that of the node's own entry, and the mark chooses between its key
// and its value. With a field it is that of the field inside the node's record.
SourcePlace RouteCheck::node_place(const std::string& name, const char* field, Mark mark) {
    const std::string& path = context_.content.route_path();
    if (!field) return context_.locator.in_record(path, {"nodes", name}, mark);
    return context_.locator.in_record(path, {"nodes", name, field}, mark);
}

// The index counts in the record's own list, not in graph_.connections(). The two differ once the
// graph has dropped a malformed entry, so callers working from the graph must pass
// Connection::index.
SourcePlace RouteCheck::connection_place(size_t index, const char* field) {
    const std::string& path = context_.content.route_path();
    const Variant at(static_cast<int64_t>(index));
    if (!field) return context_.locator.in_record(path, {"connections", at});
    return context_.locator.in_record(path, {"connections", at, field});
}

// False when there is no route record to look into.
bool RouteCheck::check_record() {
    const std::string& path = context_.content.route_path();
    if (path.empty()) return false;  // the settings check reports the setting
    if (context_.content.route()->get_route_data()) return true;
    // The route only tells that it has no data, so the locator is asked for the reason and the
    // place to report.
    const SourceLocator::LoadProblem problem = context_.locator.load_problem(path);
    context_.report.error("route-unreadable", problem.place,
                          format("the route record %s cannot be loaded: %s",
                                 SourceLocator::relative(path), problem.message));
    return false;
}

// Reads the raw record, because the graph silently skips entries it cannot use and would hide
// these problems.
void RouteCheck::check_fields() {
    const Dictionary& data = context_.content.route()->get_route_data()->data();
    const std::string& path = context_.content.route_path();
    // Wrong nodes do not end the check: the connections are judged on their own.
    const Variant nodes = data.get("nodes");
    if (!nodes.is_dictionary()) {
        context_.report.error("route-shape", context_.locator.in_record(path, {"nodes"}),
                              "the route's nodes must be a map of node name to node record");
    }
    const Variant connections = data.get("connections");
    if (!connections.is_array()) {
        context_.report.error("route-shape", context_.locator.in_record(path, {"connections"}),
                              "the route's connections must be a list of connections");
        return;
    }
    for (size_t i = 0; i < connections.as_array().size(); ++i) {
        const Variant& entry = connections.as_array()[i];
        const Dictionary fields = entry.to_dictionary();
        const bool named = fields.get("from").is_string() && fields.get("to").is_string();
        // This is stricter than the graph, which needs just the two names to be strings. A
        // connection with a bad port is therefore reported here and still takes part in the later
        // checks.
        if (entry.is_dictionary() && named && fields.get("from_port").is_int()) continue;
        context_.report.error(
            "route-shape", connection_place(i),
            format("connection %s is %s: a connection is {from: node, from_port: whole number, "
                   "to: node}",
                   static_cast<int64_t>(i), written(entry)));
    }
}

void RouteCheck::check_start() {
    // The graph knows Start when the nodes declare it or a connection names it as either end, so
    // null means that neither is the case.
    const RouteNode* start = graph_.find(RouteGraph::kStart);
    if (!start) {
        context_.report.error(
            "route-no-start",
            context_.locator.in_record(context_.content.route_path(), {"connections"}),
            "the route has no node Start: the story has nowhere to begin");
        return;
    }
    // An undeclared Start has no key among the nodes to point at, so the finding goes to the list
    // of connections.
    const SourcePlace place = start->declared ? node_place(start->name, nullptr, Mark::Key)
                                              : context_.locator.in_record(
                                                    context_.content.route_path(), {"connections"});
    if (graph_.exits(start->name).empty()) {
        context_.report.error("route-start-no-exit", place,
                              "no connection leaves Start: the story has nowhere to begin",
                              {start->name});
        return;
    }
    // One target that moves the story is enough. With Start leading only to an operation node op,
    // the loop finds none and the message names "operation node op".
    for (const RouteNode* target : graph_.walk_targets(*start)) {
        if (RouteGraph::moves_story(*target)) return;
    }
    context_.report.error(
        "route-dead-end", place,
        format("Start leads only to %s, which never moves the story on: it has nowhere to begin",
               targets_of(*start, nullptr)),
        {start->name});
}

void RouteCheck::check_node(const RouteNode& node) {
    if (!node.declared) return;
    // The graph stores kNoType both for a missing type and for an unknown one. The raw record is
    // needed to tell them apart and to quote the bad value.
    const Dictionary record = context_.content.route()
                                  ->get_route_data()
                                  ->data()
                                  .get("nodes")
                                  .to_dictionary()
                                  .get(node.name)
                                  .to_dictionary();
    if (node.type == RouteGraph::kNoType) {
        const Variant type = record.get("type");
        // A missing type has no place of its own, so the finding points at the whole node; a wrong
        // one, such as 7, is pointed at directly.
        context_.report.error(
            "route-node-type", node_place(node.name, type.is_nil() ? nullptr : "type"),
            type.is_nil()
                ? format("node %s has no type (0 dialog, 1 choice, 2 End, 3 ASD, 4 operation)",
                         node.name)
                : format("node %s has the type %s, which is no node type (0 dialog, 1 choice, "
                         "2 End, 3 ASD, 4 operation)",
                         node.name, written(type)),
            {node.name});
        return;
    }
    // dialog_range gives nothing for a value that is no vec2, for a fraction as in [1.5, 4] and
    // for a reversed range as in [5, 3]; [3, 3] is a valid range of one line.
    if (node.type == kDialog && !RouteGraph::dialog_range(node)) {
        context_.report.error(
            "dialog-range", node_place(node.name, "value"),
            format("dialog node %s has the range %s: a range is !vec2 [first, last], two whole "
                   "dialog ids with the first not after the last",
                   node.name, written(node.value)),
            {node.name});
    }
    // is_number is asked first, so that a text or a missing value is reported without being
    // converted.
    if (node.type == kChoice && !(node.value.is_number() && is_whole(node.value.to_real()))) {
        context_.report.error(
            "choice-index", node_place(node.name, "value"),
            format("choice node %s has the choice index %s, not a whole number: its answers "
                   "are the keys choice_<index>_0, choice_<index>_1, ...",
                   node.name, written(node.value)),
            {node.name});
    }
}

void RouteCheck::check_connections() {
    for (const RouteGraph::Connection& connection : graph_.connections()) {
        // Both ends are looked at separately, so a connection between two unknown nodes gives two
        // findings, one at "from" and one at "to".
        for (const bool leaving : {true, false}) {
            const std::string& name = leaving ? connection.from : connection.to;
            // Not null: the graph adds a node for both names of each connection it keeps, declared
            // or not.
            const RouteNode* node = graph_.find(name);
            // Start may be left undeclared as the source of a connection, but a connection that
            // leads to an undeclared Start is reported.
            if (node->declared || (leaving && name == RouteGraph::kStart)) continue;
            context_.report.error(
                "route-unknown-node", connection_place(connection.index, leaving ? "from" : "to"),
                format("connection %s (%s -> %s) %s %s, which is not a node of the route",
                       static_cast<int64_t>(connection.index), connection.from, connection.to,
                       leaving ? "leaves" : "leads to", name));
        }
        const RouteNode* from = graph_.find(connection.from);
        // Start is exempt whatever its type, because walk_targets follows its connections by name.
        // An undeclared source already has its finding from the loop above.
        if (!from->declared || from->name == RouteGraph::kStart) continue;
        if (from->type == kDialog || from->type == kChoice) continue;
        context_.report.warning(
            "route-exit-ignored", connection_place(connection.index),
            format("connection %s leaves %s, but the walk never follows the connections of "
                   "operation, End and ASD nodes: %s is never reached this way",
                   static_cast<int64_t>(connection.index), RouteGraph::describe(*from),
                   connection.to),
            {from->name});
    }
}

void RouteCheck::check_reachable() {
    // Kept in the member for check_loops. The entries go by the node's index in the graph, hence
    // the lookups through index_of.
    reachable_ = graph_.reachable();
    for (const RouteNode& node : graph_.nodes()) {
        if (!node.declared || reachable_[graph_.index_of(node)]) continue;
        // Tells the writer what is lost with the node; types without a wording of their own share
        // the last one.
        const char* what = node.type == kOperation ? "its expression never runs"
                           : node.type == kDialog  ? "its lines are never shown"
                           : node.type == kChoice  ? "its question is never asked"
                                                   : "the walk never gets there";
        context_.report.warning("route-unreachable", node_place(node.name, nullptr, Mark::Key),
                                format("%s cannot be reached from Start along any answer: %s",
                                       RouteGraph::describe(node), what),
                                {node.name});
    }
}

// The names a node's moves lead to, or a port's, for messages.
std::string RouteCheck::targets_of(const RouteNode& node, const Variant* port) const {
    // Goes by the exits rather than by walk_targets, so it lists connections whether or not the
    // walk follows them. Two connections to one node name it twice.
    std::vector<std::string> names;
    for (const size_t i : graph_.exits(node.name)) {
        const RouteGraph::Connection& connection = graph_.connections()[i];
        // A null port takes every exit; otherwise the loose comparison picks the connections of
        // one answer.
        if (port && !connection.port.equals_loosely(*port)) continue;
        names.push_back(RouteGraph::describe(*graph_.find(connection.to)));
    }
    return joined(names);
}

void RouteCheck::check_dead_end(const RouteNode& node) {
    bool moves = false;
    // Having exits is not enough: a dialog node that leads just to operation nodes runs them and
    // then has nothing to become current, so at least one target must move the story.
    for (const RouteNode* target : graph_.walk_targets(node))
        moves = moves || RouteGraph::moves_story(*target);
    if (moves) return;
    const std::string targets = targets_of(node, nullptr);
    // The walk follows every exit of a dialog node, so an empty text here means that it has no
    // connection at all. That case gets its own wording.
    context_.report.error(
        "route-dead-end", node_place(node.name, nullptr, Mark::Key),
        targets.empty()
            ? format("%s has no exit: the story stops after %s", RouteGraph::describe(node),
                     lines_of(node))
            : format("%s leads only to %s, which never moves the story on: it stops after %s",
                     RouteGraph::describe(node), targets, lines_of(node)),
        {node.name});
}

// The answers of a choice are the texts its menu shows, counted in each language as the menu
// counts them; answer n leads along port n.
void RouteCheck::check_choice(const RouteNode& node) {
    const Languages& languages = context_.content.languages();
    // Without languages there are no answers to count, and a value that is no number was reported
    // by check_node.
    if (languages.empty() || !node.value.is_number()) return;
    const int64_t index = node.value.to_int();
    // One count per language, in the order of languages.list(); the loop over the ports below
    // relies on the matching positions.
    const std::vector<int64_t> counts = languages.answer_counts(index);
    int64_t most = 0;
    // An answer needs a connection as soon as one language shows it, so the highest count decides
    // which ports are required. With counts 3 and 2 these are ports 0, 1 and 2.
    for (const int64_t count : counts) most = std::max(most, count);
    const std::string title = format("choice node %s (choice %s)", node.name, index);
    // Ends the check here, as otherwise each connection of the node would be reported as well for
    // a port without an answer.
    if (most == 0) {
        context_.report.error(
            "route-dead-end", node_place(node.name, "value"),
            format("%s has no answer in any language (choice_%s_0 has no translation): its menu "
                   "opens empty and the story stops",
                   title, index),
            {node.name});
        return;
    }

    // A set, so that several connections on one port are judged once, in rising order of the
    // ports.
    std::set<int64_t> ports;
    for (const size_t i : graph_.exits(node.name)) {
        const RouteGraph::Connection& connection = graph_.connections()[i];
        const Variant& port = connection.port;
        // Ports such as -1, 1.5 or a text can match no answer. They are reported at once and kept
        // out of the set, which spares them a second finding below.
        if (port.is_number() && is_whole(port.to_real()) && port.to_real() >= 0) {
            ports.insert(port.to_int());
            continue;
        }
        context_.report.error("choice-port-without-answer",
                              connection_place(connection.index, "from_port"),
                              format("%s: connection %s has the port %s, which no answer number "
                                     "can be",
                                     title, static_cast<int64_t>(connection.index), written(port)),
                              {node.name});
    }
    for (int64_t answer = 0; answer < most; ++answer) {
        const Variant port(answer);
        if (!ports.count(answer)) {
            context_.report.error(
                "choice-answer-without-port", node_place(node.name, nullptr, Mark::Key),
                format("%s: answer %s (choice_%s_%s) has no connection on port %s: picking it "
                       "stops the story",
                       title, answer, index, answer, answer),
                {node.name});
            // Without a connection there are no targets to judge, so the dead-end test is skipped
            // and the answer gets one finding.
            continue;
        }
        // Several connections may share the port, and one that moves the story is enough to keep
        // the answer alive.
        bool moves = false;
        for (const size_t i : graph_.exits(node.name)) {
            const RouteGraph::Connection& connection = graph_.connections()[i];
            if (connection.port.equals_loosely(port)) {
                moves = moves || RouteGraph::moves_story(*graph_.find(connection.to));
            }
        }
        if (moves) continue;
        context_.report.error(
            "route-dead-end", node_place(node.name, nullptr, Mark::Key),
            format("%s: answer %s leads only to %s, which never moves the story on", title, answer,
                   targets_of(node, &port)),
            {node.name});
    }
    for (const int64_t port : ports) {
        std::vector<std::string> without;
        std::vector<std::string> shown;
        for (size_t l = 0; l < counts.size(); ++l) {
            // Answers count from 0, so a language has answer number port only when its count is
            // greater. For port 2, a language with 3 answers passes and one with 2 is listed as
            // lacking it.
            if (counts[l] > port) continue;
            without.push_back(languages.list()[l].code);
            shown.push_back(format("%s answer%s in %s", counts[l], counts[l] == 1 ? "" : "s",
                                   languages.list()[l].code));
        }
        if (shown.empty()) continue;
        // The finding is placed at the first connection on this port. What is kept is its index in
        // the record's list, as connection_place expects.
        size_t connection = 0;
        for (const size_t i : graph_.exits(node.name)) {
            if (graph_.connections()[i].port.equals_loosely(Variant(port))) {
                connection = graph_.connections()[i].index;
                break;
            }
        }
        context_.report.error(
            "choice-port-without-answer", connection_place(connection, "from_port"),
            format("%s: port %s has no answer in %s: the menu shows %s, without choice_%s_%s",
                   title, port, joined(without), joined(shown), index, port),
            {node.name});
    }
}

// The graph finds the loops in the structure alone, so this adds the question whether the walk can
// get into them.
void RouteCheck::check_loops() {
    for (const std::vector<const RouteNode*>& loop : graph_.closed_loops()) {
        // The first node speaks for the whole loop: its members all reach one another, so either
        // all are reachable or none is. This needs reachable_ filled, as an empty vector has no
        // entry to look up.
        if (!reachable_[graph_.index_of(*loop.front())]) continue;
        std::vector<std::string> names;
        // The message uses the described names, while the finding itself carries the plain node
        // names.
        std::vector<std::string> described;
        for (const RouteNode* node : loop) {
            names.push_back(node->name);
            described.push_back(RouteGraph::describe(*node));
        }
        context_.report.error(
            "route-endless-loop", node_place(loop.front()->name, nullptr, Mark::Key),
            format("%s form a loop that no answer can leave and that reaches no End node: the "
                   "story never ends",
                   joined(described)),
            names);
    }
}

}  // namespace vn
