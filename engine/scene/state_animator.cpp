/*
 * Maps a state number to an animation name and plays it on an AnimationPlayer. set_current and
 * on_ready both check the index with has_input and then go through play_current, which looks the
 * player up afresh each time. Problems print a line and leave the animation as it was.
 */
#include "engine/scene/state_animator.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {

VN_CLASS_TABLE(StateAnimator) {
    c.property("animation_player", &StateAnimator::get_animation_player,
               &StateAnimator::set_animation_player);
    c.property("inputs", &StateAnimator::get_inputs, &StateAnimator::set_inputs);
    c.property("current", &StateAnimator::get_current, &StateAnimator::set_current);
    c.method("set_current", &StateAnimator::set_current);
    c.method("get_current", &StateAnimator::get_current);
    c.method("get_input_count", &StateAnimator::get_input_count);
}

void StateAnimator::set_animation_player(const Variant& player_or_path) {
    // Both sources are cleared first, so at most one of id and path is set; nil simply leaves the
    // animator without a player.
    player_ = 0;
    player_path_.clear();
    if (player_or_path.is_string()) {
        player_path_ = player_or_path.as_string();
    } else if (auto* player = player_or_path.to_object<AnimationPlayer>()) {
        player_ = player->get_instance_id();
    } else if (!player_or_path.is_nil()) {
        print_line("StateAnimator %s: %s is not an AnimationPlayer", get_name(),
                   player_or_path.to_string());
    }
}

AnimationPlayer* StateAnimator::get_animation_player() const {
    if (auto* player = dynamic_cast<AnimationPlayer*>(ObjectDB::get(player_))) return player;
    if (player_path_.empty()) return nullptr;
    return dynamic_cast<AnimationPlayer*>(get_node_or_null(player_path_));
}

void StateAnimator::set_current(int64_t index) {
    // The inputs may not be set yet at this point, so the range check is left to on_ready.
    if (!is_ready()) {
        current_ = index;
        return;
    }
    if (index == current_ || !has_input(index)) return;
    current_ = index;
    play_current();
}

void StateAnimator::on_ready() {
    // Testing for empty inputs first keeps an animator without states from printing a line.
    if (!inputs_.empty() && has_input(current_)) play_current();
}

bool StateAnimator::has_input(int64_t index) const {
    if (index >= 0 && index < get_input_count()) return true;
    print_line("StateAnimator %s has no input %s (it has %s)", get_name(), index,
               get_input_count());
    return false;
}

// Indexes inputs_ unchecked: callers must have passed current_ through has_input.
void StateAnimator::play_current() {
    AnimationPlayer* player = get_animation_player();
    if (!player) {
        print_line("StateAnimator %s finds no AnimationPlayer at '%s'", get_name(), player_path_);
        return;
    }
    player->stop(true);
    player->play(inputs_[static_cast<size_t>(current_)].to_string());
}

}  // namespace vn
