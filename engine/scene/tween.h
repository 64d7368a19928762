#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/easing.h"
#include "engine/scene/node.h"

namespace vn {

// Interpolations that share one clock: properties and methods driven from one value to
// another along an eased curve, and callbacks made after a delay. They wait until start()
// (or, added while the tween runs, begin with the next step), then advance while the tween
// processes in the tree. Within a step they apply in the order they were added, so a later
// ramp of the same property wins; at the end of its duration a ramp sets its final value
// exactly. A target freed meanwhile is skipped. Values: ints, reals, Vec2 and Colors blend;
// other values of one type (bools, texts) switch from the one to the other halfway.
class Tween : public Node {
    VN_CLASS(Tween, Node)

public:
    using Transition = Easing::Transition;
    using Ease = Easing::Ease;

    Tween();
    ~Tween() override;

    // Each returns false, with a line saying why, when the arguments do not make a ramp.
    bool interpolate_property(Object* object, const std::string& property, const Variant& from,
                              const Variant& to, double duration,
                              Transition transition = Transition::Linear, Ease ease = Ease::In,
                              double delay = 0.0);
    // Calls method with the value at every step.
    bool interpolate_method(Object* object, const std::string& method, const Variant& from,
                            const Variant& to, double duration,
                            Transition transition = Transition::Linear, Ease ease = Ease::In,
                            double delay = 0.0);
    // Calls method with args once, after delay.
    bool interpolate_callback(Object* object, double delay, const std::string& method,
                              const Array& args = {});

    void start();
    // Ends every interpolation and callback where it stands; nothing more is applied or
    // emitted. Interpolations added afterwards wait for start() again.
    void stop_all();
    // The same as stop_all, named to pair with remove.
    void remove_all() { stop_all(); }
    // Drops the interpolations of object with that key (property or method), or all of the
    // object's when key is empty.
    void remove(Object* object, std::string_view key = {});
    // From start() until no interpolation is left.
    bool is_active() const { return running_; }

    void on_process(double delta) override;

private:
    struct Interpolation;
    bool add(Interpolation interpolation);
    bool advance(size_t index, double delta);
    void drop_removed();

    std::vector<Interpolation> interpolations_;
    bool running_ = false;
    bool stepping_ = false;  // on_process is walking the list: removals only mark entries
};

}  // namespace vn
