#pragma once

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_stream.h"
#include "engine/scene/node.h"

namespace vn {

class AudioServer;

// Plays one stream at a time on a bus of the audio server. A stream that reaches its end
// emits "finished" from the tree's processing, on the main thread; one stopped by stop(), by
// a new stream or by leaving the tree does not. A paused player still counts as playing and
// holds its position.
class AudioStreamPlayer : public Node {
    VN_CLASS(AudioStreamPlayer, Node)

public:
    AudioStreamPlayer() = default;
    ~AudioStreamPlayer() override;

    const Ref<AudioStream>& get_stream() const { return stream_; }
    void set_stream(Ref<AudioStream> stream);  // stops what plays
    const std::string& get_bus() const { return bus_; }
    void set_bus(std::string bus);  // a bus that does not exist plays on Master
    double get_volume_db() const { return volume_db_; }
    void set_volume_db(double db);
    bool get_stream_paused() const { return stream_paused_; }
    void set_stream_paused(bool paused);

    void play(double from_position = 0.0);  // from the start, or from a time in seconds
    void stop();
    bool is_playing() const { return voice_ != 0; }
    void set_playing(bool playing);
    double get_playback_position() const;  // seconds; 0 when not playing
    double get_stream_length() const;      // seconds; 0 without a stream

    void on_exit_tree() override { stop(); }
    void on_process(double delta) override;

private:
    AudioServer* server() const;  // the server the voice plays on, while it is alive
    int bus_index(const AudioServer& server) const;
    void release_voice();

    Ref<AudioStream> stream_;
    std::string bus_ = "Master";
    double volume_db_ = 0.0;
    bool stream_paused_ = false;
    ObjectId server_id_ = 0;
    AudioMixer::VoiceId voice_ = 0;
};

}  // namespace vn
