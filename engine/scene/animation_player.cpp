/*
 * Plays keyframe animations on nodes below the player's parent. A start picks the animation,
 * places the playhead and turns processing on; each processed step then scales its time, moves the
 * playhead, applies the value tracks and calls the method keys it passed. Targets are kept as
 * object ids in lists that run parallel to the tracks, filled at the first application after a
 * start. Starting, stopping and seeking raise a shared counter, and a running step compares it
 * after calling out, to give up once a handler has changed the playback.
 */
#include "engine/scene/animation_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {

VN_CLASS_TABLE(AnimationPlayer) {
    c.property("animations", &AnimationPlayer::get_animations, &AnimationPlayer::set_animations);
    c.property("autoplay", &AnimationPlayer::get_autoplay, &AnimationPlayer::set_autoplay);
    c.property("playback_speed", &AnimationPlayer::get_playback_speed,
               &AnimationPlayer::set_playback_speed);
    c.property("current_animation", &AnimationPlayer::get_current_animation,
               &AnimationPlayer::set_current_animation);
    c.property("assigned_animation", &AnimationPlayer::get_assigned_animation, nullptr);
    c.property("position", &AnimationPlayer::get_position, nullptr);
    c.method("add_animation", &AnimationPlayer::add_animation);
    c.method("has_animation", &AnimationPlayer::has_animation);
    c.method("get_animation", &AnimationPlayer::get_animation);
    c.method("play", &AnimationPlayer::play);
    c.method("play_backwards", &AnimationPlayer::play_backwards);
    c.method("stop", &AnimationPlayer::stop, {true});
    c.method("seek", &AnimationPlayer::seek, {false});
    c.method("is_playing", &AnimationPlayer::is_playing);
    c.signal("animation_started", {"name"});
    c.signal("animation_finished", {"name"});
}

namespace {
// Absorbs rounding in summed steps: ten steps of 0.1 add up to 0.9999999999999999, which must
// still count as the end of a length of 1.0.
constexpr double kTimeEpsilon = 1e-9;
}

// The running animation is held by current_, so it plays on after its library entry is gone.
// Playing its name again then finds a different object and starts from the beginning.
void AnimationPlayer::set_animations(const Dictionary& library) {
    library_.clear();
    for (const auto& [key, value] : library) {
        const std::string name = key.to_string();
        std::vector<std::string> problems;
        Ref<Animation> animation;
        if (value.is_dictionary()) {
            animation = Animation::from_dictionary(value.as_dictionary(), problems);
        } else {
            problems.push_back("is not a map");
        }
        // Problems are printed even when an animation came back, since a malformed track is
        // dropped without rejecting the rest.
        for (const std::string& problem : problems) {
            print_line("AnimationPlayer %s: animation '%s' %s", label(), name, problem);
        }
        if (animation) {
            library_[name] = animation;
        } else {
            print_line("AnimationPlayer %s: animation '%s' left out", label(), name);
        }
    }
}

Dictionary AnimationPlayer::get_animations() const {
    Dictionary library;
    // No null check is needed, because both ways into the library refuse a null animation.
    for (const auto& [name, animation] : library_) library.set(name, animation->to_dictionary());
    return library;
}

void AnimationPlayer::add_animation(const std::string& name, Ref<Animation> animation) {
    if (!animation) {
        print_line("AnimationPlayer %s: no animation given for '%s'", label(), name);
        return;
    }
    library_[name] = std::move(animation);
}

bool AnimationPlayer::has_animation(std::string_view name) const {
    return library_.contains(name);
}

Ref<Animation> AnimationPlayer::get_animation(std::string_view name) const {
    const auto it = library_.find(name);
    if (it != library_.end()) return it->second;
    print_line("AnimationPlayer %s has no animation '%s'", label(), std::string(name));
    return nullptr;
}

void AnimationPlayer::play(const std::string& name) {
    start(name, false);
}

void AnimationPlayer::play_backwards(const std::string& name) {
    start(name, true);
}

void AnimationPlayer::start(const std::string& name, bool backwards) {
    const Ref<Animation> animation = get_animation(name);
    if (!animation) return;
    // The object is compared as well as the name, so an entry replaced under the same name does
    // not resume at the old position.
    const bool same = name == assigned_ && animation == current_;
    if (same && playing_ && backwards_ == backwards) return;
    const double length = animation->get_length();
    const double beginning = backwards ? length : 0.0;
    const double end = backwards ? 0.0 : length;
    // With length 2, a playhead stopped at 0.5 resumes there in either direction. At 2 it goes
    // back to 0 for playing forwards, but stays for playing backwards, where 2 is the beginning.
    if (!same || std::abs(position_ - end) <= kTimeEpsilon) position_ = beginning;
    // A playback resumed midway leaves this false, so a key under the playhead that was called
    // before the stop is not called again.
    call_start_keys_ = std::abs(position_ - beginning) <= kTimeEpsilon;
    // Turning round an animation that is already playing is not announced as a new start.
    const bool announce = !same || !playing_;
    current_ = animation;
    assigned_ = name;
    backwards_ = backwards;
    playing_ = true;
    targets_resolved_ = false;
    ++playback_;
    set_process(true);
    // Emitted last, so a handler that stops or replaces the playback works on complete state and
    // nothing here overwrites its changes.
    if (announce) emit_signal("animation_started", name);
}

// current_ and assigned_ stay set, so the animation can still be resumed or sought in. When called
// from a handler during a step, the raised counter drops that step's remaining keys and its
// finished signal.
void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    ++playback_;
    set_process(false);
    if (reset) position_ = 0.0;
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!current_) {
        print_line("AnimationPlayer %s: nothing to seek in, no animation was played", label());
        return;
    }
    position_ = std::clamp(seconds, 0.0, current_->get_length());
    call_start_keys_ = false;
    // A seek made by a method key ends the step in progress. Even on the final step the animation
    // then keeps playing from the new place.
    ++playback_;
    if (update) apply_values(playback_);
}

void AnimationPlayer::set_current_animation(const std::string& name) {
    if (name.empty()) {
        stop(false);
    } else {
        play(name);
    }
}

void AnimationPlayer::set_playback_speed(double speed) {
    // advance expects a step that is not negative, as direction comes from backwards_ alone. With
    // this argument order NaN becomes 0 too.
    speed_ = std::max(0.0, speed);
}

void AnimationPlayer::on_ready() {
    // When a whole branch enters the tree, children are readied before their parent, so
    // animation_started can be emitted before the animated parent is ready.
    if (!autoplay_.empty()) play(autoplay_);
}

void AnimationPlayer::on_process(double delta) {
    // Processing can also be switched on from outside, and without this check advance would run
    // with no animation assigned.
    if (playing_) advance(delta * speed_);
}

void AnimationPlayer::advance(double delta) {
    const Ref<Animation> animation = current_;  // kept alive through the calls below
    const double length = animation->get_length();
    // A loop of length 0 is treated as a plain animation, since wrapping by 0 would never end.
    const bool loop = animation->has_loop() && length > 0.0;
    // Calls are gathered first and made after the playhead has settled. They point at keys inside
    // the animation, which the local reference keeps alive.
    std::vector<Animation::Call> calls;
    const auto pass = [&](double from, double to, bool include_from) {
        const std::vector<Animation::Call> passed =
            animation->calls_between(from, to, include_from);
        calls.insert(calls.end(), passed.begin(), passed.end());
    };

    // Move the playhead, wrapping a loop round as often as the step covers it. Every key is
    // passed once per round: the one at the end and the one at the start both.
    double from = position_;
    bool include_from = std::exchange(call_start_keys_, false);
    bool finished = false;
    double to = backwards_ ? from - delta : from + delta;
    if (!backwards_) {
        // With length 1, a step of 1.3 from 0.9 aims at 2.2 and passes 0.9 to 1, 0 to 1, then 0 to
        // 0.2. Landing on the end wraps to 0 at once, and the last pass below picks up the keys at
        // 0.
        for (; loop && to >= length - kTimeEpsilon; to = std::max(0.0, to - length)) {
            pass(from, length, include_from);
            from = 0.0;
            include_from = true;
        }
        if (to >= length - kTimeEpsilon) {
            to = length;
            finished = true;
        }
    } else {
        // The mirror image: with length 1, a step of 0.3 from 0.1 aims at -0.2, passes 0.1 to 0
        // and goes on from 1 down to 0.8.
        for (; loop && to <= kTimeEpsilon; to = std::min(length, to + length)) {
            pass(from, 0.0, include_from);
            from = length;
            include_from = true;
        }
        if (to <= kTimeEpsilon) {
            to = 0.0;
            finished = true;
        }
    }
    pass(from, to, include_from);
    // Stored before any handler runs, so handlers read the new position and a seek of theirs is
    // not overwritten.
    position_ = to;

    // Handlers may stop, replace or free this player: after each call it is looked at again,
    // and only while it is alive.
    const ObjectId self = get_instance_id();
    const uint64_t playback = playback_;
    // Copied because a finished handler may start another animation, which changes assigned_
    // during the emission.
    const std::string name = assigned_;
    if (!apply_values(playback)) return;
    for (const Animation::Call& call : calls) {
        if (Object* target = ObjectDB::get(method_targets_[call.track])) {
            target->call(call.key->method, std::span<const Variant>(call.key->args.values()));
        }
        if (!ObjectDB::is_alive(self) || playback_ != playback) return;
    }
    if (finished) {
        // Cleared before the signal; otherwise a handler replaying the same animation in the same
        // direction would be turned away by start as already playing.
        playing_ = false;
        set_process(false);
        emit_signal("animation_finished", name);
    }
}

// Adds one id per track, 0 where nothing usable was found, so that a track's index also finds its
// target. Running once per playback keeps the messages from repeating at each step.
void AnimationPlayer::resolve_targets() {
    targets_resolved_ = true;
    value_targets_.clear();
    method_targets_.clear();
    Node* root = get_parent();
    if (!root) print_line("AnimationPlayer %s has no parent to animate", label());
    const auto find = [&](const std::string& path) -> Node* {
        Node* node = root ? root->get_node_or_null(path) : nullptr;
        if (root && !node) {
            print_line("AnimationPlayer %s: animation '%s' finds no node at '%s'", label(),
                       assigned_, path);
        }
        return node;
    };
    for (const Animation::ValueTrack& track : current_->value_tracks()) {
        Node* node = find(track.node_path);
        if (node && !node->has_property(track.property)) {
            print_line("AnimationPlayer %s: animation '%s' animates '%s', which %s does not have",
                       label(), assigned_, track.property, track.node_path);
            node = nullptr;
        }
        value_targets_.push_back(node ? node->get_instance_id() : 0);
    }
    for (const Animation::MethodTrack& track : current_->method_tracks()) {
        Node* node = find(track.node_path);
        method_targets_.push_back(node ? node->get_instance_id() : 0);
    }
}

// Returns false when a property setter freed this player or changed its playback; the caller must
// then touch no member.
bool AnimationPlayer::apply_values(uint64_t playback) {
    if (!targets_resolved_) resolve_targets();
    const Ref<Animation> animation = current_;
    const ObjectId self = get_instance_id();
    const std::vector<Animation::ValueTrack>& tracks = animation->value_tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (Object* target = ObjectDB::get(value_targets_[i])) {
            target->set(tracks[i].property, tracks[i].value_at(position_));
            // The order matters: playback_ may be read only after the player is known to be alive.
            if (!ObjectDB::is_alive(self) || playback_ != playback) return false;
        }
    }
    return true;
}

std::string AnimationPlayer::label() const {
    return is_inside_tree() ? get_path() : get_name();
}

}  // namespace vn
