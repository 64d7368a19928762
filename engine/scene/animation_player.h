#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/animation.h"
#include "engine/scene/node.h"

namespace vn {

// Plays named animations on the nodes below its parent, the root of every track path
// ("." is the parent itself). Playback advances while the player processes in the tree, by
// each step's time times the playback speed. Track nodes are looked up when a playback
// begins; a node freed meanwhile is skipped. Within a step the value tracks are applied at
// the new position first, then the method keys passed on the way are called in time order,
// then animation_finished follows when the end was reached (a looping animation has none).
// A playback started from its beginning also calls the keys at that beginning.
class AnimationPlayer : public Node {
    VN_CLASS(AnimationPlayer, Node)

public:
    // The library, as name -> dictionary form of Animation; setting it replaces the library
    // and prints one line for each problem of a malformed animation.
    void set_animations(const Dictionary& library);
    Dictionary get_animations() const;
    void add_animation(const std::string& name, Ref<Animation> animation);
    bool has_animation(std::string_view name) const;
    Ref<Animation> get_animation(std::string_view name) const;  // null (and a line) if absent

    // Plays forwards, or backwards from the end. Asking for the animation that is playing in
    // that direction changes nothing; the assigned one, stopped before its end, resumes where
    // it stands; anything else starts from the beginning. An unknown name prints a line.
    void play(const std::string& name);
    void play_backwards(const std::string& name);
    // Stops where it stands; with reset the playhead goes back to 0. Nothing is emitted.
    void stop(bool reset = true);
    // Moves the playhead without calling keys; with update the values there apply at once.
    void seek(double seconds, bool update = false);

    bool is_playing() const { return playing_; }
    std::string get_current_animation() const { return playing_ ? assigned_ : std::string(); }
    void set_current_animation(const std::string& name);  // plays it; "" stops
    const std::string& get_assigned_animation() const { return assigned_; }
    double get_position() const { return position_; }
    const std::string& get_autoplay() const { return autoplay_; }
    void set_autoplay(std::string name) { autoplay_ = std::move(name); }  // played when ready
    double get_playback_speed() const { return speed_; }
    void set_playback_speed(double speed);  // 0 holds the playhead; below 0 counts as 0

    void on_ready() override;
    void on_process(double delta) override;

private:
    void start(const std::string& name, bool backwards);
    void advance(double delta);
    void resolve_targets();
    bool apply_values(uint64_t playback);
    std::string label() const;

    std::map<std::string, Ref<Animation>, std::less<>> library_;
    Ref<Animation> current_;
    std::string assigned_;
    std::string autoplay_;
    double position_ = 0.0;
    double speed_ = 1.0;
    bool backwards_ = false;
    bool playing_ = false;
    bool call_start_keys_ = false;  // the keys at the playhead are still to be called
    bool targets_resolved_ = false;
    std::vector<ObjectId> value_targets_;
    std::vector<ObjectId> method_targets_;
    uint64_t playback_ = 0;  // counts the changes of playback, so a call can tell it was replaced
};

}  // namespace vn
