#pragma once

#include <string>

#include "engine/scene/animation_player.h"

namespace vn {

// A switch between numbered states, each playing an animation of an AnimationPlayer: input i
// names the animation of state i. Setting the current input plays its animation from the
// start; setting the input that is current already changes nothing. The current input
// (0 at first) starts playing when the node becomes ready.
class StateAnimator : public Node {
    VN_CLASS(StateAnimator, Node)

public:
    // The player, given as the node itself or as a path from this node; looked up on use.
    void set_animation_player(const Variant& player_or_path);
    AnimationPlayer* get_animation_player() const;  // null when not found

    void set_inputs(const Array& animation_names) { inputs_ = animation_names.duplicate(); }
    Array get_inputs() const { return inputs_.duplicate(); }
    int64_t get_input_count() const { return static_cast<int64_t>(inputs_.size()); }

    // An index outside the inputs prints a line and keeps the current state. Before the node
    // is ready the index is only kept, and checked when it becomes ready.
    void set_current(int64_t index);
    int64_t get_current() const { return current_; }

    void on_ready() override;

private:
    bool has_input(int64_t index) const;  // prints a line when it has not
    void play_current();

    ObjectId player_ = 0;
    std::string player_path_;
    Array inputs_;
    int64_t current_ = 0;
};

}  // namespace vn
