/*
 * Makes test streams and measures playback for the audio tests. A sine wave goes through the Ogg
 * encoder and the engine's own loader, and a playback is drained into one vector whose loudest
 * sample can then be checked.
 */
#include "tests/engine/audio/audio_test_streams.h"

#include <algorithm>
#include <cmath>

#include "tests/engine/audio/ogg_test_encoder.h"

namespace vn::test {

Ref<AudioStream> sine_stream(int rate, int channels, int64_t frames, float amplitude) {
    const std::vector<float> samples = sine_wave(channels, rate, frames, 440.0, amplitude);
    // The path holds only the rate, so streams of the same rate share it whatever their length or
    // channels.
    const std::string path = "res://Audio/sine_" + std::to_string(rate) + ".ogg";
    return AudioStream::load_from_bytes(encode_ogg(samples, channels, rate), path);
}

std::vector<float> play_to_end(AudioStreamPlayback& playback, size_t max_frames) {
    std::vector<float> samples(2 * max_frames);
    size_t total = 0;
    while (total < max_frames && !playback.is_ended()) {
        const size_t block = std::min<size_t>(777, max_frames - total);  // an uneven block size
        // Advances by the count that mix returns, not by the block size, so a short block leaves
        // no gap in the samples.
        total += playback.mix(samples.data() + 2 * total, block);
    }
    samples.resize(2 * total);
    return samples;
}

float peak(const std::vector<float>& samples) {
    float result = 0.0f;
    for (float sample : samples) result = std::max(result, std::abs(sample));
    return result;
}

}  // namespace vn::test
