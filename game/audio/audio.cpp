/*
 * Plays music on two players that swap roles for crossfades, and sound effects on a third. Slot 0
 * of bgm_players_ is the current player and slot 1 the previous one; change_bgm swaps them and
 * queues volume ramps and a delayed stop on the shared tween. Those ramps come back through the
 * two volume setters, which look up their slot at every call. on_ready must run first, as it fills
 * the music list, the settings and the child references that the other methods use.
 */
#include "game/audio/audio.h"

#include "engine/audio/decibels.h"
#include "engine/audio/sound_library.h"
#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "game/persistence/vn_data.h"
#include "game/story/func.h"
#include "game/story/record_scanner.h"

namespace vn {

VN_CLASS_TABLE(Audio) {
    c.property("BGMData", &Audio::get_bgm_data, nullptr);
    c.property("BGMPlayers", &Audio::get_bgm_players, nullptr);
    c.property("crossfade_time", &Audio::crossfade_time_);
    c.property("min_vol", &Audio::min_vol_);
    c.property("max_vol", &Audio::max_vol_);
    c.property("sfx_priority", &Audio::get_sfx_priority, nullptr);
    c.method("change_bgm", &Audio::change_bgm, {false});
    c.method("stop_bgm", &Audio::stop_bgm, {false});
    c.method("pause_bgm", &Audio::pause_bgm);
    c.method("resume_bgm", &Audio::resume_bgm);
    c.method("play_sfx", &Audio::play_sfx, {0});
    c.method("set_volume", &Audio::set_volume);
    c.method("play_current", &Audio::play_current);
    // The tween reaches these two setters by name and refuses a ramp whose method it cannot find,
    // so the fades in change_bgm depend on these entries.
    c.method("set_current_player_volume", &Audio::set_current_player_volume);
    c.method("set_previous_player_volume", &Audio::set_previous_player_volume);
}

namespace {

// Looks the object up at each use instead of keeping a pointer. An object of another type gives
// null, so callers test the result.
template <class T>
T* alive(ObjectId id) {
    return dynamic_cast<T*>(ObjectDB::get(id));
}

ObjectId id_of(const Object* object) {
    return object ? object->get_instance_id() : 0;
}

}  // namespace

Audio* Audio::of(const Node& any) {
    const SceneTree* tree = any.get_tree();
    auto* found =
        tree ? dynamic_cast<Audio*>(tree->get_root()->get_node_or_null("Audio")) : nullptr;
    if (!found) print_line("The Audio singleton is not in the scene tree");
    return found;
}

// A missing child is reported here once, at startup. A child of the wrong type is not reported:
// the casts in on_ready turn it into null.
Node* Audio::required_child(const char* name) const {
    Node* node = get_node_or_null(name);
    if (!node) print_line("Audio has no child %s; what needs it is skipped", name);
    return node;
}

void Audio::on_ready() {
    bgm_data_ = RecordScanner::scan_filtered("Data/BGM/");
    crossfade_time_ =
        Func::get_setting("vn/settings/sound/crossfade_time", Variant::Type::Real).to_real();
    min_vol_ = Func::get_setting("vn/settings/sound/min_scale", Variant::Type::Real).to_real();
    max_vol_ = Func::get_setting("vn/settings/sound/max_scale", Variant::Type::Real).to_real();

    // The order sets the starting roles: BGM is current and BGM2 is previous.
    bgm_players_ = Array{Variant(dynamic_cast<AudioStreamPlayer*>(required_child("BGM"))),
                         Variant(dynamic_cast<AudioStreamPlayer*>(required_child("BGM2")))};
    sfx_ = id_of(dynamic_cast<AudioStreamPlayer*>(required_child("SFX")));
    sfx_res_ = id_of(dynamic_cast<SoundLibrary*>(required_child("SFXRes")));
    audio_tween_ = id_of(dynamic_cast<Tween*>(required_child("AudioTween")));
}

AudioStreamPlayer* Audio::current_player() const {
    return bgm_players_.get(0).to_object<AudioStreamPlayer>();
}

AudioStreamPlayer* Audio::previous_player() const {
    return bgm_players_.get(1).to_object<AudioStreamPlayer>();
}

// An entry that is no DictionaryData record and a record without a stream both end in the same
// message and a null result.
Ref<AudioStream> Audio::track_stream(int64_t index) const {
    const auto* record = bgm_data_.get(index).to_object<DictionaryData>();
    Ref<AudioStream> stream =
        record ? Ref<AudioStream>::from_variant(record->data().get("stream")) : nullptr;
    if (!stream) print_line("Music track %s has no audio stream", index);
    return stream;
}

void Audio::change_bgm(int64_t index, bool instant) {
    if (index < 0) {
        stop_bgm(instant);
        return;
    }
    if (index >= static_cast<int64_t>(bgm_data_.size())) {
        print_line("There is no music track %s: the music list holds %s", index, bgm_data_.size());
        return;
    }
    const auto* record = bgm_data_[static_cast<size_t>(index)].to_object<DictionaryData>();
    print_line("Changing BGM to %s", record ? record->data().get("title") : Variant());
    // Done before the players are looked up, so the track is unlocked even when nothing can play
    // it.
    if (VNData* data = VNData::of(*this)) data->unlock_bgm(index);

    AudioStreamPlayer* current = current_player();
    Tween* fades = alive<Tween>(audio_tween_);
    if (!current || !fades) return;
    // Every fade under way is abandoned where it stands, its pending stop included.
    fades->stop_all();

    if (instant) {
        // Straight to the new track at full volume: nothing fades on, so nothing may be left
        // sounding or waiting to stop it.
        if (AudioStreamPlayer* previous = previous_player()) previous->stop();
        current->set_volume_db(0.0);
        play_current(index);
        return;
    }

    // With the slots at BGM, BGM2 and BGM playing, they become BGM2, BGM: the ramp on the previous
    // player now drives BGM, and the new track goes to BGM2. If a third track is asked for in
    // mid-fade, the player still fading out is taken over for it.
    if (current->is_playing()) {
        // The one playing becomes the previous player and fades out from full volume.
        bgm_players_ = Array{bgm_players_.get(1), bgm_players_.get(0)};
        fades->interpolate_method(this, "set_previous_player_volume", 1.0, 0.0, crossfade_time_,
                                  Tween::Transition::Linear, Tween::Ease::In);
        // Bound to the player itself, not to its slot, so it must be queued before current is
        // reassigned below.
        fades->interpolate_callback(current, crossfade_time_, "stop");
        current = current_player();
        if (!current) return;
    }
    // Lowered before playing, since the ramp sets its first value only at the tween's next step.
    set_current_player_volume(0.0);
    play_current(index);
    fades->interpolate_method(this, "set_current_player_volume", 0.0, 1.0, crossfade_time_,
                              Tween::Transition::Linear, Tween::Ease::In);
    fades->start();
}

void Audio::stop_bgm(bool instant) {
    print_line("Stopping BGM");
    AudioStreamPlayer* current = current_player();
    if (!current) return;
    if (instant) {
        current->stop();
        return;
    }
    Tween* fades = alive<Tween>(audio_tween_);
    if (!fades) return;
    // Added after any fade-in still running on this player, so this ramp is what is heard.
    fades->interpolate_property(current, "volume_db", 0.0, -60.0, crossfade_time_,
                                Tween::Transition::Linear, Tween::Ease::In);
    // Its delay equals the ramp's duration, so both finish in the same step. Being added second,
    // the stop comes after the ramp has set -60 dB.
    fades->interpolate_callback(current, crossfade_time_, "stop");
    fades->start();
}

void Audio::pause_bgm() {
    if (AudioStreamPlayer* current = current_player()) current->set_stream_paused(true);
}

void Audio::resume_bgm() {
    if (AudioStreamPlayer* current = current_player()) current->set_stream_paused(false);
}

void Audio::play_current(int64_t index) {
    AudioStreamPlayer* current = current_player();
    if (!current) return;
    current->set_stream(track_stream(index));
    current->play();
}

void Audio::set_current_player_volume(double value) {
    if (AudioStreamPlayer* current = current_player()) current->set_volume_db(linear_to_db(value));
}

void Audio::set_previous_player_volume(double value) {
    if (AudioStreamPlayer* previous = previous_player()) {
        previous->set_volume_db(linear_to_db(value));
    }
}

void Audio::play_sfx(const std::string& name, int64_t priority) {
    const SoundLibrary* library = alive<SoundLibrary>(sfx_res_);
    AudioStreamPlayer* player = alive<AudioStreamPlayer>(sfx_);
    if (!library || !player) return;
    Ref<AudioStream> effect = library->get_sound(name);
    if (!effect) return;
    // A single player serves all effects. While one of priority 5 sounds, a request of 3 is
    // dropped and another 5 replaces it. Once it has ended, its priority no longer counts.
    if (player->is_playing() && sfx_priority_ > priority) return;
    sfx_priority_ = priority;
    player->set_stream(std::move(effect));
    player->play();
}

void Audio::set_volume(const std::string& bus, double value) {
    // Guards the division below, and the negated form refuses NaN as well.
    if (!(max_vol_ > 0.0)) {
        print_line("Volume of %s left as it is: vn/settings/sound/max_scale is %s, not above 0",
                   bus, max_vol_);
        return;
    }
    // Below the bottom of the scale is silence, like the bottom itself.
    double scaled = (value - min_vol_) / max_vol_;
    // With min_vol_ 10 and max_vol_ 50, a value of 35 gives 0.5, while 5 gives -0.1 and becomes 0.
    // NaN also fails the comparison and ends as silence.
    if (!(scaled > 0.0)) scaled = 0.0;
    print_line("%s scaled volume is %s", bus, scaled);
    Func::set_audio_volume(bus, scaled);
}

}  // namespace vn
