/*
 * Builds the route graph from the record's data and answers questions about the walk through it.
 * The constructor adds the declared nodes first and then the ends of the connections, so node
 * indexes follow the record, with undeclared nodes last. walk_targets holds the rules for leaving
 * a node; reachable() and closed_loops() both build on it, so a change there changes both. Nodes
 * are handed out as pointers into nodes_, which does not grow after construction.
 */
#include "app/lint/route_graph.h"

#include <algorithm>

#include "app/lint/lint_context.h"
#include "game/story/route.h"

namespace vn {

namespace {

using NodeType = Route::NodeType;

bool has_type(const RouteGraph::Node& node, NodeType type) {
    return RouteGraph::is_type(node, static_cast<int64_t>(type));
}

// A port that select_choice takes for a whole answer number.
bool is_answer_port(const Variant& port, int64_t answer_count) {
    if (!port.is_number()) return false;
    const double value = port.to_real();
    // The round trip through int64_t drops a fraction: 2.0 comes back equal and passes, 2.5 comes
    // back as 2 and fails.
    if (value != static_cast<double>(static_cast<int64_t>(value)) || value < 0) return false;
    // A negative count sets no upper limit. With a count of 2, ports 0 and 1 pass and 2 does not.
    return answer_count < 0 || value < static_cast<double>(answer_count);
}

}  // namespace

RouteGraph::RouteGraph(const Dictionary& route_data, AnswerCount answers)
    : answers_(std::move(answers)) {
    for (const auto& [name, record] : route_data.get("nodes").to_dictionary()) {
        if (!name.is_string()) continue;
        // The reference holds until the next add_node, which may move the nodes when the vector
        // grows.
        Node& node = add_node(name.as_string());
        node.declared = true;
        const Dictionary fields = record.to_dictionary();
        const Variant type = fields.get("type");
        // Anything but a whole number from 0 to Operation becomes kNoType, which also keeps the
        // type usable as an index in describe.
        const bool known = type.is_int() && type.as_int() >= 0 &&
                           type.as_int() <= static_cast<int64_t>(NodeType::Operation);
        node.type = known ? type.as_int() : kNoType;
        node.value = fields.get("value");
    }
    const Array list = route_data.get("connections").to_array();
    for (size_t i = 0; i < list.size(); ++i) {
        const Dictionary fields = list[i].to_dictionary();
        const Variant from = fields.get("from");
        const Variant to = fields.get("to");
        // The entry is dropped, but i still counts it: if entry 0 is dropped, entry 1 lands at
        // position 0 of connections_ with index 1.
        if (!from.is_string() || !to.is_string()) continue;
        add_node(from.as_string());
        add_node(to.as_string());
        // exits_ stores positions in connections_, so the size is taken before the connection is
        // added.
        exits_[from.as_string()].push_back(connections_.size());
        connections_.push_back({i, from.as_string(), to.as_string(), fields.get("from_port")});
    }
}

RouteGraph::Node& RouteGraph::add_node(const std::string& name) {
    // The current size is the index a new node will get. For a known name nothing is inserted and
    // the existing node comes back unchanged.
    const auto [it, added] = by_name_.try_emplace(name, nodes_.size());
    if (added) nodes_.push_back({name, kNoType, Variant(), false});
    return nodes_[it->second];
}

const RouteGraph::Node* RouteGraph::find(const std::string& name) const {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : &nodes_[it->second];
}

const std::vector<size_t>& RouteGraph::exits(const std::string& name) const {
    // Lets a node without exits return a reference that outlives the call.
    static const std::vector<size_t> kNone;
    const auto it = exits_.find(name);
    return it == exits_.end() ? kNone : it->second;
}

std::vector<const RouteGraph::Node*> RouteGraph::walk_targets(const Node& node) const {
    std::vector<const Node*> targets;
    // Start counts by its name, whatever its type, so an undeclared Start works too.
    const bool follows_all = node.name == kStart || has_type(node, NodeType::Dialog);
    if (!follows_all && !has_type(node, NodeType::Choice)) return targets;
    // The answer count is asked for choice nodes only, whose value is taken as the choice index;
    // the -1 stands in where no port is tested.
    const int64_t answers = follows_all ? -1 : answers_(node.value.to_int());
    for (const size_t i : exits(node.name)) {
        const Connection& connection = connections_[i];
        if (follows_all || is_answer_port(connection.port, answers)) {
            targets.push_back(find(connection.to));
        }
    }
    return targets;
}

std::string RouteGraph::describe(const Node& node) {
    constexpr const char* kKinds[] = {"dialog node", "choice node", "End node", "ASD node",
                                      "operation node"};
    // Has to come before the table lookup, since kNoType is -1. The table follows the type numbers
    // from 0 to 4.
    if (node.type == kNoType) return "node " + node.name;
    return std::string(kKinds[node.type]) + " " + node.name;
}

std::optional<Vec2> RouteGraph::dialog_range(const Node& node) {
    if (!has_type(node, NodeType::Dialog) || !node.value.is_vec2()) return std::nullopt;
    const Vec2 range = node.value.as_vec2();
    if (!is_whole(range.x) || !is_whole(range.y) || range.x > range.y) return std::nullopt;
    return range;
}

bool RouteGraph::moves_story(const Node& node) {
    return has_type(node, NodeType::Dialog) || has_type(node, NodeType::Choice) ||
           has_type(node, NodeType::End);
}

std::vector<bool> RouteGraph::reachable() const {
    std::vector<bool> reached(nodes_.size(), false);
    const Node* start = find(kStart);
    if (!start) return reached;
    std::vector<const Node*> pending{start};
    reached[index_of(*start)] = true;
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        for (const Node* target : walk_targets(*node)) {
            if (reached[index_of(*target)]) continue;
            // Marked when queued, not when taken out, so a node is queued once and cycles come to
            // an end.
            reached[index_of(*target)] = true;
            pending.push_back(target);
        }
    }
    return reached;
}

// Tarjan's strongly connected components over the moves of the story, without recursion so
// that a long route cannot exhaust the stack.
std::vector<std::vector<const RouteGraph::Node*>> RouteGraph::closed_loops() const {
    const size_t count = nodes_.size();
    std::vector<std::vector<size_t>> moves(count);
    for (const Node& node : nodes_) {
        for (const Node* target : walk_targets(node)) {
            // Operation and ASD targets are left out, so a side step to one does not open a loop:
            // with A to B, B to A and A to an operation, A and B still form a closed loop.
            if (moves_story(*target)) moves[index_of(node)].push_back(index_of(*target));
        }
    }

    constexpr size_t kUnvisited = SIZE_MAX;
    std::vector<size_t> order(count, kUnvisited);
    std::vector<size_t> low(count, 0);
    std::vector<bool> on_stack(count, false);
    std::vector<size_t> stack;
    std::vector<size_t> component_of(count, kUnvisited);
    std::vector<std::vector<size_t>> components;
    size_t counter = 0;
    struct Frame {
        size_t node;
        size_t next_move;
    };
    for (size_t root = 0; root < count; ++root) {
        if (order[root] != kUnvisited) continue;
        std::vector<Frame> frames{{root, 0}};
        order[root] = low[root] = counter++;
        stack.push_back(root);
        on_stack[root] = true;
        while (!frames.empty()) {
            // This reference is invalid once frames grows below; that branch continues without
            // touching it again.
            Frame& frame = frames.back();
            const size_t u = frame.node;
            if (frame.next_move < moves[u].size()) {
                const size_t v = moves[u][frame.next_move++];
                if (order[v] == kUnvisited) {
                    order[v] = low[v] = counter++;
                    stack.push_back(v);
                    on_stack[v] = true;
                    frames.push_back({v, 0});
                } else if (on_stack[v]) {
                    // A visited node that has left the stack belongs to a finished component and
                    // must not lower the value.
                    low[u] = std::min(low[u], order[v]);
                }
                continue;
            }
            // No node reached from u leads to an earlier one on the stack, so u and what lies
            // above it form one component.
            if (low[u] == order[u]) {
                std::vector<size_t> component;
                size_t v = 0;
                do {
                    v = stack.back();
                    stack.pop_back();
                    on_stack[v] = false;
                    component_of[v] = components.size();
                    component.push_back(v);
                } while (v != u);
                components.push_back(std::move(component));
            }
            frames.pop_back();
            if (!frames.empty()) {
                const size_t parent = frames.back().node;
                // Passes the result up to the parent, as the return from a recursive call would.
                low[parent] = std::min(low[parent], low[u]);
            }
        }
    }

    std::vector<std::vector<const Node*>> loops;
    for (size_t c = 0; c < components.size(); ++c) {
        std::vector<size_t>& members = components[c];
        bool closed = true;
        // A single node is a cycle only if it has a move to itself, which the loop below looks
        // for. An End node has no moves and so drops out.
        bool cycle = members.size() > 1;
        for (const size_t u : members) {
            for (const size_t v : moves[u]) {
                // One move into another component opens the loop. With A to B, B to A and B to an
                // End node C, C is a component of its own, so A and B are not reported.
                closed = closed && component_of[v] == c;
                cycle = cycle || v == u;
            }
        }
        if (!closed || !cycle) continue;
        // Members leave the stack in reverse order of visit. Sorting restores record order and
        // puts the lowest index in front, which the final sort compares.
        std::sort(members.begin(), members.end());
        std::vector<const Node*> loop;
        for (const size_t u : members) loop.push_back(&nodes_[u]);
        loops.push_back(std::move(loop));
    }
    std::sort(loops.begin(), loops.end(), [this](const auto& a, const auto& b) {
        return index_of(*a.front()) < index_of(*b.front());
    });
    return loops;
}

}  // namespace vn
