// The cost of the audio thread's work: decoding, resampling and mixing the voices that play.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_stream.h"
#include "tests/engine/audio/ogg_test_encoder.h"

namespace vn {
namespace {

constexpr int kMixRate = 48000;
constexpr size_t kBlockFrames = 1024;  // what the device asks for at a time

// Mixes one second of audio, block by block, with eight looping stereo voices (music,
// voice, effects) recorded at the rate given.
void MixOneSecondWithEightVoices(benchmark::State& state) {
    const int source_rate = static_cast<int>(state.range(0));
    const std::vector<float> music = test::sine_wave(2, source_rate, 2 * source_rate);
    const Ref<AudioStream> stream = AudioStream::load_from_bytes(
        test::encode_ogg(music, 2, source_rate), "res://Audio/bench.ogg");
    stream->set_loop(true);

    AudioMixer mixer(kMixRate);
    mixer.set_bus_gains({1.0f, 0.8f, 0.6f, 0.7f});
    for (int voice = 0; voice < 8; ++voice) {
        mixer.add_voice(stream->instantiate_playback(kMixRate), voice % 4, 0.2f, false);
    }
    std::vector<float> block(2 * kBlockFrames);
    for (auto _ : state) {
        for (size_t done = 0; done < kMixRate; done += kBlockFrames) {
            mixer.mix(block.data(), std::min(kBlockFrames, kMixRate - done));
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MixOneSecondWithEightVoices)->Arg(48000)->Arg(44100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn
