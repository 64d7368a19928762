#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/variant.h"

namespace vn {

// The route record as a graph, for the writer's tools: its nodes in record order, its
// connections in list order, and the moves the walk of the game can make along them. From
// "Start" and a dialog node the walk follows every connection; from a choice node those on
// the port of an answer the menu can show; out of any other node none. Of the nodes it
// reaches, dialog and choice nodes become current and End nodes end the story; operation and
// ASD nodes are run where they stand, so they are reached but lead nowhere.
class RouteGraph {
public:
    static constexpr int64_t kNoType = -1;  // a node without a valid type, or not in the record
    static constexpr const char* kStart = "Start";

    struct Node {
        std::string name;
        int64_t type = kNoType;
        Variant value;
        bool declared = false;  // in the record's nodes; Start need not be
    };
    struct Connection {
        size_t index = 0;  // in the record's list
        std::string from;
        std::string to;
        Variant port;
    };
    // The answers that the menu of a choice index can show, in the language that shows the
    // most; a negative count stands for any port.
    using AnswerCount = std::function<int64_t(int64_t choice_index)>;

    RouteGraph(const Dictionary& route_data, AnswerCount answers);

    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<Connection>& connections() const { return connections_; }
    const Node* find(const std::string& name) const;  // null when no node has the name
    // The connections out of a node, in list order.
    const std::vector<size_t>& exits(const std::string& name) const;

    // The targets the walk can reach from a node, in list order.
    std::vector<const Node*> walk_targets(const Node& node) const;
    // Whether reaching the node moves the story: it becomes current or ends the story.
    static bool moves_story(const Node& node);
    // The nodes reachable from Start along the walk, Start included when it has exits.
    std::vector<bool> reachable() const;
    // Groups of nodes that the walk, once inside, can never leave: every move stays in the
    // group, no End node is among them, and it holds a cycle. In record order.
    std::vector<std::vector<const Node*>> closed_loops() const;

    size_t index_of(const Node& node) const { return static_cast<size_t>(&node - nodes_.data()); }

    // "dialog node intro", "choice node ask", "node x" for a node without a valid type.
    static std::string describe(const Node& node);
    // The range of a dialog node when its value is one: whole ids, the first not after the
    // last.
    static std::optional<Vec2> dialog_range(const Node& node);
    static bool is_type(const Node& node, int64_t type) { return node.type == type; }

private:
    Node& add_node(const std::string& name);

    std::vector<Node> nodes_;
    std::unordered_map<std::string, size_t> by_name_;
    std::vector<Connection> connections_;
    std::unordered_map<std::string, std::vector<size_t>> exits_;
    AnswerCount answers_;
};

}  // namespace vn
