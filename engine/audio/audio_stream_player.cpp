/*
 * Turns play and stop requests into one voice in the audio server's mixer, and remembers only that
 * voice's id and the server's object id. play() builds a playback, hands it to the mixer and turns
 * processing on; on_process() then polls the voice's state and, once it has ended, stops and emits
 * the signal. The bus, volume and pause setters store their value first and then pass it to a live
 * voice, so a value set while nothing plays takes effect at the next play().
 */
#include "engine/audio/audio_stream_player.h"

#include "engine/audio/audio_server.h"
#include "engine/audio/decibels.h"
#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {

VN_CLASS_TABLE(AudioStreamPlayer) {
    c.property("stream", &AudioStreamPlayer::get_stream, &AudioStreamPlayer::set_stream);
    c.property("bus", &AudioStreamPlayer::get_bus, &AudioStreamPlayer::set_bus);
    c.property("volume_db", &AudioStreamPlayer::get_volume_db, &AudioStreamPlayer::set_volume_db);
    c.property("stream_paused", &AudioStreamPlayer::get_stream_paused,
               &AudioStreamPlayer::set_stream_paused);
    c.property("playing", &AudioStreamPlayer::is_playing, &AudioStreamPlayer::set_playing);
    c.method("set_stream", &AudioStreamPlayer::set_stream);
    c.method("set_volume_db", &AudioStreamPlayer::set_volume_db);
    c.method("set_stream_paused", &AudioStreamPlayer::set_stream_paused);
    c.method("play", &AudioStreamPlayer::play, {0.0});
    c.method("stop", &AudioStreamPlayer::stop);
    c.method("is_playing", &AudioStreamPlayer::is_playing);
    c.method("get_playback_position", &AudioStreamPlayer::get_playback_position);
    c.method("get_stream_length", &AudioStreamPlayer::get_stream_length);
    c.signal("finished");
}

AudioStreamPlayer::~AudioStreamPlayer() {
    release_voice();
}

void AudioStreamPlayer::set_stream(Ref<AudioStream> stream) {
    stop();
    stream_ = std::move(stream);
}

void AudioStreamPlayer::set_bus(std::string bus) {
    bus_ = std::move(bus);
    if (AudioServer* audio = server()) audio->get_mixer().set_voice_bus(voice_, bus_index(*audio));
}

void AudioStreamPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (AudioServer* audio = server()) {
        audio->get_mixer().set_voice_gain(voice_, static_cast<float>(db_to_linear(db)));
    }
}

void AudioStreamPlayer::set_stream_paused(bool paused) {
    stream_paused_ = paused;
    if (AudioServer* audio = server()) audio->get_mixer().set_voice_paused(voice_, paused);
}

void AudioStreamPlayer::play(double from_position) {
    // Stops before anything can fail, so a play() that returns early leaves the player silent
    // instead of still playing the old sound.
    stop();
    if (!stream_) return;
    AudioServer* audio = AudioServer::get_singleton();
    if (!audio || !is_inside_tree()) {
        print_line("%s cannot play %s: %s", get_name(), stream_->get_path(),
                   audio ? "it is not in the scene tree" : "there is no audio server");
        return;
    }
    std::unique_ptr<AudioStreamPlayback> playback =
        stream_->instantiate_playback(audio->get_mix_rate());
    if (!playback) return;
    // Seeks while this method still owns the playback; add_voice() takes it over. A negative
    // position, or one that is not a number, starts at the beginning.
    if (from_position > 0.0) playback->seek(from_position);
    voice_ =
        audio->get_mixer().add_voice(std::move(playback), bus_index(*audio),
                                     static_cast<float>(db_to_linear(volume_db_)), stream_paused_);
    // Kept as an id so that server() can tell later whether the server still exists.
    server_id_ = audio->get_instance_id();
    set_process(true);
}

void AudioStreamPlayer::stop() {
    release_voice();
    set_process(false);
}

void AudioStreamPlayer::set_playing(bool playing) {
    // A player that already plays, even paused, is left alone and does not start over.
    if (playing && !is_playing()) play();
    if (!playing) stop();
}

double AudioStreamPlayer::get_playback_position() const {
    AudioServer* audio = server();
    if (!audio) return 0.0;
    const auto state = audio->get_mixer().get_voice_state(voice_);
    return state ? state->position : 0.0;
}

double AudioStreamPlayer::get_stream_length() const {
    return stream_ ? stream_->get_length() : 0.0;
}

void AudioStreamPlayer::on_process(double) {
    AudioServer* audio = server();
    const auto state = audio ? audio->get_mixer().get_voice_state(voice_) : std::nullopt;
    if (!state) {  // the server has gone, and the voice with it
        stop();
        return;
    }
    if (!state->ended) return;
    if (state->failed) {
        print_line("Audio stream %s is damaged at %s s; playback stopped", stream_->get_path(),
                   state->position);
    }
    // Comes before the signal so that a handler calling play() keeps its new voice; in the other
    // order this would remove it at once.
    stop();
    emit_signal("finished");  // last: a handler may free this node
}

AudioServer* AudioStreamPlayer::server() const {
    if (voice_ == 0) return nullptr;
    return dynamic_cast<AudioServer*>(ObjectDB::get(server_id_));
}

int AudioStreamPlayer::bus_index(const AudioServer& audio) const {
    // bus_ keeps the missing name, so a bus added later is found by the next play() or set_bus().
    const int index = audio.get_bus_index(bus_);
    if (index >= 0) return index;
    print_line("Audio bus \"%s\" does not exist; %s plays on Master", bus_, get_name());
    return 0;
}

void AudioStreamPlayer::release_voice() {
    // server() gives null once voice_ is 0, so the id is cleared only after the removal. A second
    // call does nothing.
    if (AudioServer* audio = server()) audio->get_mixer().remove_voice(voice_);
    voice_ = 0;
}

}  // namespace vn
