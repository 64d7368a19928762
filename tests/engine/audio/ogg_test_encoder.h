#pragma once

#include <cstdint>
#include <vector>

namespace vn::test {

// Interleaved float samples of a sine wave.
std::vector<float> sine_wave(int channels, int rate, int64_t frames, double frequency = 440.0,
                             float amplitude = 0.5f);

// The samples encoded as an Ogg Vorbis file in memory (libvorbisenc, VBR quality 0.4).
std::vector<uint8_t> encode_ogg(const std::vector<float>& samples, int channels, int rate);

}  // namespace vn::test
