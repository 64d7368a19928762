/*
 * Steps a list of timed entries that set properties or call methods on other objects. The
 * interpolate methods check that the target has the member, add() validates the rest and appends,
 * start() turns processing on, and on_process passes entries to advance() by index. Signal
 * handlers and target methods run in the middle of that walk and may call back into this tween.
 * While stepping_ is set, removals are therefore marks, which drop_removed() erases after the
 * walk.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/scene/variant_lerp.h"

namespace vn {

VN_CLASS_TABLE(Tween) {
    const Variant linear = static_cast<int>(Transition::Linear);
    const Variant ease_in = static_cast<int>(Ease::In);
    c.method("interpolate_property", &Tween::interpolate_property, {linear, ease_in, 0.0});
    c.method("interpolate_method", &Tween::interpolate_method, {linear, ease_in, 0.0});
    c.method("interpolate_callback", &Tween::interpolate_callback, {Array()});
    c.method("start", &Tween::start);
    c.method("stop_all", &Tween::stop_all);
    c.method("remove_all", &Tween::remove_all);
    c.method("remove", &Tween::remove, {""});
    c.method("is_active", &Tween::is_active);
    c.signal("tween_started", {"object", "key"});
    c.signal("tween_completed", {"object", "key"});
    c.signal("tween_all_completed");
}

namespace {
// Times this close count as reached, so that ten steps of 0.1 s end a ramp of 1 s.
constexpr double kTimeEpsilon = 1e-9;

ObjectId id_of(const Object* object) {
    return object ? object->get_instance_id() : 0;
}
}  // namespace

struct Tween::Interpolation {
    enum class Kind { Property, Method, Callback };

    Kind kind = Kind::Property;
    // An id can still be tested after the object is freed, which a pointer cannot.
    ObjectId target = 0;
    std::string key;  // the property or method
    Variant from;
    Variant to;
    Array args;  // of a callback
    double duration = 0.0;
    double delay = 0.0;
    // Includes the delay: with delay 0.5 and elapsed 0.75 the ramp itself is 0.25 s in.
    double elapsed = 0.0;
    Transition transition = Transition::Linear;
    Ease ease = Ease::In;
    bool started = false;
    bool removed = false;
};

// Defaulted here because Interpolation is incomplete in the header, where a vector of them could
// not be destroyed.
Tween::Tween() = default;
Tween::~Tween() = default;

bool Tween::interpolate_property(Object* object, const std::string& property, const Variant& from,
                                 const Variant& to, double duration, Transition transition,
                                 Ease ease, double delay) {
    if (object && !object->has_property(property)) {
        print_line("Tween %s: %s has no property '%s' to interpolate", get_name(),
                   object->get_class(), property);
        return false;
    }
    return add({.kind = Interpolation::Kind::Property,
                .target = id_of(object),
                .key = property,
                .from = from,
                .to = to,
                .duration = duration,
                .delay = delay,
                .transition = transition,
                .ease = ease});
}

bool Tween::interpolate_method(Object* object, const std::string& method, const Variant& from,
                               const Variant& to, double duration, Transition transition, Ease ease,
                               double delay) {
    if (object && !object->has_method(method)) {
        print_line("Tween %s: %s has no method '%s' to interpolate", get_name(),
                   object->get_class(), method);
        return false;
    }
    return add({.kind = Interpolation::Kind::Method,
                .target = id_of(object),
                .key = method,
                .from = from,
                .to = to,
                .duration = duration,
                .delay = delay,
                .transition = transition,
                .ease = ease});
}

bool Tween::interpolate_callback(Object* object, double delay, const std::string& method,
                                 const Array& args) {
    if (object && !object->has_method(method)) {
        print_line("Tween %s: %s has no method '%s' to call back", get_name(), object->get_class(),
                   method);
        return false;
    }
    return add({.kind = Interpolation::Kind::Callback,
                .target = id_of(object),
                .key = method,
                .args = args,
                .delay = delay});
}

bool Tween::add(Interpolation interpolation) {
    const auto refuse = [&](const std::string& why) {
        print_line("Tween %s: cannot interpolate '%s': %s", get_name(), interpolation.key, why);
        return false;
    };
    if (interpolation.target == 0) return refuse("no object given");
    // The negated comparison refuses NaN as well, and isfinite refuses infinity. Zero is allowed:
    // such a ramp jumps to its end value in the first step that passes the delay.
    if (!(interpolation.duration >= 0.0) || !std::isfinite(interpolation.duration)) {
        return refuse("the duration must be zero or more seconds");
    }
    if (!(interpolation.delay >= 0.0) || !std::isfinite(interpolation.delay)) {
        return refuse("the delay must be zero or more seconds");
    }
    if (!Easing::is_valid(interpolation.transition) || !Easing::is_valid(interpolation.ease)) {
        return refuse(format("no curve has transition %s and ease %s",
                             static_cast<int>(interpolation.transition),
                             static_cast<int>(interpolation.ease)));
    }
    const Variant& from = interpolation.from;
    const Variant& to = interpolation.to;
    // An int and a real differ in type but blend, two bools do not blend but share a type, and
    // both pairs pass. A text with an int fails both tests. Callbacks have no values to compare.
    if (interpolation.kind != Interpolation::Kind::Callback && !can_lerp(from, to) &&
        from.type() != to.type()) {
        return refuse(format("%s (%s) and %s (%s) do not blend", from.to_string(), from.type_name(),
                             to.to_string(), to.type_name()));
    }
    interpolations_.push_back(std::move(interpolation));
    return true;
}

void Tween::start() {
    const bool has_work = std::any_of(interpolations_.begin(), interpolations_.end(),
                                      [](const Interpolation& item) { return !item.removed; });
    if (!has_work) return;
    running_ = true;
    set_process(true);
}

// Works from inside a handler too: the marks make advance() pass over the remaining entries, and
// with running_ left false the step ends without tween_all_completed.
void Tween::stop_all() {
    running_ = false;
    set_process(false);
    for (Interpolation& interpolation : interpolations_) interpolation.removed = true;
    drop_removed();
}

void Tween::remove(Object* object, std::string_view key) {
    // A null object gives 0, an id that add() refuses, so nothing matches.
    const ObjectId target = object ? object->get_instance_id() : 0;
    for (Interpolation& interpolation : interpolations_) {
        if (interpolation.target == target && (key.empty() || interpolation.key == key)) {
            interpolation.removed = true;
        }
    }
    drop_removed();
    // In a step, the end of the step tells whether anything is left.
    if (!stepping_ && interpolations_.empty()) {
        running_ = false;
        set_process(false);
    }
}

// Erasing shifts later entries and would make the indices of a running step point at the wrong
// ones, so on_process calls this again after its walk.
void Tween::drop_removed() {
    if (stepping_) return;
    std::erase_if(interpolations_, [](const Interpolation& item) { return item.removed; });
}

void Tween::on_process(double delta) {
    if (!running_) return;
    // Interpolations added by the handlers called below begin with the next step.
    const size_t count = interpolations_.size();
    stepping_ = true;
    for (size_t i = 0; i < count; ++i) {
        if (!advance(i, delta)) return;  // a handler freed this tween
    }
    stepping_ = false;
    drop_removed();
    // The tween is already idle when the signal goes out, so a handler may add ramps and call
    // start() without having that undone here. The signal comes last because a handler may also
    // free the tween, after which no member may be touched.
    if (running_ && interpolations_.empty()) {
        running_ = false;
        set_process(false);
        emit_signal("tween_all_completed");
    }
}

// Returns false when the tween itself was freed. Skipped, waiting and dropped entries give true,
// so the walk goes on to the next one.
bool Tween::advance(size_t index, double delta) {
    Interpolation& item = interpolations_[index];
    if (item.removed) return true;
    item.elapsed += delta;
    if (item.elapsed < item.delay - kTimeEpsilon) return true;
    const ObjectId target_id = item.target;
    if (!ObjectDB::is_alive(target_id)) {
        item.removed = true;
        return true;
    }

    // Handlers may add interpolations (moving this one) or free the tween or the target, so
    // what is needed is copied out first and every step after a call checks again.
    const ObjectId self = get_instance_id();
    const bool first = !std::exchange(item.started, true);
    const std::string key = item.key;
    const double time = item.elapsed - item.delay;
    const bool done = time >= item.duration - kTimeEpsilon;
    // The tween is tested first, since reading interpolations_ after it is freed would be invalid.
    const auto still_there = [&] {
        return ObjectDB::is_alive(self) && !interpolations_[index].removed &&
               ObjectDB::is_alive(target_id);
    };
    if (first) {
        emit_signal("tween_started", ObjectDB::get(target_id), key);
        if (!ObjectDB::is_alive(self)) return false;
        if (!still_there()) return true;
    }

    // Fetched by index again, because an entry added by a handler may have reallocated the vector
    // and left item dangling.
    Interpolation& now = interpolations_[index];
    Object* target = ObjectDB::get(target_id);
    Variant value = now.to;
    // A duration of zero is already done here, so the division never sees it. The last step
    // bypasses the curve and keeps the end value free of rounding.
    if (!done && now.kind != Interpolation::Kind::Callback) {
        const double weight = Easing::apply(now.transition, now.ease, time / now.duration);
        value = lerp_variant(now.from, now.to, weight);
    }
    // Marked before the call, since the reference may dangle once the target's code has run.
    if (done) now.removed = true;
    switch (now.kind) {
        case Interpolation::Kind::Property:
            target->set(key, value);
            break;
        case Interpolation::Kind::Method:
            target->call(key, std::span<const Variant>(&value, 1));
            break;
        case Interpolation::Kind::Callback: {
            const Array args = now.args;  // the call may move this interpolation
            target->call(key, std::span<const Variant>(args.values()));
            break;
        }
    }
    // The call may have freed the tween or the target, so what follows uses locals and looks the
    // target up afresh.
    if (!ObjectDB::is_alive(self)) return false;
    if (done) emit_signal("tween_completed", ObjectDB::get(target_id), key);
    return ObjectDB::is_alive(self);
}

}  // namespace vn
