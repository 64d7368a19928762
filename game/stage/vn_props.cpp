/*
 * Runs a lasting effect from effect data: set_action() unpacks a name and its arguments,
 * run_action() checks the name against a short list, and call() invokes the operation through the
 * class table. Fades go to the tweener and states to the animator, both of which are looked up by
 * path and then remembered by object id. Setting a path clears its id, which forces a new lookup.
 */
#include "game/stage/vn_props.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/scene/state_animator.h"
#include "engine/scene/tween.h"
#include "game/stage/actor_tweener.h"

namespace vn {

VN_CLASS_TABLE(VNProps) {
    c.method("enter", &VNProps::enter);
    c.method("set_action", &VNProps::set_action, {Variant()});
    c.method("remove", &VNProps::remove);
    c.method("advance", &VNProps::advance, {1});
    c.method("get_anim_node", &VNProps::get_anim_node);
    c.method("get_tweener_node", &VNProps::get_tweener_node);
    c.property("AnimNodePath", &VNProps::get_anim_node_path, &VNProps::set_anim_node_path);
    c.property("TweenerNodePath", &VNProps::get_tweener_node_path, &VNProps::set_tweener_node_path);
    c.property("state", &VNProps::get_state, nullptr);
}

void VNProps::enter() {
    // The pointer needs no null check, since get_tweener_node() falls back to the prop's own
    // tweener when the path gives none.
    ActorTweener::ramp(*get_tweener_node(), *this, "modulate", Color::transparent(), Color::white(),
                       kFadeSeconds);
}

void VNProps::set_action(const Variant& value) {
    print_line("Props %s action: %s", get_name(), value);
    if (value.is_array() && !value.as_array().empty()) {
        const Array& action = value.as_array();
        // ["advance", [2]] and ["advance", 2] both end in advance(2): a single bare argument is
        // wrapped in a list. A nil second element passes no arguments, and the default of 1 in the
        // class table applies.
        const Variant args = action.get(1);
        if (args.is_array()) {
            run_action(action[0].to_string(), args.as_array());
        } else {
            run_action(action[0].to_string(), args.is_nil() ? Array() : Array{args});
        }
    } else if (value.is_string()) {
        run_action(value.as_string(), Array());
    } else {
        print_line("Props %s: the action %s is neither a name nor [name, arguments]", get_name(),
                   value);
    }
}

// Only the prop's own operations can be named, so effect data cannot reach anything else of
// the node (freeing it in the middle of a line, for instance).
void VNProps::run_action(const std::string& name, const Array& args) {
    if (name != "advance" && name != "remove" && name != "enter") {
        print_line("Props %s has no action '%s' (advance, remove or enter)", get_name(), name);
        return;
    }
    call(name, std::span<const Variant>(args.values()));
}

void VNProps::remove() {
    print_line("Removing props");
    Tween& tween = *get_tweener_node();
    ActorTweener::ramp(tween, *this, "modulate", Color::white(), Color::transparent(),
                       kFadeSeconds);
    // Uses the same delay as the ramp, so the prop is not freed before it has become transparent.
    ActorTweener::call_after(tween, *this, kFadeSeconds, "queue_free");
}

void VNProps::advance(int64_t value) {
    // Counts on even without an animator or past its inputs, so state_ can differ from the
    // picture: with three inputs, a step from 2 gives 3 while the animator stays at 2, and
    // advance(-1) brings both together again.
    state_ += value;
    print_line("Props %s state: %s", get_name(), state_);
    // A state past the animator's inputs is reported by the animator, which keeps its state.
    if (StateAnimator* states = get_anim_node()) states->set_current(state_);
}

StateAnimator* VNProps::get_anim_node() {
    // Only the id is kept between calls, so an animator that has been freed is looked up afresh
    // through the path and not reached by an old pointer.
    if (auto* found = dynamic_cast<StateAnimator*>(ObjectDB::get(anim_node_))) return found;
    Node* node = anim_node_path_.empty() ? nullptr : get_node_or_null(anim_node_path_);
    auto* states = dynamic_cast<StateAnimator*>(node);
    anim_node_ = states ? states->get_instance_id() : 0;
    return states;
}

Tween* VNProps::get_tweener_node() {
    if (auto* found = dynamic_cast<Tween*>(ObjectDB::get(tweener_node_))) return found;
    Node* node = tweener_node_path_.empty() ? nullptr : get_node_or_null(tweener_node_path_);
    auto* tween = dynamic_cast<Tween*>(node);
    if (!tween) tween = &ActorTweener::of(*this);
    // The fallback is remembered too: a tweener that appears at the path later is not picked up
    // until this one is gone or the path is set again.
    tweener_node_ = tween->get_instance_id();
    return tween;
}

void VNProps::set_anim_node_path(std::string path) {
    anim_node_path_ = std::move(path);
    anim_node_ = 0;
}

void VNProps::set_tweener_node_path(std::string path) {
    tweener_node_path_ = std::move(path);
    tweener_node_ = 0;
}

}  // namespace vn
