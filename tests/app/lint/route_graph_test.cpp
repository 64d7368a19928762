/*
 * Checks the graph built from a route's nodes and connections: which nodes the story can reach,
 * which loops it cannot leave, and how odd records are treated. Small builders make the
 * dictionaries that a route file would hold, and graph_of joins them with a function that tells
 * how many answers a choice shows. That number decides which ports of a choice count as ways on,
 * so both the walk and the loop search depend on it.
 */
#include "app/lint/route_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vn {
namespace {

// A dialog node has type 0, and its value is a range of ids: x the first, y the last.
Variant dialog(double x, double y) {
    return Dictionary{{"type", 0}, {"value", Vec2(x, y)}};
}
// A choice node has type 1; its value is an index, not a range.
Variant choice(int64_t index) {
    return Dictionary{{"type", 1}, {"value", index}};
}
// A record with a type and no value. The tests use 2 for an End node, 4 for an operation node and
// 7 for a type the graph does not know.
Variant typed(int64_t type) {
    return Dictionary{{"type", type}};
}
Variant link(const char* from, int64_t port, const char* to) {
    return Dictionary{{"from", from}, {"from_port", port}, {"to", to}};
}

// Every choice gets the same number of answers, whatever its index. With the default of 2, ports 0
// and 1 lead on and higher ports do not; -1 means the number is unknown.
RouteGraph graph_of(Dictionary nodes, Array connections, int64_t answers = 2) {
    return RouteGraph(Dictionary{{"nodes", nodes}, {"connections", connections}},
                      [answers](int64_t) { return answers; });
}

// reachable() runs parallel to nodes(), so the names come out in the graph's node order and not in
// the order of the walk. That is why Start, which has no record and is known from connections,
// stands last in the expected lists.
std::vector<std::string> reached(const RouteGraph& graph) {
    std::vector<std::string> names;
    const std::vector<bool> reachable = graph.reachable();
    for (size_t i = 0; i < graph.nodes().size(); ++i) {
        if (reachable[i]) names.push_back(graph.nodes()[i].name);
    }
    return names;
}

TEST(RouteGraph, TheWalkFollowsChoicesOnlyAlongAnswersTheMenuShows) {
    // Start -> a -> c (choice): ports 0 and 2, with two answers shown; a also runs op, whose
    // own connection is never followed.
    const Dictionary nodes{{"a", dialog(0, 1)},   {"c", choice(0)}, {"zero", dialog(2, 3)},
                           {"two", dialog(4, 5)}, {"op", typed(4)}, {"after_op", dialog(6, 7)}};
    const Array connections{link("Start", 0, "a"), link("a", 0, "c"),   link("a", 0, "op"),
                            link("c", 0, "zero"),  link("c", 2, "two"), link("op", 0, "after_op")};
    struct Case {
        int64_t answers;
        std::vector<std::string> reached;
    };
    // With 2 answers the link on port 2 is ignored, so "two" is not reached; with 3 answers ports
    // 0 to 2 count and it is. "op" is reached in each case, but "after_op" never is.
    const Case cases[] = {
        {2, {"a", "c", "zero", "op", "Start"}},
        {3, {"a", "c", "zero", "two", "op", "Start"}},
        {-1, {"a", "c", "zero", "two", "op", "Start"}},  // no language: any port
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        EXPECT_EQ(reached(graph_of(nodes, connections, c.answers)), c.reached);
    }
}

// A loop is closed when no connection that the story can follow leads out of it. Several cases
// have no link from Start, so loops are found whether or not the story reaches them.
TEST(RouteGraph, ClosedLoopsAreThoseNoMoveOfTheStoryLeaves) {
    struct Case {
        const char* name;
        Dictionary nodes;
        Array connections;
        std::vector<std::vector<std::string>> loops;
    };
    const Dictionary two{{"a", dialog(0, 1)}, {"b", dialog(2, 3)}, {"end", typed(2)},
                         {"op", typed(4)},    {"c", choice(0)},    {"out", dialog(4, 5)}};
    const Case cases[] = {
        {"two dialog nodes that lead to each other",
         two,
         Array{link("Start", 0, "a"), link("a", 0, "b"), link("b", 0, "a")},
         {{"a", "b"}}},
        {"a node that leads to itself",
         two,
         Array{link("Start", 0, "a"), link("a", 0, "a")},
         {{"a"}}},
        {"an End node beside the loop ends it",
         two,
         Array{link("a", 0, "b"), link("b", 0, "a"), link("b", 0, "end")},
         {}},
        {"an operation node beside the loop does not",
         two,
         Array{link("a", 0, "b"), link("b", 0, "a"), link("b", 0, "op")},
         {{"a", "b"}}},
        {"a choice whose answer leads out",
         two,
         Array{link("a", 0, "c"), link("c", 0, "a"), link("c", 1, "out"), link("out", 0, "end")},
         {}},
        {"a choice whose way out is on a port no answer shows",
         two,
         Array{link("a", 0, "c"), link("c", 0, "a"), link("c", 5, "out")},
         {{"a", "c"}}},
        {"a dead end is no loop", two, Array{link("a", 0, "b")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The default of 2 answers applies here: a way out on port 1 opens the loop of a and c,
        // while one on port 5 leaves it closed.
        const RouteGraph graph = graph_of(c.nodes, c.connections);
        std::vector<std::vector<std::string>> loops;
        for (const auto& loop : graph.closed_loops()) {
            std::vector<std::string> names;
            for (const RouteGraph::Node* node : loop) names.push_back(node->name);
            loops.push_back(names);
        }
        EXPECT_EQ(loops, c.loops);
    }
}

TEST(RouteGraph, NamesThatOnlyConnectionsUseAreNodesWithoutARecord) {
    const RouteGraph graph = graph_of(Dictionary{{"a", dialog(0, 1)}, {"b", typed(7)}},
                                      Array{link("Start", 0, "a"), link("a", 0, "ghost")});
    // ASSERT, since the following lines dereference what find returns.
    ASSERT_NE(graph.find("ghost"), nullptr);
    EXPECT_FALSE(graph.find("ghost")->declared);
    EXPECT_FALSE(graph.find("Start")->declared);
    // A record with an unknown type still makes a node, but without a type, so describe falls back
    // to the plain word "node".
    EXPECT_EQ(graph.find("b")->type, RouteGraph::kNoType);
    EXPECT_EQ(RouteGraph::describe(*graph.find("a")), "dialog node a");
    EXPECT_EQ(RouteGraph::describe(*graph.find("b")), "node b");
    EXPECT_EQ(graph.exits("a").size(), 1u);
    EXPECT_TRUE(graph.exits("ghost").empty());
}

TEST(RouteGraph, ADialogRangeIsTwoWholeIdsInOrder) {
    struct Case {
        Variant value;
        bool valid;
    };
    // Equal ends are a range of one id. Refused are a range that runs backwards (5 to 2), a
    // fraction (0.5), a value that is no vector (4) and a number too large for an integer id
    // (1e300).
    const Case cases[] = {
        {Vec2(3, 3), true},    {Vec2(0, 9), true},  {Vec2(5, 2), false},
        {Vec2(0.5, 2), false}, {Variant(4), false}, {Vec2(0, 1e300), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.to_string());
        const RouteGraph graph =
            graph_of(Dictionary{{"n", Dictionary{{"type", 0}, {"value", c.value}}}}, Array{});
        EXPECT_EQ(RouteGraph::dialog_range(*graph.find("n")).has_value(), c.valid);
    }
}

}  // namespace
}  // namespace vn
