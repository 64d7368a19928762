/*
 * Sets the camera's zoom when it becomes ready, and runs a shake and a flash as ramps on its first
 * Tween child. A shake has the tween call random_offset() with a rising tick, and reset_offset()
 * to end it; both are called by name, so they must stay in the class table. A flash tints the
 * first node of the VNRender group, not the camera. Without a Tween child neither effect starts.
 */
#include "game/stage/camera2d_aspect_covered.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "game/stage/stage_space.h"
#include "game/story/func.h"

namespace vn {

VN_CLASS_TABLE(Camera2DAspectCovered) {
    c.method("cover_aspect", &Camera2DAspectCovered::cover_aspect);
    c.method("shake", &Camera2DAspectCovered::shake);
    c.method("flash", &Camera2DAspectCovered::flash);
    c.method("random_offset", &Camera2DAspectCovered::random_offset);
    c.method("reset_offset", &Camera2DAspectCovered::reset_offset);
}

namespace {

// Width over height: 1600 by 900 gives 1.7778. A height of zero gives 0 instead of a division by
// zero.
double aspect_of(Vec2 size) {
    return size.y != 0.0 ? size.x / size.y : 0.0;
}

}  // namespace

void Camera2DAspectCovered::on_ready() {
    Camera2D::on_ready();
    cover_aspect();
}

void Camera2DAspectCovered::cover_aspect() {
    const Vec2 design = Func::get_reference_size();
    const Vec2 screen = StageSpace::screen_size();
    print_line("Reference size %s, aspect %.4f", design, aspect_of(design));
    print_line("Screen size %s, aspect %.4f", screen, aspect_of(screen));
    set_zoom(Vec2(1.0, 1.0));
    print_line("Camera zoom %s", get_zoom());
}

void Camera2DAspectCovered::shake() {
    Tween* tween = tweener();
    if (!tween) return;
    // A new shake replaces one still running.
    tween->remove(this, "random_offset");
    // The pending reset has to go too; left in place, it would zero the offsets partway through
    // the new shake.
    tween->remove(this, "reset_offset");
    tween->interpolate_method(this, "random_offset", 0.0, 1.0, kShakeSeconds);
    tween->interpolate_callback(this, kShakeResetSeconds, "reset_offset");
    tween->start();
}

void Camera2DAspectCovered::random_offset(double tick) {
    // The tick sets the upper limit, so the shake grows towards its end. At tick 1 with a random
    // factor of 0.5, power is 0.25 and each offset falls between -0.25 and 0.25.
    const double power = 0.5 * tick * random_.randf();
    set_h_offset(random_.randf_range(-power, power));
    set_v_offset(random_.randf_range(-power, power));
}

void Camera2DAspectCovered::reset_offset() {
    set_h_offset(0.0);
    set_v_offset(0.0);
}

void Camera2DAspectCovered::flash(const Variant& param) {
    // Only the first element of a list counts, as a colour or as a hex string. A bare colour
    // outside a list leaves color empty and ends in the printed line.
    const Variant first = param.is_array() ? param.as_array().get(0) : Variant();
    std::optional<Color> color;
    if (first.is_color()) color = first.as_color();
    if (first.is_string()) color = Color::from_hex(first.as_string());
    if (!color) {
        print_line("Camera %s: the flash %s does not start with a colour", get_name(), param);
        return;
    }
    Tween* tween = tweener();
    Node* render = is_inside_tree() ? get_tree()->get_first_node_in_group("VNRender") : nullptr;
    if (!tween || !render) return;
    using T = Tween::Transition;
    using E = Tween::Ease;
    // A new flash replaces one still running.
    tween->remove(render, "self_modulate");
    tween->interpolate_property(render, "self_modulate", Color::white(), *color, kFlashInSeconds,
                                T::Elastic, E::InOut);
    // The last argument delays the way back until the way in has ended; it leaves the node at
    // white, the neutral tint.
    tween->interpolate_property(render, "self_modulate", *color, Color::white(), kFlashOutSeconds,
                                T::Elastic, E::In, kFlashInSeconds);
    tween->start();
}

// Gives null when there is no Tween child, unlike ActorTweener::of(), which adds one.
Tween* Camera2DAspectCovered::tweener() const {
    for (Node* child : get_children()) {
        if (auto* tween = dynamic_cast<Tween*>(child)) return tween;
    }
    return nullptr;
}

}  // namespace vn
