/*
 * Keeps the node hierarchy: links between parents and children, sibling names, path lookup, groups
 * and the passage into and out of a scene tree. Adding a child below a node in a tree sends the
 * branch through entering, parents first, and then through ready, children first; removing it runs
 * the exit, children first, before the link is cut. A node frees its remaining children when
 * destroyed, while a removed child is left to the caller. Lookup by path depends on sibling names
 * staying unique, so naming and adding both go through the same check.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <charconv>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"
#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"

namespace vn {

VN_CLASS_TABLE(Node) {
    c.property("name", &Node::get_name, &Node::set_name);
    c.method("get_parent", &Node::get_parent);
    c.method("get_node", &Node::get_node);
    c.method("get_node_or_null", &Node::get_node_or_null);
    c.method("has_node", &Node::has_node);
    c.method("get_path", &Node::get_path);
    c.method("get_child_count", &Node::get_child_count);
    c.method("get_child", &Node::get_child);
    c.method("get_index", &Node::get_index);
    c.method("add_child", &Node::add_child);
    c.method("remove_child", &Node::remove_child);
    c.method("move_child", &Node::move_child);
    c.method("add_to_group", &Node::add_to_group);
    c.method("remove_from_group", &Node::remove_from_group);
    c.method("is_in_group", &Node::is_in_group);
    c.method("is_inside_tree", &Node::is_inside_tree);
    c.method("set_process", &Node::set_process);
    c.method("is_processing", &Node::is_processing);
    c.method("set_process_input", &Node::set_process_input);
    c.method("is_processing_input", &Node::is_processing_input);
    c.method("set_process_unhandled_input", &Node::set_process_unhandled_input);
    c.method("queue_free", &Node::queue_free);
    c.method("free", &Node::free);
    c.signal("ready");
    c.signal("tree_entered");
    c.signal("tree_exiting");
    c.signal("tree_exited");
    c.signal("renamed");
}

Node::Node() = default;

Node::~Node() {
    // Children go first, each with its full notifications; this node's own subclass is
    // already gone, so it only leaves its tree's lists.
    while (!children_.empty()) children_.front()->free();
    // free has cleared both links for a node that had a parent. They are still set here when a
    // node is deleted directly, and tree_ also for a root, so the lists must be cleaned up now.
    if (tree_) tree_->node_exited(this);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_->on_children_changed();
    }
}

void Node::set_name(std::string name) {
    if (name.empty()) name = get_class();
    // Made unique before the comparison, so asking again for the name the node already has emits
    // nothing.
    if (parent_) name = parent_->unique_child_name(name, this);
    if (name == name_) return;
    name_ = std::move(name);
    emit_signal("renamed");
}

// The owner is kept as an id rather than a pointer, so an owner freed in the meantime reads as
// null.
Node* Node::get_owner() const { return dynamic_cast<Node*>(ObjectDB::get(owner_)); }
void Node::set_owner(Node* owner) { owner_ = owner ? owner->get_instance_id() : 0; }

namespace {

// "Slot3" → ("Slot", 3); "Slot" → ("Slot", 1).
std::pair<std::string, long> split_number(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    // A name made up of digits alone counts as having no number, so a second "12" becomes "122".
    if (digits == name.size() || digits == 0) return {name, 1};
    // from_chars leaves the value untouched when the digits overflow a long, so such a name counts
    // on from 1.
    long number = 1;
    std::from_chars(name.data() + digits, name.data() + name.size(), number);
    return {name.substr(0, digits), number};
}

}  // namespace

// The child itself is left out of the comparison, so it does not clash with its own name. If
// "Slot3" is taken the result is "Slot4", or the next free number after that.
std::string Node::unique_child_name(const std::string& wanted, const Node* child) const {
    auto taken = [&](const std::string& name) {
        return std::any_of(children_.begin(), children_.end(), [&](const Node* sibling) {
            return sibling != child && sibling->name_ == name;
        });
    };
    if (!taken(wanted)) return wanted;
    auto [base, number] = split_number(wanted);
    std::string candidate;
    do {
        candidate = base + std::to_string(++number);
    } while (taken(candidate));
    return candidate;
}

void Node::add_child(Node* child) {
    if (!child || child == this) return;
    if (child->parent_) {
        print_line("Cannot add %s to %s: it already has a parent", child->get_name(), get_name());
        return;
    }
    // Such a link would close a cycle, and the walks up through the parents, as in get_path, would
    // never end.
    if (child->is_ancestor_of(this)) {
        print_line("Cannot add %s to %s: it is an ancestor", child->get_name(), get_name());
        return;
    }
    child->name_ = unique_child_name(child->name_.empty() ? child->get_class() : child->name_, child);
    child->parent_ = this;
    children_.push_back(child);
    on_children_changed();
    if (tree_) {
        // The whole branch enters before the first node is readied, so on_ready can reach nodes
        // anywhere in the branch as members of the tree.
        child->propagate_enter_tree(tree_);
        child->propagate_ready();
    }
}

void Node::remove_child(Node* child) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Runs while the child is still linked, so its handlers see the full path and the parent.
    if (child->tree_) child->propagate_exit_tree();
    // Searched again because exit handlers may have changed the list and made the first iterator
    // invalid.
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->parent_ = nullptr;
    on_children_changed();
}

// The index counts positions after the child has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. An index past the end puts it last.
void Node::move_child(Node* child, size_t index) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    children_.insert(children_.begin() + static_cast<long>(std::min(index, children_.size())), child);
    // The child neither leaves nor enters the tree, so the tree has to be told here that the order
    // changed.
    if (tree_) {
        tree_->processing_dirty_ = true;
        ++tree_->structure_version_;
    }
    on_children_changed();
}

Node* Node::get_child(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

// A node without a parent gives 0, the same as a first child.
size_t Node::get_index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Node::is_ancestor_of(const Node* node) const {
    // Starts at the parent, so a node is not its own ancestor; add_child checks that case
    // separately.
    for (const Node* n = node ? node->parent_ : nullptr; n; n = n->parent_) {
        if (n == this) return true;
    }
    return false;
}

// An empty path gives the node itself. With a root named "Main", "/Main/HUD" finds its child "HUD"
// from anywhere in the tree, while a node outside a tree gets null for an absolute path.
Node* Node::get_node_or_null(std::string_view path) const {
    const Node* node = this;
    if (!path.empty() && path.front() == '/') {
        if (!tree_) return nullptr;
        node = tree_->get_root();
        path.remove_prefix(1);
        // The first element of an absolute path names the root itself.
        const size_t slash = path.find('/');
        if (path.substr(0, slash) != node->name_) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Doubled and trailing slashes have no effect: "A//B/" means the same as "A/B".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Going above the topmost node gives null, which ends the loop and becomes the result.
            node = node->parent_;
            continue;
        }
        const auto it = std::find_if(node->children_.begin(), node->children_.end(),
                                     [&](const Node* child) { return child->name_ == part; });
        node = it == node->children_.end() ? nullptr : *it;
    }
    return const_cast<Node*>(node);
}

Node* Node::get_node(std::string_view path) const {
    Node* node = get_node_or_null(path);
    if (!node) print_line("Node not found: %s (from %s)", std::string(path), get_path());
    return node;
}

std::string Node::get_path() const {
    // The leading slash marks a path inside a tree; in a detached branch the path starts with the
    // bare name of its topmost node.
    if (!parent_) return tree_ ? "/" + name_ : name_;
    return parent_->get_path() + "/" + name_;
}

// Direct children are checked before any branch is entered. Below that the search goes branch by
// branch, so a deep match under the first child comes before a shallower one under the second.
Node* Node::find_child(std::string_view name, bool recursive) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    if (!recursive) return nullptr;
    for (Node* child : children_) {
        if (Node* found = child->find_child(name, true)) return found;
    }
    return nullptr;
}

void Node::add_to_group(const std::string& group) {
    // Keeps each group in the list once, which lets remove_from_group erase a single entry.
    if (is_in_group(group)) return;
    groups_.push_back(group);
    if (tree_) tree_->group_added(this, group);
}

void Node::remove_from_group(const std::string& group) {
    const auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    groups_.erase(it);
    if (tree_) tree_->group_removed(this, group);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::set_process(bool enabled) {
    // The tree is told about real changes only, so repeating the same value costs nothing.
    if (processing_ == enabled) return;
    processing_ = enabled;
    if (tree_) tree_->processing_changed(this);
}

void Node::set_process_input(bool enabled) { processing_input_ = enabled; }
void Node::set_process_unhandled_input(bool enabled) { processing_unhandled_input_ = enabled; }

void Node::queue_free() {
    // Repeated requests lead to a single deletion, as the flag is set by the first.
    if (queued_for_deletion_) return;
    queued_for_deletion_ = true;
    if (tree_) {
        tree_->queue_delete(this);
        return;
    }
    // Without a tree there is no deletion queue to join, so the call to free is handed to the main
    // message queue.
    MessageQueue::main().push(Callable::function(this, "queue_free", [this](std::span<const Variant>) {
        free();
        return Variant();
    }));
}

void Node::free() {
    // Leaving the parent first runs on_exit_tree while the object is still whole. From the
    // destructor a virtual call would no longer reach the subclass.
    if (parent_) parent_->remove_child(this);
    delete this;
}

void Node::propagate_enter_tree(SceneTree* tree) {
    // Set before the notifications, so on_enter_tree can already use the tree.
    tree_ = tree;
    tree->node_entered(this);
    on_enter_tree();
    emit_signal("tree_entered");
    // Children added by on_enter_tree have entered already through add_child.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->tree_) children_[i]->propagate_enter_tree(tree);
    }
}

void Node::propagate_ready() {
    // Goes by index because handlers may add children and make the vector reallocate.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // A handler of a child may have taken this node out of the tree. ready_ is not cleared on
    // exit, so a node that is added again is not readied twice.
    if (ready_ || !tree_) return;
    ready_ = true;
    on_ready();
    emit_signal("ready");
}

void Node::propagate_exit_tree() {
    for (size_t i = children_.size(); i-- > 0;) {
        if (children_[i]->tree_) children_[i]->propagate_exit_tree();
    }
    // tree_ is still set for this call and for tree_exiting, so both see the node inside its tree;
    // tree_exited comes after it has been cleared.
    on_exit_tree();
    emit_signal("tree_exiting");
    if (tree_) tree_->node_exited(this);
    tree_ = nullptr;
    emit_signal("tree_exited");
}

}  // namespace vn
