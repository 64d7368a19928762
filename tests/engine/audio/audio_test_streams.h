#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace vn::test {

// A sine wave encoded as Ogg Vorbis and loaded as the engine loads a file.
Ref<AudioStream> sine_stream(int rate, int channels, int64_t frames, float amplitude = 0.5f);

// Every frame a playback gives until it ends (at most max_frames), interleaved stereo.
std::vector<float> play_to_end(AudioStreamPlayback& playback, size_t max_frames);

// The largest absolute sample.
float peak(const std::vector<float>& samples);

}  // namespace vn::test
