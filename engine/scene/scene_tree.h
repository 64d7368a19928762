#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace vn {

// Flags of SceneTree::call_group.
enum GroupCallFlags : uint32_t {
    GROUP_CALL_DEFAULT = 0,   // made at once
    GROUP_CALL_DEFERRED = 1,  // made at the end of the frame on the members present now
};

// A one-shot countdown run by the tree's clock; emits "timeout" once.
class SceneTreeTimer : public RefCounted {
    VN_CLASS(SceneTreeTimer, RefCounted)

public:
    double get_time_left() const { return time_left_; }
    void set_time_left(double seconds) { time_left_ = seconds; }

private:
    double time_left_ = 0.0;
};

// The tree of nodes and its frame: one step(dt) delivers the queued input, processes every
// node that asked for it, then runs the end-of-frame queue of deferred calls (including those
// queued while it runs) and frees the nodes queued for deletion. No real time passes inside:
// the caller decides dt, so tests step the tree with exact times.
class SceneTree : public Object {
    VN_CLASS(SceneTree, Object)

public:
    // root becomes the tree's root node and is owned by the tree; without one a plain Node is.
    explicit SceneTree(Node* root = nullptr);
    ~SceneTree() override;

    Node* get_root() const { return root_; }
    Node* get_current_scene() const;
    // Puts scene under the root as the current scene, freeing the one before at once.
    void change_scene(Node* scene);
    void set_current_scene(Node* scene);

    void step(double delta);
    uint64_t get_frame() const { return frame_; }
    // Changes whenever a node enters or leaves the tree or moves among its siblings, so that
    // what is built from the tree's layout (such as the draw order) knows when to rebuild.
    uint64_t get_structure_version() const { return structure_version_; }
    double get_time() const { return time_; }  // seconds stepped so far

    // Asks the program that runs the tree to end after the current frame, with this exit
    // status; the tree itself goes on stepping for whoever steps it.
    void quit(int exit_code = 0);
    bool is_quit_requested() const { return quit_requested_; }
    int get_exit_code() const { return exit_code_; }

    // Input: queued events are delivered at the start of the next step; push_input delivers
    // at once. Delivery: nodes processing input (last in tree order first), then the controls,
    // then nodes processing unhandled input. set_input_as_handled stops the event.
    void queue_input(Ref<InputEvent> event);
    void push_input(const Ref<InputEvent>& event);
    void set_input_as_handled() { input_handled_ = true; }
    bool is_input_handled() const { return input_handled_; }
    using GuiInputHandler = std::function<bool(const Ref<InputEvent>&)>;  // true when consumed
    void set_gui_input_handler(GuiInputHandler handler) { gui_input_ = std::move(handler); }
    // The state of the tree's controls (focus owner, hover), kept here by the gui module: made
    // by it on first use and destroyed with the tree, after the nodes have left.
    Object* get_gui_state() const { return gui_state_.get(); }
    void set_gui_state(std::unique_ptr<Object> state) { gui_state_ = std::move(state); }

    // Groups: members in tree order.
    std::vector<Node*> get_nodes_in_group(std::string_view group) const;
    Node* get_first_node_in_group(std::string_view group) const;
    bool has_group(std::string_view group) const;
    // Calls method on every member that has it (members without it are skipped).
    void call_group(std::string_view group, std::string_view method, std::vector<Variant> args = {},
                    uint32_t flags = GROUP_CALL_DEFAULT);

    // Waits for suspended calls: co_await tree->wait_seconds(1.0); co_await tree->next_frame().
    Ref<SceneTreeTimer> create_timer(double seconds);
    SignalAwaiter wait_seconds(double seconds);
    SignalAwaiter next_frame() { return SignalAwaiter(this, "process_frame"); }

    void queue_delete(Node* node);

private:
    friend class Node;

    void node_entered(Node* node);
    void node_exited(Node* node);
    void group_added(Node* node, const std::string& group);
    void group_removed(Node* node, const std::string& group);
    void processing_changed(Node* node);
    void deliver_input(const Ref<InputEvent>& event);
    void advance_timers(double delta);
    void process_nodes(double delta);
    void free_queued();
    const std::vector<Node*>& processing_nodes();

    Node* root_ = nullptr;
    ObjectId current_scene_ = 0;
    uint64_t frame_ = 0;
    uint64_t structure_version_ = 0;
    double time_ = 0.0;
    bool quit_requested_ = false;
    int exit_code_ = 0;
    bool input_handled_ = false;
    GuiInputHandler gui_input_;
    std::unique_ptr<Object> gui_state_;
    std::vector<Ref<InputEvent>> input_queue_;
    std::unordered_map<std::string, std::vector<Node*>> groups_;
    std::vector<Node*> processing_;
    bool processing_dirty_ = false;
    std::vector<Node*> input_nodes_;
    std::vector<Ref<SceneTreeTimer>> timers_;
    std::vector<ObjectId> delete_queue_;
};

// Whether a comes before b in tree order (depth first, parents before children).
bool is_before_in_tree(const Node* a, const Node* b);

}  // namespace vn
