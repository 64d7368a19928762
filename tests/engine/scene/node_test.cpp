/*
 * Tests the node tree itself: the order of notifications, unique names, path lookup, groups and
 * delayed freeing. Nodes are made with new and handed to a parent by add_child. A node taken out
 * with remove_child stays alive, and the test has to add it again or free it.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include "engine/core/class_builder.h"
#include "engine/scene/scene_tree.h"

namespace vn {

// Records its notifications into a shared log.
class LoggingNode : public Node {
    VN_CLASS(LoggingNode, Node)

public:
    // Has to be set before the node enters a tree, because the callbacks below use it without a
    // check.
    std::vector<std::string>* log = nullptr;

    void on_enter_tree() override { log->push_back("enter " + get_name()); }
    void on_ready() override { log->push_back("ready " + get_name()); }
    void on_exit_tree() override { log->push_back("exit " + get_name()); }
};
// The table is empty because the class adds no properties or methods of its own.
VN_CLASS_TABLE(LoggingNode) {}

namespace {

LoggingNode* logging(const std::string& name, std::vector<std::string>* log) {
    auto* node = new LoggingNode();
    node->set_name(name);
    node->log = log;
    return node;
}

TEST(Node, NotificationsEnterParentsFirstReadyChildrenFirstOnce) {
    SceneTree tree;
    std::vector<std::string> log;
    LoggingNode* a = logging("A", &log);
    a->add_child(logging("B", &log));
    a->get_child(0)->add_child(logging("C", &log));
    // The branch is complete before it enters the tree, so this one call notifies all three nodes:
    // enter on the way down, ready on the way back up.
    tree.get_root()->add_child(a);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C", "ready C", "ready B",
                                             "ready A"}));
    log.clear();
    tree.get_root()->remove_child(a);
    EXPECT_EQ(log, (std::vector<std::string>{"exit C", "exit B", "exit A"}));
    log.clear();
    tree.get_root()->add_child(a);  // ready only once
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C"}));
    // The log is declared after the tree and so is destroyed before it. Freeing the branch here
    // keeps an exit callback from writing to a log that is already gone.
    a->free();
}

TEST(Node, NamesStayUniqueAmongSiblings) {
    Node parent;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Slot", "Slot"}, {"Slot", "Slot2"}, {"Slot", "Slot3"}, {"Item1", "Item1"},
        {"Item1", "Item2"}, {"", "Node"},
    };
    // The children stay, so each case meets the names given before it: the third "Slot" finds Slot
    // and Slot2 taken and becomes Slot3. A name that ends in a number counts on from it, from
    // Item1 to Item2. The empty name stands for a node that was never named.
    for (const auto& [wanted, given] : cases) {
        auto* child = new Node();
        if (!wanted.empty()) child->set_name(wanted);
        parent.add_child(child);
        EXPECT_EQ(child->get_name(), given);
    }
    // Renaming a node already in place follows the same rule, and Slot to Slot3 are taken by its
    // siblings.
    parent.get_child(5)->set_name("Slot");
    EXPECT_EQ(parent.get_child(5)->get_name(), "Slot4");
    parent.get_child(1)->set_name("Slot");  // its own name does not clash
    EXPECT_EQ(parent.get_child(1)->get_name(), "Slot2");
}

TEST(Node, PathsRelativeParentAndAbsolute) {
    SceneTree tree;
    auto* a = new Node();
    a->set_name("A");
    auto* b = new Node();
    b->set_name("B");
    auto* c = new Node();
    c->set_name("C");
    tree.get_root()->add_child(a);
    a->add_child(b);
    b->add_child(c);
    EXPECT_EQ(a->get_node("B/C"), c);
    EXPECT_EQ(c->get_node(".."), b);
    // From C this goes up to B and A, down to B, stays there for the dot and ends at C again.
    EXPECT_EQ(c->get_node("../../B/./C"), c);
    EXPECT_EQ(c->get_node("/root/A"), a);
    EXPECT_EQ(c->get_path(), "/root/A/B/C");
    EXPECT_EQ(a->get_node_or_null("Missing"), nullptr);
    EXPECT_EQ(a->find_child("C"), c);
}

TEST(Node, GroupsListMembersInTreeOrder) {
    SceneTree tree;
    auto* first = new Node();
    auto* second = new Node();
    auto* nested = new Node();
    first->add_child(nested);
    // The nodes join in an order unlike that of the tree, so the list can only match if it is
    // sorted by position: parents before children, then the next sibling.
    second->add_to_group("G");
    nested->add_to_group("G");
    first->add_to_group("G");
    tree.get_root()->add_child(first);
    tree.get_root()->add_child(second);
    EXPECT_EQ(tree.get_nodes_in_group("G"), (std::vector<Node*>{first, nested, second}));
    // Moving a node changes its place in the list without joining the group again.
    tree.get_root()->move_child(second, 0);
    EXPECT_EQ(tree.get_nodes_in_group("G"), (std::vector<Node*>{second, first, nested}));
    nested->remove_from_group("G");
    EXPECT_FALSE(nested->is_in_group("G"));
    tree.get_root()->remove_child(second);
    EXPECT_EQ(tree.get_nodes_in_group("G"), std::vector<Node*>{first});
    second->free();
}

TEST(Node, QueueFreeWaitsForTheEndOfTheFrame) {
    SceneTree tree;
    auto* node = new Node();
    tree.get_root()->add_child(node);
    // The id is kept because the pointer may not be used once the node is gone, while ObjectDB can
    // still be asked about the id.
    const ObjectId id = node->get_instance_id();
    node->queue_free();
    EXPECT_TRUE(ObjectDB::is_alive(id));
    tree.step(0.016);
    EXPECT_FALSE(ObjectDB::is_alive(id));
    EXPECT_EQ(tree.get_root()->get_child_count(), 0u);
}

}  // namespace
}  // namespace vn
