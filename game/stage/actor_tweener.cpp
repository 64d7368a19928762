/*
 * Sends property changes through the actor's own Tween, clearing the earlier ramps of a property
 * before it gets a new value. ramp() builds on set(), so both follow that order.
 */
#include "game/stage/actor_tweener.h"

#include "engine/scene/tween.h"

namespace vn {

Tween& ActorTweener::of(Node& actor) {
    for (Node* child : actor.get_children()) {
        if (auto* tween = dynamic_cast<Tween*>(child)) return *tween;
    }
    auto* tween = new Tween();
    tween->set_name("Tween");
    actor.add_child(tween);
    return *tween;
}

void ActorTweener::ramp(Tween& tween, Object& target, const std::string& property,
                        const Variant& from, const Variant& to, double seconds) {
    set(tween, target, property, from);
    // The target already shows the start value here, before the tween's first step.
    tween.interpolate_property(&target, property, from, to, seconds);
    tween.start();
}

void ActorTweener::set(Tween& tween, Object& target, const std::string& property,
                       const Variant& value) {
    // Comes first, as a ramp still running would overwrite the new value on its next step.
    tween.remove(&target, property);
    target.set(property, value);
}

void ActorTweener::call_after(Tween& tween, Object& target, double seconds,
                              const std::string& method) {
    tween.interpolate_callback(&target, seconds, method);
    tween.start();
}

}  // namespace vn
