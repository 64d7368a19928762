#pragma once

#include <string>

#include "engine/core/variant.h"

namespace vn {

class Node;
class Object;
class Tween;

// The tweener that runs a stage actor's fades and changes, and the two ways of changing a
// property through it: a ramp, or a set at once. Either replaces the ramps of that property
// still running, so the latest change of a property is the one that holds.
class ActorTweener {
public:
    ActorTweener() = delete;

    // The actor's first Tween child; one named "Tween" is added when it has none.
    static Tween& of(Node& actor);

    // From `from` (set at once) to `to` over seconds, linear, starting now.
    static void ramp(Tween& tween, Object& target, const std::string& property, const Variant& from,
                     const Variant& to, double seconds);
    static void set(Tween& tween, Object& target, const std::string& property,
                    const Variant& value);
    // Calls method on target after seconds.
    static void call_after(Tween& tween, Object& target, double seconds, const std::string& method);
};

}  // namespace vn
