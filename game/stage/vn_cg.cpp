/*
 * Steps an illustration through the inputs of a state animator and fades it in and out. advance()
 * asks get_state_tree() for the animator on each call and reports through "ended" when there is
 * nothing to show. remove() sets a flag that closes enter() and advance() for good.
 */
#include "game/stage/vn_cg.h"

#include "engine/core/class_builder.h"
#include "engine/scene/state_animator.h"
#include "game/stage/actor_tweener.h"

namespace vn {

VN_CLASS_TABLE(VNCG) {
    c.method("enter", &VNCG::enter);
    c.method("advance", &VNCG::advance, {false});
    c.method("remove", &VNCG::remove, {false});
    c.method("get_state_tree", &VNCG::get_state_tree);
    c.property("StateTreePath", &VNCG::get_state_tree_path, &VNCG::set_state_tree_path);
    c.property("state", &VNCG::get_state, nullptr);
    c.property("removed", &VNCG::is_removed, nullptr);
    c.signal("ended");
}

void VNCG::enter() {
    if (removed_) return;
    ActorTweener::ramp(ActorTweener::of(*this), *this, "modulate", Color::transparent(),
                       Color::white(), kFadeSeconds);
}

void VNCG::advance(const Variant& skip) {
    if (removed_) return;
    StateAnimator* states = get_state_tree();
    if (!states) {
        // With no animator there is nothing to step through, so each call raises the signal and
        // leaves state_ as it was.
        emit_signal("ended");
        return;
    }
    // With three inputs, a step from 2 makes state_ 3 and raises "ended"; state_ keeps the 3, so a
    // later advance(1) still leads back to a valid state.
    state_ = skip.is_number() ? skip.to_int() : state_ + 1;
    // Past the last state the animator keeps showing the one it has.
    if (state_ >= 0 && state_ < states->get_input_count()) {
        states->set_current(state_);
    } else {
        emit_signal("ended");
    }
}

void VNCG::remove(bool skip) {
    // Set ahead of the fade, so that an enter() during the next 0.5 s cannot ramp the tint up
    // again on a node about to be freed.
    removed_ = true;
    if (skip) {
        queue_free();
        return;
    }
    Tween& tween = ActorTweener::of(*this);
    ActorTweener::ramp(tween, *this, "modulate", Color::white(), Color::transparent(),
                       kFadeSeconds);
    ActorTweener::call_after(tween, *this, kFadeSeconds, "queue_free");
}

StateAnimator* VNCG::get_state_tree() {
    if (auto* found = dynamic_cast<StateAnimator*>(ObjectDB::get(state_tree_))) return found;
    // Looked up again on every call until the path leads to a state animator.
    Node* node = state_tree_path_.empty() ? nullptr : get_node_or_null(state_tree_path_);
    auto* states = dynamic_cast<StateAnimator*>(node);
    state_tree_ = states ? states->get_instance_id() : 0;
    return states;
}

void VNCG::set_state_tree_path(std::string path) {
    state_tree_path_ = std::move(path);
    // Drops the animator found by the old path; get_state_tree() would otherwise go on returning
    // it while it lives.
    state_tree_ = 0;
}

}  // namespace vn
