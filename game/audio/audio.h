#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_stream_player.h"
#include "engine/scene/node.h"

namespace vn {

// The global singleton "Audio": background music with cross-fades between its two players,
// sound effects by name with a priority, and bus volumes on the settings scale. Its scene
// gives it the children BGM and BGM2 (the music players), SFX (the effect player), SFXRes
// (the sound library) and AudioTween (the tweener of every music fade). Every change of track
// unlocks that track in VNData. The music list, read when the node becomes ready, is the
// music records of Data/BGM/ in listing order; a record's place is its track number.
class Audio : public Node {
    VN_CLASS(Audio, Node)

public:
    // The singleton under the root of any's tree; null, with a printed line, when it is missing.
    static Audio* of(const Node& any);

    void on_ready() override;

    // Music. A negative index stops the music. A change cross-fades from whatever plays, each
    // player at full volume at the start of its fade; the instant form switches at full volume.
    void change_bgm(int64_t index, bool instant = false);
    void stop_bgm(bool instant = false);
    void pause_bgm();
    void resume_bgm();
    // Plays the named effect unless one of a higher priority is playing.
    void play_sfx(const std::string& name, int64_t priority = 0);
    // Sets a bus from a value on the settings scale: linear (value - min_vol) / max_vol.
    void set_volume(const std::string& bus, double value);

    // Driven by the fades.
    void play_current(int64_t index);
    void set_current_player_volume(double value);
    void set_previous_player_volume(double value);

    const Array& get_bgm_data() const { return bgm_data_; }
    Array get_bgm_players() const { return bgm_players_.duplicate(); }
    AudioStreamPlayer* current_player() const;
    AudioStreamPlayer* previous_player() const;
    int64_t get_sfx_priority() const { return sfx_priority_; }

private:
    Node* required_child(const char* name) const;
    Ref<AudioStream> track_stream(int64_t index) const;

    Array bgm_data_;
    Array bgm_players_;  // [current, previous]
    ObjectId sfx_ = 0;
    ObjectId sfx_res_ = 0;
    ObjectId audio_tween_ = 0;
    double crossfade_time_ = 0.0;
    double min_vol_ = 0.0;
    double max_vol_ = 0.0;
    int64_t sfx_priority_ = 0;  // of the effect started last
};

}  // namespace vn
