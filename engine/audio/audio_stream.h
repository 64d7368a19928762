#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream_playback.h"
#include "engine/core/resource.h"

namespace vn {

// A sound held as the bytes of an Ogg Vorbis file, decoded only while it plays, so a long
// piece of music costs its compressed size. Any number of playbacks can share one stream.
class AudioStream : public Resource {
    VN_CLASS(AudioStream, Resource)

public:
    AudioStream() = default;
    // Null, with a line naming the file and what is wrong, when the bytes are not a playable
    // Ogg Vorbis stream.
    static Ref<AudioStream> load_from_bytes(std::vector<uint8_t> bytes, const std::string& path);

    double get_length() const;  // exact, in seconds
    int get_channels() const { return info_.channels; }
    int get_source_rate() const { return info_.rate; }
    // Whether playback goes on from the start after the end (off unless set). A playback
    // reads it when it starts.
    bool has_loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    // A playback at the mixer's rate, at the start; null for a stream that holds no data.
    std::unique_ptr<AudioStreamPlayback> instantiate_playback(int mix_rate) const;

private:
    OggVorbisDecoder::Bytes bytes_;
    OggVorbisDecoder::Info info_;
    bool loop_ = false;
};

}  // namespace vn
