/*
 * Drives Route through small graphs built in memory. The helpers turn nodes and links into the
 * dictionaries a Route reads, make_route joins them, and SignalLog records what the route raises
 * while it moves. The tests first move along links with advance and select_choice and let
 * operation nodes change variables. Then resume and follow_choices replay a walk from a record of
 * answers, and last create_log and get_dialog_ids_inside_range read the history that such a walk
 * leaves behind.
 */
#include "game/story/route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/callable.h"
#include "tests/game/story/story_project.h"

namespace vn {
namespace {

using test::PrintedLines;

// A dialog node covers the dialog ids from x to y, both included.
Variant dialog(double x, double y) {
    return Dictionary{{"type", 0}, {"value", Vec2(x, y)}};
}
// The index is what choice_needed passes on. The node does not list its answers: an answer is the
// port number of a link that leaves the node.
Variant choice(int64_t index) {
    return Dictionary{{"type", 1}, {"value", index}};
}
Variant end_node() {
    return Dictionary{{"type", 2}};
}
Variant asd() {
    return Dictionary{{"type", 3}};
}
Variant operation(const char* expr) {
    return Dictionary{{"type", 4}, {"value", expr}};
}
// For a choice node from_port is the answer that follows this link. Leaving Start with advance
// takes its links whatever their port.
Variant link(const char* from, int64_t port, const char* to) {
    return Dictionary{{"from", from}, {"from_port", port}, {"to", to}};
}

Ref<Route> make_route(Dictionary nodes, Array connections, Variant variables = {}) {
    Dictionary data{{"nodes", nodes}, {"connections", connections}};
    // Without variables the key is left out of the data altogether, not set to null.
    if (!variables.is_nil()) data.set("variables", variables);
    return make_ref<Route>(make_ref<DictionaryData>(data));
}

Array names(std::initializer_list<const char*> list) {
    Array array;
    for (const char* name : list) array.push_back(name);
    return array;
}

// Records every signal with the current node and history length at the moment it came.
class SignalLog {
public:
    // The callbacks hold the address of this log and are not disconnected, so the log has to stay
    // alive and in place for as long as the route can raise signals.
    explicit SignalLog(Route& route) : route_(route) {
        for (const char* signal : {"advanced", "choice_needed", "ended"}) {
            route.connect(
                signal,
                Callable::function(nullptr, signal, [this, signal](std::span<const Variant> args) {
                    std::string entry = std::string(signal);
                    for (const Variant& arg : args) entry += "(" + arg.to_string() + ")";
                    // Node and history length are read while the signal is being raised, so
                    // "advanced@a/2" proves that the route had already moved to a and added it to
                    // the history.
                    entries.push_back(entry + "@" + route_.get_current_node() + "/" +
                                      std::to_string(route_.get_history().size()));
                    return Variant();
                }));
        }
    }
    std::vector<std::string> entries;

private:
    Route& route_;
};

// Start -> a (0..4) -> c (choice 7): 0 -> b (5..9), 1 -> e (10..12); b -> c2 (choice 8): 0 -> d
// (13..20); a also leads to an operation node.
Ref<Route> branching_route() {
    // Leaving a runs inc, which adds 1 to pts, and then asks choice 7. The value of pts therefore
    // tells how often a was left.
    return make_route(
        Dictionary{{"a", dialog(0, 4)},
                   {"inc", operation("pts + 1")},
                   {"c", choice(7)},
                   {"b", dialog(5, 9)},
                   {"e", dialog(10, 12)},
                   {"c2", choice(8)},
                   {"d", dialog(13, 20)}},
        Array{link("Start", 0, "a"), link("a", 0, "inc"), link("a", 0, "c"), link("c", 0, "b"),
              link("c", 1, "e"), link("b", 0, "c2"), link("c2", 0, "d")},
        names({"pts"}));
}

TEST(Route, StartsAtTheStartNodeWithEveryVariableZero) {
    // Variables can be declared as a list of names or as a dictionary. The values in the
    // dictionary, here true and "anything", are ignored and both variables start at 0.
    for (const Variant& variables :
         {Variant(names({"x", "pts"})), Variant(Dictionary{{"x", true}, {"pts", "anything"}})}) {
        SCOPED_TRACE(variables.to_string());
        PrintedLines printed;
        const Ref<Route> route = make_route(Dictionary{}, Array{}, variables);
        EXPECT_EQ(route->get_current_node(), "Start");
        EXPECT_EQ(route->get_history(), names({"Start"}));
        EXPECT_EQ(route->get_params(), (Dictionary{{"x", 0}, {"pts", 0}}));
        // The order of the keys is checked as well, because the variable an expression changes
        // depends on the order of declaration.
        EXPECT_EQ(route->get_params().keys(), names({"x", "pts"}));
    }
}

// A graph and the state expected after a single advance from Start; pts tells whether an operation
// ran.
struct AdvanceCase {
    const char* name;
    Dictionary nodes;
    Array connections;
    const char* current;
    Array history;
    std::vector<std::string> signals;
    int64_t pts;
};

TEST(Route, AdvanceFollowsEveryConnectionOfTheCurrentNode) {
    // The targets are those of the node that is current when the call begins: with two dialog
    // targets, b is linked from Start and not from a, yet it is entered right after a. Dialog and
    // choice targets become current and join the history. Operation, End and ASD targets do
    // neither, so "ended" is raised with the route still on Start and a history of 1.
    const AdvanceCase cases[] = {
        {"operation then dialog: the expression runs, one advanced",
         Dictionary{{"op", operation("pts + 1")}, {"a", dialog(0, 3)}},
         Array{link("Start", 0, "op"), link("Start", 0, "a")},
         "a",
         names({"Start", "a"}),
         {"advanced@a/2"},
         1},
        {"two dialog targets: both entered in order, the second current",
         Dictionary{{"a", dialog(0, 3)}, {"b", dialog(4, 6)}},
         Array{link("Start", 0, "a"), link("Start", 1, "b")},
         "b",
         names({"Start", "a", "b"}),
         {"advanced@a/2", "advanced@b/3"},
         0},
        {"a choice target asks with its index",
         Dictionary{{"c", choice(3)}},
         Array{link("Start", 0, "c")},
         "c",
         names({"Start", "c"}),
         {"choice_needed(3)@c/2"},
         0},
        {"an End target ends without moving",
         Dictionary{{"end", end_node()}},
         Array{link("Start", 0, "end")},
         "Start",
         names({"Start"}),
         {"ended@Start/1"},
         0},
        {"an ASD target does nothing",
         Dictionary{{"x", asd()}},
         Array{link("Start", 0, "x")},
         "Start",
         names({"Start"}),
         {},
         0},
        {"no connection: nothing",
         Dictionary{{"a", dialog(0, 3)}},
         Array{},
         "Start",
         names({"Start"}),
         {},
         0},
        {"a target listed twice is entered twice",
         Dictionary{{"a", dialog(0, 3)}},
         Array{link("Start", 0, "a"), link("Start", 0, "a")},
         "a",
         names({"Start", "a", "a"}),
         {"advanced@a/2", "advanced@a/3"},
         0},
        {"an unknown target does nothing",
         Dictionary{},
         Array{link("Start", 0, "ghost")},
         "Start",
         names({"Start"}),
         {},
         0},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrintedLines printed;
        const Ref<Route> route = make_route(c.nodes, c.connections, names({"pts"}));
        SignalLog log(*route);
        route->advance();
        EXPECT_EQ(route->get_current_node(), c.current);
        EXPECT_EQ(route->get_history(), c.history);
        EXPECT_EQ(log.entries, c.signals);
        EXPECT_EQ(route->get_params().get("pts"), Variant(c.pts));
    }
}

TEST(Route, OperationNodesAreSideBranchesWhoseExitsAreNeverFollowed) {
    PrintedLines printed;
    const Ref<Route> route =
        make_route(Dictionary{{"op", operation("pts + 5")}, {"a", dialog(0, 3)}},
                   Array{link("Start", 0, "op"), link("op", 0, "a")}, names({"pts"}));
    // The operation runs and makes pts 0 + 5 = 5, but op never becomes the current node. Its link
    // to a is therefore not looked at, and the route stays on Start.
    route->advance();
    EXPECT_EQ(route->get_current_node(), "Start");
    EXPECT_EQ(route->get_params().get("pts"), Variant(5));
    EXPECT_TRUE(printed.has({"Next nodes of Start -> [op]"}));
}

TEST(Route, SelectChoiceLeavesThroughThePortOfTheAnswer) {
    struct Case {
        int64_t answer;
        const char* current;
        std::vector<std::string> signals;
    };
    const Case cases[] = {
        {0, "b", {"advanced@b/4"}},
        {1, "e", {"advanced@e/4"}},
        {2, "c", {}},  // no such port: nowhere, nothing raised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        PrintedLines printed;
        const Ref<Route> route = branching_route();
        // Two steps lead from Start over a to c. The history then holds 3 nodes, which is why the
        // answer raises its signal with a length of 4.
        route->advance();
        route->advance();
        ASSERT_EQ(route->get_current_node_tyoe(), static_cast<int64_t>(Route::NodeType::Choice));
        // Attached after the walk, so that the log holds only what the answer raises.
        SignalLog log(*route);
        route->select_choice(c.answer);
        EXPECT_EQ(route->get_current_node(), c.current);
        EXPECT_EQ(log.entries, c.signals);
    }
    // Away from a choice node an answer does nothing.
    PrintedLines printed;
    const Ref<Route> route = branching_route();
    // Start does have a link on port 0, so what stops the answer here is that Start is no choice
    // node.
    route->select_choice(0);
    EXPECT_EQ(route->get_history(), names({"Start"}));
}

TEST(Route, ExpressionChangesTheFirstVariableWhoseLettersOccurInOrder) {
    struct Case {
        const char* name;
        Array variables;
        const char* expr;
        Dictionary params;
        bool reports_failure;
    };
    // The variable is the first one, in order of declaration, whose letters all occur in the
    // expression in that order, even with other text between them. It receives the result, or null
    // if evaluation fails. With b before ab, "ab * 2" picks b; the evaluator does not know ab, so
    // b becomes null and ab stays 0. With ab first, 0 * 2 + 3 stores 3 in ab. In "(p + t + s) * 0
    // + 7" the scattered letters pick pts, but p, t and s are unknown names, so pts becomes null.
    const Case cases[] = {
        {"b before ab: b is picked and the evaluator knows no ab", names({"b", "ab"}), "ab * 2",
         Dictionary{{"b", Variant()}, {"ab", 0}}, true},
        {"ab before b: ab is doubled", names({"ab", "b"}), "ab * 2 + 3",
         Dictionary{{"ab", 3}, {"b", 0}}, false},
        {"letters apart, in order", names({"pts"}), "(p + t + s) * 0 + 7",
         Dictionary{{"pts", Variant()}}, true},
        {"a whole subsequence that is the variable", names({"x", "pts"}), "pts + 1",
         Dictionary{{"x", 0}, {"pts", 1}}, false},
        {"no variable qualifies: nothing changes", names({"zz"}), "pts + 1", Dictionary{{"zz", 0}},
         false},
        {"case matters", names({"Pts"}), "pts + 1", Dictionary{{"Pts", 0}}, false},
        {"a real result stays real", names({"pts"}), "pts + 0.5", Dictionary{{"pts", 0.5}}, false},
        {"text the evaluator cannot parse", names({"pts"}), "pts +", Dictionary{{"pts", Variant()}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintedLines printed;
        const Ref<Route> route = make_route(Dictionary{}, Array{}, c.variables);
        route->execute_expression(c.expr);
        EXPECT_EQ(route->get_params(), c.params);
        EXPECT_EQ(printed.has({"could not be evaluated"}), c.reports_failure);
    }
}

TEST(Route, PickOperandNamesTheVariableAnExpressionChanges) {
    struct Case {
        Array variables;
        const char* expr;
        std::optional<std::string> picked;
    };
    // The same rule seen without its effects: the order of declaration decides between b and ab,
    // and an expression that matches no variable gives nullopt, not an empty name.
    const Case cases[] = {
        {names({"b", "ab"}), "ab * 2", "b"},
        {names({"ab", "b"}), "ab * 2", "ab"},
        {names({"x", "pts"}), "(p + t + s) * 0 + 7", "pts"},
        {names({"zz"}), "pts + 1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        const Ref<Route> route = make_route(Dictionary{}, Array{}, c.variables);
        EXPECT_EQ(route->pick_operand(c.expr), c.picked);
    }
}

TEST(Route, FailedOperationNamesNodeExpressionAndVariable) {
    PrintedLines printed;
    const Ref<Route> route = make_route(Dictionary{{"double_ab", operation("ab * 2")}},
                                        Array{link("Start", 0, "double_ab")}, names({"b", "ab"}));
    route->advance();
    // The variable named is b, the one that was picked and has become null, although the
    // expression itself speaks of ab.
    EXPECT_TRUE(printed.has({"Operation node double_ab", "'ab * 2'", "variable b"}));
    EXPECT_TRUE(route->get_params().get("b").is_nil());
}

TEST(Route, FindsTheFirstDialogNodeHoldingAnId) {
    PrintedLines printed;
    // Node c comes first and its value would cover the ids 0 to 100, but it has the type of a
    // choice node and must be passed over.
    const Ref<Route> route =
        make_route(Dictionary{{"c", Dictionary{{"type", 1}, {"value", Vec2(0, 100)}}},
                              {"a", dialog(0, 4)},
                              {"b", dialog(3, 9)}},
                   Array{});
    // Id 4 lies in both a (0..4) and b (3..9), and the node listed first wins. Ids that no dialog
    // node covers, such as 10 and -1, give an empty name.
    const std::pair<int64_t, const char*> cases[] = {{0, "a"}, {4, "a"}, {5, "b"},
                                                     {9, "b"}, {10, ""}, {-1, ""}};
    for (const auto& [id, node] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(route->get_dialog_node_contain_id(id), node);
    }
    EXPECT_EQ(route->get_node_type("b"), 0);
    EXPECT_EQ(route->get_node_value("b"), Variant(Vec2(3, 9)));
    EXPECT_EQ(route->get_node_type("nowhere"), Route::kNoNode);
    EXPECT_EQ(route->get_current_node_tyoe(), Route::kNoNode);  // Start has no record here
}

TEST(Route, ResumeWalksToTheNodeOfTheLineAnsweringChoicesFromTheRecord) {
    PrintedLines printed;
    const Ref<Route> route = branching_route();
    SignalLog log(*route);
    const ResumeResult result = route->resume(15, Dictionary{{"c", 0}, {"c2", 0}});
    EXPECT_TRUE(result.reached()) << result.message();
    EXPECT_EQ(route->get_current_node(), "d");
    EXPECT_EQ(route->get_history(), names({"Start", "a", "c", "b", "c2", "d"}));
    EXPECT_EQ(route->get_params().get("pts"), Variant(1));  // operation nodes run again
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"advanced@a/2", "choice_needed(7)@c/3", "advanced@b/4",
                                        "choice_needed(8)@c2/5", "advanced@d/6"}));
    // The second branch of the first choice.
    const Ref<Route> other = branching_route();
    EXPECT_TRUE(other->resume(11, Dictionary{{"c", 1}}).reached());
    EXPECT_EQ(other->get_history(), names({"Start", "a", "c", "e"}));
    // Two choices in a row are both answered from the record, not left through every port.
    const Ref<Route> twice = make_route(
        Dictionary{{"c1", choice(0)}, {"c2", choice(1)}, {"y", dialog(2, 3)}, {"t", dialog(4, 5)}},
        Array{link("Start", 0, "c1"), link("c1", 0, "c2"), link("c2", 0, "y"), link("c2", 1, "t")});
    // Node c2 is entered by the answer to c1. If it were then left like a dialog node, both of its
    // ports would be followed and t would be entered besides y.
    EXPECT_TRUE(twice->resume(2, Dictionary{{"c1", 0}, {"c2", 0}}).reached());
    EXPECT_EQ(twice->get_history(), names({"Start", "c1", "c2", "y"}));
    // A line of the first node.
    const Ref<Route> first = branching_route();
    // The target is reached before the first choice node, so an empty record is enough.
    EXPECT_TRUE(first->resume(0, Dictionary{}).reached());
    EXPECT_EQ(first->get_history(), names({"Start", "a"}));
}

TEST(Route, ResumeThatCannotReachTheLineStopsAndSaysWhy) {
    struct Case {
        const char* name;
        Dictionary nodes;
        Array connections;
        int64_t dialog_id;
        Dictionary choice;
        ResumeResult::Outcome outcome;
        const char* node;
        const char* message;
    };
    const Dictionary loop_nodes{{"a", dialog(0, 1)}, {"b", dialog(2, 3)}, {"t", dialog(4, 5)}};
    // The node of the result is where the walk stopped, not the target, and it is empty when no
    // walk could begin. In the loop row the walk goes Start, a, b and a again, and the second
    // arrival at a ends it. With the End node the route is still on a, since an End target is not
    // entered.
    const Case cases[] = {
        {"no dialog node holds the id",
         Dictionary{{"a", dialog(0, 3)}},
         Array{link("Start", 0, "a")},
         7,
         {},
         ResumeResult::Outcome::NoDialogNode,
         "",
         "No dialog node holds dialog id 7"},
        {"the record lacks an answer",
         Dictionary{{"c", choice(0)}, {"t", dialog(0, 3)}},
         Array{link("Start", 0, "c"), link("c", 0, "t")},
         2,
         {},
         ResumeResult::Outcome::MissingAnswer,
         "c",
         "no answer for choice node c"},
        {"an End node",
         Dictionary{{"a", dialog(0, 1)}, {"end", end_node()}, {"t", dialog(4, 5)}},
         Array{link("Start", 0, "a"), link("a", 0, "end")},
         4,
         {},
         ResumeResult::Outcome::EndReached,
         "a",
         "reached an End node after node a, before node t"},
        {"a node without an exit",
         Dictionary{{"a", dialog(0, 1)}, {"t", dialog(4, 5)}},
         Array{link("Start", 0, "a")},
         4,
         {},
         ResumeResult::Outcome::NoExit,
         "a",
         "node a leads to no further dialog or choice node"},
        {"an answer without a port", Dictionary{{"c", choice(0)}, {"t", dialog(4, 5)}},
         Array{link("Start", 0, "c"), link("c", 0, "t")}, 4, Dictionary{{"c", 3}},
         ResumeResult::Outcome::AnswerWithoutPort, "c", "answer 3 of choice node c leads nowhere"},
        {"a loop that misses the target",
         loop_nodes,
         Array{link("Start", 0, "a"), link("a", 0, "b"), link("b", 0, "a")},
         4,
         {},
         ResumeResult::Outcome::Loop,
         "a",
         "came back to node a without reaching node t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintedLines printed;
        const Ref<Route> route = make_route(c.nodes, c.connections);
        const ResumeResult result = route->resume(c.dialog_id, c.choice);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.node, c.node);
        EXPECT_EQ(result.dialog_id, c.dialog_id);
        // The expected text is only a part of the message; the dialog id has to occur in it for
        // each outcome, which the next check covers.
        EXPECT_NE(result.message().find(c.message), std::string::npos) << result.message();
        EXPECT_NE(result.message().find(std::to_string(c.dialog_id)), std::string::npos);
        // A failed resume also prints its message, so a caller that drops the result still leaves
        // a trace.
        EXPECT_TRUE(printed.has({result.message()}));
    }
}

TEST(Route, FollowChoicesWalksAsFarAsTheRecordLeadsAndPrintsNothing) {
    struct Case {
        const char* name;
        Dictionary choice;
        ResumeResult::Outcome outcome;
        const char* node;
        std::vector<const char*> history;
    };
    // Without a target line there is no success to report, and the outcome tells what ended the
    // walk. A complete record leads to d, which has no link onward, so NoExit is the expected end
    // there. With a missing or unusable answer the route stays on the choice node, which is
    // already part of the history.
    const Case cases[] = {
        {"both answers given",
         Dictionary{{"c", 0}, {"c2", 0}},
         ResumeResult::Outcome::NoExit,
         "d",
         {"Start", "a", "c", "b", "c2", "d"}},
        {"the second answer missing",
         Dictionary{{"c", 0}},
         ResumeResult::Outcome::MissingAnswer,
         "c2",
         {"Start", "a", "c", "b", "c2"}},
        {"an answer leading nowhere",
         Dictionary{{"c", 4}},
         ResumeResult::Outcome::AnswerWithoutPort,
         "c",
         {"Start", "a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Route> route = branching_route();
        PrintedLines printed;
        const ResumeResult result = route->follow_choices(c.choice);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.node, c.node);
        Array history;
        for (const char* name : c.history) history.push_back(name);
        EXPECT_EQ(route->get_history(), history);
        // What must be absent is the failure report of resume; other printed lines are not judged
        // here.
        EXPECT_FALSE(printed.has({"Cannot resume"}));
    }
    const Ref<Route> ending = make_route(Dictionary{{"a", dialog(0, 1)}, {"end", end_node()}},
                                         Array{link("Start", 0, "a"), link("a", 0, "end")});
    // An empty record does for this graph, because no choice node lies between Start and the End
    // node.
    EXPECT_EQ(ending->follow_choices({}).outcome, ResumeResult::Outcome::EndReached);
}

// Start -> a (0..4) -> c -> b (5..9) -> d (10..12); the current line is in d.
Ref<Route> route_at(int64_t dialog_id, Dictionary choice_record) {
    // The ranges join without a gap, so each id from 0 to 12 belongs to exactly one dialog node
    // and decides where the route stands.
    const Ref<Route> route = make_route(
        Dictionary{
            {"a", dialog(0, 4)}, {"c", choice(0)}, {"b", dialog(5, 9)}, {"d", dialog(10, 12)}},
        Array{link("Start", 0, "a"), link("a", 0, "c"), link("c", 0, "b"), link("b", 0, "d")});
    EXPECT_TRUE(route->resume(dialog_id, choice_record).reached());
    return route;
}

std::string ids_and_choices(const Array& log) {
    std::string text;
    for (const Variant& entry : log) {
        const Dictionary& e = entry.as_dictionary();
        // A log entry with id 10 whose choice record has an answer for c becomes "10c ", one
        // without it "10 ".
        text += e.get("id").to_string() + (e.get("choice").as_dictionary().has("c") ? "c " : " ");
        // Checked for each entry on the way: the dialog key is made from the entry's own id.
        EXPECT_EQ(e.get("dialog"), Variant("dialog_" + e.get("id").to_string()));
    }
    return text;
}

TEST(Route, CreateLogWalksBackOverTheHistoryNewestFirst) {
    struct Case {
        const char* name;
        int64_t current;
        int64_t max_count;
        const char* entries;  // ids, "c" where the entry holds the choice node's answer
    };
    const Case cases[] = {
        {"inside the current node", 11, 1, "10c "},
        {"first line of a node: straight to the previous node's last line", 10, 3, "9c 8c 7c "},
        {"across the choice node: older entries lack its answer", 7, 5, "6c 5c 4 3 2 "},
        {"first node: stops at the start node after its earlier lines", 3, 30, "2c 1c 0c "},
        {"max_count 0", 11, 0, ""},
        {"dialog id 0 is an entry, -1 never", 1, 5, "0c "},
        {"the current line outside the current node gives nothing", 30, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintedLines printed;
        const Ref<Route> route = route_at(c.current < 13 ? c.current : 10, Dictionary{{"c", 0}});
        EXPECT_EQ(ids_and_choices(route->create_log(c.current, Dictionary{{"c", 0}}, c.max_count)),
                  c.entries);
    }
}

TEST(Route, CreateLogGivesEveryEntryItsOwnChoiceRecord) {
    PrintedLines printed;
    const Ref<Route> route = route_at(7, Dictionary{{"c", 0}});
    const Dictionary current_choice{{"c", 0}};
    const Array log = route->create_log(7, current_choice, 3);
    ASSERT_EQ(log.size(), 3u);
    Dictionary newest = log[0].as_dictionary().get("choice").as_dictionary();
    // The change made through newest shows up in log[0], so copies of a Dictionary share their
    // content. If two entries, or an entry and the record passed in, held the same dictionary, the
    // 9 would appear there too.
    newest.set("c", 9);
    EXPECT_EQ(log[0].as_dictionary().get("choice"), Variant(Dictionary{{"c", 9}}));
    EXPECT_EQ(log[1].as_dictionary().get("choice"), Variant(Dictionary{{"c", 0}}));
    EXPECT_EQ(log[2].as_dictionary().get("choice"), Variant(Dictionary{}));  // line 4, before c
    EXPECT_EQ(current_choice, (Dictionary{{"c", 0}}));
}

TEST(Route, LookupRangesAreTheHistoryClippedToTheChapter) {
    struct Case {
        const char* name;
        Vec2 earlier;  // the range of the node before the current one
        Vec2 current;
        Array expected;
    };
    const Vec2 chapter(100, 200);
    const Case cases[] = {
        {"earlier node starts before the chapter", Vec2(90, 120), Vec2(150, 170),
         Array{Vec2(100, 120), Vec2(150, 160)}},
        {"earlier node ends after the chapter", Vec2(180, 230), Vec2(150, 170),
         Array{Vec2(180, 200), Vec2(150, 160)}},
        {"earlier node outside the chapter", Vec2(20, 60), Vec2(150, 170), Array{Vec2(150, 160)}},
        {"current node starts before the chapter", Vec2(20, 60), Vec2(95, 170),
         Array{Vec2(100, 160)}},
        {"earlier node inside", Vec2(110, 120), Vec2(150, 170),
         Array{Vec2(110, 120), Vec2(150, 160)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintedLines printed;
        // The choice node between the two dialog nodes is part of the history but adds no range to
        // the result.
        const Ref<Route> route =
            make_route(Dictionary{{"e", dialog(c.earlier.x, c.earlier.y)},
                                  {"c", choice(0)},
                                  {"n", dialog(c.current.x, c.current.y)}},
                       Array{link("Start", 0, "e"), link("e", 0, "c"), link("c", 0, "n")});
        ASSERT_TRUE(route->resume(160, Dictionary{{"c", 0}}).reached());
        EXPECT_EQ(route->get_dialog_ids_inside_range(chapter, 160), c.expected);
    }
}

TEST(Route, LookupRangesCountANodePassedTwiceAndKeepTheLineZeroNode) {
    PrintedLines printed;
    // Start -> z (0..0) -> a (1..3) -> c: 0 -> a again, 1 -> n (4..9)
    const Ref<Route> route = make_route(
        Dictionary{{"z", dialog(0, 0)}, {"a", dialog(1, 3)}, {"c", choice(0)}, {"n", dialog(4, 9)}},
        Array{link("Start", 0, "z"), link("z", 0, "a"), link("a", 0, "c"), link("c", 0, "a"),
              link("c", 1, "n")});
    // The walk is made by hand because a record has one answer per choice node, while c is
    // answered here first with 0 and then with 1.
    route->advance();
    route->advance();
    route->advance();
    route->select_choice(0);
    route->advance();
    route->select_choice(1);
    ASSERT_EQ(route->get_history(), names({"Start", "z", "a", "c", "a", "c", "n"}));
    EXPECT_EQ(route->get_dialog_ids_inside_range(Vec2(0, 9), 6),
              (Array{Vec2(0, 0), Vec2(1, 3), Vec2(1, 3), Vec2(4, 6)}));
}

}  // namespace
}  // namespace vn
