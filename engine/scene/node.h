#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input_event.h"

namespace vn {

class SceneTree;

// An element of the scene tree: a name unique among its siblings, children in order, groups,
// and hooks for entering and leaving the tree, becoming ready, per-frame processing and input.
// A node owns its children. Free it with free() or queue_free(): deleting it directly skips
// the exit notifications of its own subclass.
class Node : public Object {
    VN_CLASS(Node, Object)

public:
    Node();
    ~Node() override;

    // Name and place in the tree.
    const std::string& get_name() const { return name_; }
    void set_name(std::string name);
    Node* get_parent() const { return parent_; }
    SceneTree* get_tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_; }
    Node* get_owner() const;
    void set_owner(Node* owner);

    // Children, in order. add_child makes a clashing name unique by appending a number.
    void add_child(Node* child);
    void remove_child(Node* child);  // the caller owns the child afterwards
    void move_child(Node* child, size_t index);
    size_t get_child_count() const { return children_.size(); }
    Node* get_child(size_t index) const;
    const std::vector<Node*>& get_children() const { return children_; }
    size_t get_index() const;  // position among the siblings
    bool is_ancestor_of(const Node* node) const;

    // Paths: "A/B" relative to this node, ".." for the parent, "." for this node, and
    // "/root/A" from the tree's root. get_node prints a line when nothing is there.
    Node* get_node(std::string_view path) const;
    Node* get_node_or_null(std::string_view path) const;
    bool has_node(std::string_view path) const { return get_node_or_null(path) != nullptr; }
    std::string get_path() const;
    Node* find_child(std::string_view name, bool recursive = true) const;

    // Groups.
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& get_groups() const { return groups_; }

    // Per-frame processing and input (off until switched on).
    void set_process(bool enabled);
    bool is_processing() const { return processing_; }
    void set_process_input(bool enabled);
    bool is_processing_input() const { return processing_input_; }
    void set_process_unhandled_input(bool enabled);
    bool is_processing_unhandled_input() const { return processing_unhandled_input_; }

    // Freeing: queue_free at the end of the frame, free at once.
    void queue_free();
    void free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }

    // Hooks for subclasses.
    virtual void on_enter_tree() {}
    virtual void on_ready() {}  // once, children before parents
    virtual void on_exit_tree() {}
    virtual void on_process(double) {}
    virtual void on_input(const Ref<InputEvent>&) {}
    virtual void on_unhandled_input(const Ref<InputEvent>&) {}
    // A child was added, moved or removed (for containers that lay out their children).
    virtual void on_children_changed() {}

private:
    friend class SceneTree;

    void propagate_enter_tree(SceneTree* tree);
    void propagate_ready();
    void propagate_exit_tree();
    std::string unique_child_name(const std::string& wanted, const Node* child) const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    SceneTree* tree_ = nullptr;
    ObjectId owner_ = 0;
    std::vector<std::string> groups_;
    bool ready_ = false;
    bool processing_ = false;
    bool processing_input_ = false;
    bool processing_unhandled_input_ = false;
    bool queued_for_deletion_ = false;
};

}  // namespace vn
