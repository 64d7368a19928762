// Feeds arbitrary bytes to the Ogg Vorbis stream loader and plays what loads: it must refuse,
// or play finite samples for no longer than the stream's length, never crash or hang.
//
// Seeds (fuzz/corpus/audio_stream_fuzzer/), made with sox and oggenc:
//   sox -n -r 8000 -c 1 -b 16 -e signed mono.wav synth 0.05 sine 440
//   sox -n -r 22050 -c 2 -b 16 -e signed stereo.wav synth 0.05 sine 440 sine 660
//   oggenc -Q -q 0 -o mono_8k.ogg mono.wav && oggenc -Q -q 0 -o stereo_22k.ogg stereo.wav
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/print.h"

// libvorbisfile 1.3.7 leaks its list of serial numbers when it refuses some damaged files;
// that leak is the library's own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kMixRate = 48000;
    constexpr size_t kMaxFrames = 4 * kMixRate;
    const vn::PrintCapture quiet([](std::string_view) {});
    const vn::Ref<vn::AudioStream> stream =
        vn::AudioStream::load_from_bytes(std::vector<uint8_t>(data, data + size), "fuzz.ogg");
    if (!stream) return 0;

    auto playback = stream->instantiate_playback(kMixRate);
    if (!playback) __builtin_trap();  // it opened once, so it opens again
    std::vector<float> block(2 * 1024);
    size_t frames = 0;
    while (frames < kMaxFrames && !playback->is_ended()) {
        const size_t got = playback->mix(block.data(), 1024);
        for (size_t i = 0; i < 2 * got; ++i) {
            if (!std::isfinite(block[i])) __builtin_trap();
        }
        frames += got;
    }
    // Never more than the stream's length at the mix rate, rounded up.
    if (static_cast<double>(frames) > std::ceil(stream->get_length() * kMixRate) + 1.0) {
        __builtin_trap();
    }
    return 0;
}
