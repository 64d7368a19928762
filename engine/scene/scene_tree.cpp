/*
 * Runs a tree of nodes one frame at a time. step() delivers queued input, emits process_frame,
 * counts down timers, lets nodes process, runs deferred calls and finally frees what was queued
 * for deletion. The group and processing lists follow the notifications for nodes that enter,
 * leave or change. Passes that call into nodes hold instance ids and look each one up just before
 * use, because a hook may free or remove other nodes.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"
#include "engine/input/input_map.h"

namespace vn {

VN_CLASS_TABLE(SceneTreeTimer) {
    c.property("time_left", &SceneTreeTimer::get_time_left, &SceneTreeTimer::set_time_left);
    c.signal("timeout");
}

VN_CLASS_TABLE(SceneTree) {
    c.method("get_root", &SceneTree::get_root);
    c.method("get_current_scene", &SceneTree::get_current_scene);
    c.method("get_frame", &SceneTree::get_frame);
    c.method("quit", &SceneTree::quit, {0});
    c.method("call_group", &SceneTree::call_group, {Array(), GROUP_CALL_DEFAULT});
    c.method("get_first_node_in_group", &SceneTree::get_first_node_in_group);
    c.method("create_timer", &SceneTree::create_timer);
    c.method("set_input_as_handled", &SceneTree::set_input_as_handled);
    c.signal("process_frame");
}

namespace {

// Times within this of zero count as reached, so that 60 steps of 1/60 s make one second.
constexpr double kTimeEpsilon = 1e-9;

// Indices from the root down to the node.
std::vector<size_t> tree_position(const Node* node) {
    // The walk collects indices upwards, so they are reversed to start at the root: the third
    // child of the root's first child gives {0, 2}, and the root itself an empty list.
    std::vector<size_t> position;
    for (; node->get_parent(); node = node->get_parent()) position.push_back(node->get_index());
    std::reverse(position.begin(), position.end());
    return position;
}

// Positions compare element by element and a prefix sorts first, which is tree order: {} before
// {0}, {0} before {0, 2}, {0, 2} before {1}. Each position is built once up front, so comparisons
// need not climb to the root again.
void sort_in_tree_order(std::vector<Node*>& nodes) {
    std::vector<std::pair<std::vector<size_t>, Node*>> keyed;
    keyed.reserve(nodes.size());
    for (Node* node : nodes) keyed.emplace_back(tree_position(node), node);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = keyed[i].second;
}

}  // namespace

bool is_before_in_tree(const Node* a, const Node* b) {
    return tree_position(a) < tree_position(b);
}

SceneTree::SceneTree(Node* root) : root_(root ? root : new Node()) {
    root_->set_name("root");
    root_->propagate_enter_tree(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // The root leaves with full notifications for its subtree, then the queues are dropped.
    root_->propagate_exit_tree();
    delete root_;
    // The queue can hold nodes outside the root's subtree, such as a scene taken out by
    // change_scene, which deleting the root does not reach.
    free_queued();
}

Node* SceneTree::get_current_scene() const {
    // Only an id is stored, so a scene freed elsewhere gives null here.
    return dynamic_cast<Node*>(ObjectDB::get(current_scene_));
}

void SceneTree::set_current_scene(Node* scene) {
    current_scene_ = scene ? scene->get_instance_id() : 0;
}

void SceneTree::change_scene(Node* scene) {
    if (Node* old = get_current_scene()) {
        // The old scene may be the caller: it leaves now and is freed at the end of the frame.
        root_->remove_child(old);
        old->queued_for_deletion_ = true;
        delete_queue_.push_back(old->get_instance_id());
    }
    // Set before adding, so hooks that run as the scene enters already find it as the current
    // scene.
    set_current_scene(scene);
    if (scene) root_->add_child(scene);
}

void SceneTree::quit(int exit_code) {
    quit_requested_ = true;
    exit_code_ = exit_code;
}

void SceneTree::step(double delta) {
    ++frame_;
    time_ += delta;
    // Taking the whole queue first makes events queued by a handler wait for the next step instead
    // of growing the list being walked.
    std::vector<Ref<InputEvent>> events = std::move(input_queue_);
    input_queue_.clear();
    for (const Ref<InputEvent>& event : events) deliver_input(event);
    emit_signal("process_frame");
    advance_timers(delta);
    process_nodes(delta);
    // Deferred calls run before the freeing, so they can still reach nodes queued for deletion in
    // this frame.
    MessageQueue::main().flush();
    free_queued();
}

void SceneTree::queue_input(Ref<InputEvent> event) {
    input_queue_.push_back(std::move(event));
}

void SceneTree::push_input(const Ref<InputEvent>& event) {
    deliver_input(event);
}

void SceneTree::deliver_input(const Ref<InputEvent>& event) {
    input_handled_ = false;
    Input::main().note(*event);
    std::vector<ObjectId> order;
    std::vector<Node*> stack{root_};
    while (!stack.empty()) {  // depth-first, tree order
        Node* node = stack.back();
        stack.pop_back();
        order.push_back(node->get_instance_id());
        for (size_t i = node->children_.size(); i-- > 0;) stack.push_back(node->children_[i]);
    }
    auto deliver = [&](bool unhandled) {
        // Walks the order backwards: with root children A and B, it visits B, A, then the root. A
        // handler that sets input_handled_ ends the pass, and nodes freed or removed by an earlier
        // handler are skipped.
        for (size_t i = order.size(); i-- > 0 && !input_handled_;) {
            Node* node = static_cast<Node*>(ObjectDB::get(order[i]));
            if (!node || !node->is_inside_tree()) continue;
            if (!unhandled && node->processing_input_) node->on_input(event);
            if (unhandled && node->processing_unhandled_input_) node->on_unhandled_input(event);
        }
    };
    deliver(false);
    if (!input_handled_ && gui_input_ && gui_input_(event)) input_handled_ = true;
    if (!input_handled_) deliver(true);
}

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
    const auto it = groups_.find(std::string(group));
    if (it == groups_.end()) return {};
    std::vector<Node*> members = it->second;
    if (members.size() > 1) sort_in_tree_order(members);
    return members;
}

Node* SceneTree::get_first_node_in_group(std::string_view group) const {
    const std::vector<Node*> members = get_nodes_in_group(group);
    return members.empty() ? nullptr : members.front();
}

bool SceneTree::has_group(std::string_view group) const {
    // group_removed leaves an emptied list in the map, so finding the key is not enough.
    const auto it = groups_.find(std::string(group));
    return it != groups_.end() && !it->second.empty();
}

void SceneTree::call_group(std::string_view group, std::string_view method,
                           std::vector<Variant> args, uint32_t flags) {
    std::vector<ObjectId> members;
    for (Node* node : get_nodes_in_group(group)) members.push_back(node->get_instance_id());
    // The members are fixed as ids here, and the method name and arguments are copied, because a
    // deferred call runs after the caller's views may be gone. Members freed by then are skipped.
    auto call_members = [members, method = std::string(method), args](std::span<const Variant>) {
        for (ObjectId id : members) {
            Object* node = ObjectDB::get(id);
            if (node && node->has_method(method))
                node->call(method, std::span<const Variant>(args));
        }
        return Variant();
    };
    if (flags & GROUP_CALL_DEFERRED) {
        MessageQueue::main().push(
            Callable::function(nullptr, "call_group", std::move(call_members)));
    } else {
        call_members({});
    }
}

Ref<SceneTreeTimer> SceneTree::create_timer(double seconds) {
    Ref<SceneTreeTimer> timer = make_ref<SceneTreeTimer>();
    timer->set_time_left(seconds);
    timers_.push_back(timer);
    return timer;
}

SignalAwaiter SceneTree::wait_seconds(double seconds) {
    // The local reference ends here; timers_ keeps the timer alive until it fires.
    return SignalAwaiter(create_timer(seconds).get(), "timeout");
}

void SceneTree::advance_timers(double delta) {
    // Timers made while these fire start counting in the next step.
    std::vector<Ref<SceneTreeTimer>> running = timers_;
    for (const Ref<SceneTreeTimer>& timer : running) {
        timer->set_time_left(timer->get_time_left() - delta);
        if (timer->get_time_left() > kTimeEpsilon) continue;
        // Removed before emitting, so the timer is not counted again; the copy in running still
        // holds it while handlers run.
        std::erase(timers_, timer);
        timer->emit_signal("timeout");
    }
}

const std::vector<Node*>& SceneTree::processing_nodes() {
    if (processing_dirty_) {
        sort_in_tree_order(processing_);
        processing_dirty_ = false;
    }
    return processing_;
}

void SceneTree::process_nodes(double delta) {
    // A node may free others while it processes: work from ids.
    std::vector<ObjectId> ids;
    ids.reserve(processing_.size());
    for (Node* node : processing_nodes()) ids.push_back(node->get_instance_id());
    for (ObjectId id : ids) {
        Node* node = static_cast<Node*>(ObjectDB::get(id));
        // A hook run earlier in this pass may have switched this node off or taken it out, so both
        // are checked again.
        if (node && node->processing_ && node->tree_ == this) node->on_process(delta);
    }
}

void SceneTree::queue_delete(Node* node) {
    delete_queue_.push_back(node->get_instance_id());
}

void SceneTree::free_queued() {
    // Freeing can queue further nodes, so batches are taken until none is left.
    while (!delete_queue_.empty()) {
        std::vector<ObjectId> queue = std::move(delete_queue_);
        delete_queue_.clear();
        for (ObjectId id : queue) {
            if (Node* node = static_cast<Node*>(ObjectDB::get(id))) node->free();
        }
    }
}

void SceneTree::node_entered(Node* node) {
    ++structure_version_;
    for (const std::string& group : node->groups_) group_added(node, group);
    if (node->processing_) processing_changed(node);
}

void SceneTree::node_exited(Node* node) {
    ++structure_version_;
    for (const std::string& group : node->groups_) group_removed(node, group);
    std::erase(processing_, node);
}

void SceneTree::group_added(Node* node, const std::string& group) {
    groups_[group].push_back(node);
}

void SceneTree::group_removed(Node* node, const std::string& group) {
    const auto it = groups_.find(group);
    if (it != groups_.end()) std::erase(it->second, node);
}

// Appends without looking for an existing entry, so call it once when processing turns on. A new
// entry goes to the end and needs a sort; erasing keeps the order, so the dirty flag is left
// alone.
void SceneTree::processing_changed(Node* node) {
    if (node->processing_) {
        processing_.push_back(node);
        processing_dirty_ = true;
    } else {
        std::erase(processing_, node);
    }
}

}  // namespace vn
