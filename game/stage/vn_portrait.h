#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/render/node2d.h"

namespace vn {

class AnimationPlayer;
class CanvasItem;
class StateAnimator;
class Tween;

// A character portrait. Its picture is the child "Portrait" (or else its first child), whose
// own tint is the portrait's colour; optional children are "Expression", a state animator
// whose input is the expression, and "Anim", an animation player. While displayed, changes of
// colour, position and scale are tweened over 0.5 s; otherwise they apply at once. A portrait
// entering with its fade counts as displayed from 0.05 s on. Its template puts it in the
// group Character.
class VNPortrait : public Node2D {
    VN_CLASS(VNPortrait, Node2D)

public:
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kChangeSeconds = 0.5;
    static constexpr double kDisplayedStepSeconds = 0.1;  // displayed switches at its midpoint

    void enter(bool instant = false);
    void remove(bool instant = false);
    void set_active(bool state);  // the speaker is drawn over the others

    void set_emot(const Variant& value);
    // A colour, or its text: RRGGBB, or AARRGGBB with the alpha first, '#' optional.
    void set_col(const Variant& value);
    void set_pos(const Variant& value);  // in half widths of the adapted screen size; 0 centres
    void set_size(const Variant& value);
    void set_effect(const Variant& value);  // accepted and ignored
    void set_anim(const Variant& value);

    bool is_displayed() const { return displayed_; }
    void set_displayed(bool displayed) { displayed_ = displayed; }

private:
    // The end of a remove: hidden and reset to the neutral parameters.
    void end_remove();
    void reset();
    void change(Object& target, const std::string& property, const Variant& to);
    CanvasItem* picture() const;
    StateAnimator* expression() const;
    AnimationPlayer* animation() const;

    bool displayed_ = false;
};

}  // namespace vn
