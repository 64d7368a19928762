#pragma once

#include <cstdint>
#include <string>

#include "engine/core/variant.h"
#include "game/stage/vn_effect.h"

namespace vn {

class StateAnimator;
class Tween;

// A persistent effect: fades in on enter(), steps its state animator on advance(), and on
// remove() fades out and frees itself. The effect data drives it through set_action. Its
// template puts it in the group Prop.
class VNProps : public VNEffect {
    VN_CLASS(VNProps, VNEffect)

public:
    static constexpr double kFadeSeconds = 0.3;

    void enter();
    // An operation name ("advance", "remove" or "enter"), or [operation name, argument list].
    void set_action(const Variant& value = Variant());
    void remove();
    // Adds value to the state and makes it the state animator's input.
    void advance(int64_t value = 1);

    // Resolved from AnimNodePath on first use; null while the path leads to none.
    StateAnimator* get_anim_node();
    // Resolved from TweenerNodePath on first use; the prop's own tweener when it leads to none.
    Tween* get_tweener_node();

    const std::string& get_anim_node_path() const { return anim_node_path_; }
    void set_anim_node_path(std::string path);
    const std::string& get_tweener_node_path() const { return tweener_node_path_; }
    void set_tweener_node_path(std::string path);
    int64_t get_state() const { return state_; }

private:
    void run_action(const std::string& name, const Array& args);

    std::string anim_node_path_;
    std::string tweener_node_path_ = "Tween";
    ObjectId anim_node_ = 0;
    ObjectId tweener_node_ = 0;
    int64_t state_ = 0;
};

}  // namespace vn
