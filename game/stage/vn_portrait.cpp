/*
 * Shows, hides and alters a portrait by passing property changes to its tweener. Colour, position
 * and scale go through change(), which reads displayed_ to choose between a ramp and an immediate
 * set, while enter() and remove() move that flag through the tweener as well. A removed portrait
 * is hidden and put back to neutral values, not freed, so the same node can enter again.
 */
#include "game/stage/vn_portrait.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/render/canvas_item.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/state_animator.h"
#include "engine/scene/tween.h"
#include "game/stage/actor_tweener.h"
#include "game/stage/stage_space.h"

namespace vn {

VN_CLASS_TABLE(VNPortrait) {
    c.method("enter", &VNPortrait::enter, {false});
    c.method("remove", &VNPortrait::remove, {false});
    c.method("set_active", &VNPortrait::set_active);
    c.method("set_emot", &VNPortrait::set_emot);
    c.method("set_col", &VNPortrait::set_col);
    c.method("set_pos", &VNPortrait::set_pos);
    c.method("set_size", &VNPortrait::set_size);
    c.method("set_effect", &VNPortrait::set_effect);
    c.method("set_anim", &VNPortrait::set_anim);
    // The tweener reaches end_remove() and the displayed flag by these names, so the end of a fade
    // depends on this entry and the next one.
    c.method("end_remove", &VNPortrait::end_remove);
    c.property("displayed", &VNPortrait::is_displayed, &VNPortrait::set_displayed);
}

void VNPortrait::enter(bool instant) {
    print_line("Portrait %s enters %s", get_name(), instant ? "at once" : "with its fade");
    Tween& tween = ActorTweener::of(*this);
    tween.remove(this, "end_remove");  // asked to show again: the pending hide is called off
    show();
    if (instant) {
        ActorTweener::set(tween, *this, "modulate", Color::white());
        ActorTweener::set(tween, *this, "displayed", true);
    } else {
        ActorTweener::ramp(tween, *this, "modulate", Color::transparent(), Color::white(),
                           kFadeSeconds);
        // Until the flag turns true, changes made straight after enter() still apply at once, so
        // the portrait fades in already at its new place and does not slide there from the neutral
        // one.
        ActorTweener::ramp(tween, *this, "displayed", false, true, kDisplayedStepSeconds);
    }
}

void VNPortrait::remove(bool instant) {
    Tween& tween = ActorTweener::of(*this);
    // This has to come before reset(), which works through change(): with displayed_ still true,
    // the neutral values would be ramped over 0.5 s on a hidden portrait.
    ActorTweener::set(tween, *this, "displayed", false);
    if (instant) {
        // An earlier fading remove() may still have its end_remove() waiting; left there, it would
        // reset once more and wipe out values given to the hidden portrait since.
        tween.remove(this, "end_remove");
        ActorTweener::set(tween, *this, "modulate", Color::transparent());
        reset();
        hide();
        print_line(">> End remove instant");
        return;
    }
    ActorTweener::ramp(tween, *this, "modulate", Color::white(), Color::transparent(),
                       kFadeSeconds);
    ActorTweener::call_after(tween, *this, kFadeSeconds, "end_remove");
}

void VNPortrait::end_remove() {
    hide();
    reset();
}

// Not displayed by now, so every part applies at once.
void VNPortrait::reset() {
    set_emot(0);
    set_col("ffffff");
    set_pos(0);
    set_size(1);
}

void VNPortrait::set_active(bool state) {
    set_z_index(state ? 1 : 0);
}

void VNPortrait::set_emot(const Variant& value) {
    if (StateAnimator* states = expression()) states->set_current(value.to_int());
}

void VNPortrait::set_col(const Variant& value) {
    // Stays empty for a value that is neither a colour nor text, so a wrong type ends in the same
    // message as unreadable text and the tint is left alone.
    std::optional<Color> color;
    if (value.is_color()) {
        color = value.as_color();
    } else if (value.is_string()) {
        color = Color::from_hex(value.as_string());
    }
    if (!color) {
        print_line("Portrait %s: %s is not a colour (RRGGBB or AARRGGBB); its colour stays",
                   get_name(), value);
        return;
    }
    CanvasItem* item = picture();
    if (!item) {
        print_line("Portrait %s has no picture to colour", get_name());
        return;
    }
    // The colour goes on the picture because the portrait's own modulate carries the fades:
    // sharing one property, each enter() would end in plain white and lose the colour.
    change(*item, "modulate", *color);
}

void VNPortrait::set_pos(const Variant& value) {
    const double pos = value.to_real();
    // For an adapted width of 1920, -0.5 gives x = -480. Unlike in VNEffect::set_pos(), 0 is a
    // real target here and moves the portrait back to the origin.
    change(*this, "position", pos == 0.0 ? Vec2() : StageSpace::position_of(pos));
}

void VNPortrait::set_size(const Variant& value) {
    const double size = value.to_real();
    change(*this, "scale", Vec2(size, size));
}

void VNPortrait::set_effect(const Variant&) {}

void VNPortrait::set_anim(const Variant& value) {
    if (AnimationPlayer* player = animation()) player->play(value.to_string());
}

// Tweened from the present value while displayed; set at once otherwise.
void VNPortrait::change(Object& target, const std::string& property, const Variant& to) {
    Tween& tween = ActorTweener::of(*this);
    if (displayed_) {
        // A scale caught at 1.5 on its way from 1 to 2 starts its next ramp at 1.5, so a change
        // that interrupts another does not jump.
        ActorTweener::ramp(tween, target, property, target.get(property), to, kChangeSeconds);
    } else {
        ActorTweener::set(tween, target, property, to);
    }
}

CanvasItem* VNPortrait::picture() const {
    // The cast gives null for a missing child and for one of another type alike, so a "Portrait"
    // that is no canvas item also falls through to the first child.
    if (auto* named = dynamic_cast<CanvasItem*>(get_node_or_null("Portrait"))) return named;
    return get_child_count() > 0 ? dynamic_cast<CanvasItem*>(get_child(0)) : nullptr;
}

StateAnimator* VNPortrait::expression() const {
    return dynamic_cast<StateAnimator*>(get_node_or_null("Expression"));
}

AnimationPlayer* VNPortrait::animation() const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null("Anim"));
}

}  // namespace vn
