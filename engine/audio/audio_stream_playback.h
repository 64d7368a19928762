#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/ogg_vorbis_decoder.h"

namespace vn {

// One playing instance of an audio stream: decodes it and converts it to the mixer's rate by
// linear interpolation between neighbouring frames, with an exact integer clock, so a stream
// of N frames at rate r gives N * mix_rate / r frames (rounded up) whatever the block sizes.
// A looping stream goes on from its first frame after its last. Used by one thread at a time.
class AudioStreamPlayback {
public:
    AudioStreamPlayback(std::unique_ptr<OggVorbisDecoder> decoder, int mix_rate, bool loop);

    // Writes up to frames stereo frames; fewer only once the stream has ended.
    size_t mix(float* stereo, size_t frames);
    // Starts again at a time in seconds (clamped to the stream).
    void seek(double seconds);

    bool is_ended() const { return ended_; }
    bool has_failed() const { return failed_; }  // ended early at damaged data
    double get_position() const;                 // seconds into the stream

private:
    bool fetch(float frame[2]);  // the next source frame; false at the end
    bool refill();
    void restart_at(int64_t frame);

    std::unique_ptr<OggVorbisDecoder> decoder_;
    const int64_t source_rate_;
    const int64_t mix_rate_;
    const bool loop_;

    std::vector<float> block_;  // decoded source frames, stereo
    long block_frames_ = 0;
    long block_next_ = 0;
    int64_t read_index_ = 0;  // source index of the frame that fetch() gives next

    float current_[2] = {0, 0};  // the frames between which the output lies
    float next_[2] = {0, 0};
    int64_t current_index_ = 0;
    bool next_is_end_ = false;
    int64_t phase_ = 0;  // position between current and next, in 1/mix_rate of a frame
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace vn
