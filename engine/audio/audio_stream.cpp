/*
 * Checks compressed sound data once at loading, then opens a fresh decoder on the same shared
 * bytes for each playback. Playbacks therefore advance independently, while length and channel
 * count come from the details saved at loading.
 */
#include "engine/audio/audio_stream.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {

VN_CLASS_TABLE(AudioStream) {
    c.method("get_length", &AudioStream::get_length);
    c.method("get_channels", &AudioStream::get_channels);
    c.property("loop", &AudioStream::has_loop, &AudioStream::set_loop);
}

Ref<AudioStream> AudioStream::load_from_bytes(std::vector<uint8_t> bytes, const std::string& path) {
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    std::string error;
    // This decoder only proves that the data opens and supplies its info; it is dropped on return.
    const std::unique_ptr<OggVorbisDecoder> decoder = OggVorbisDecoder::open(shared, &error);
    if (!decoder) {
        print_line("Cannot load audio stream %s: %s", path, error);
        return {};
    }
    Ref<AudioStream> stream = make_ref<AudioStream>();
    stream->bytes_ = std::move(shared);
    stream->info_ = decoder->info();
    stream->set_path(path);
    return stream;
}

double AudioStream::get_length() const {
    // Guards the division when no valid rate is known; otherwise 96000 frames at 48000 per second
    // give 2.0.
    if (info_.rate <= 0) return 0.0;
    return static_cast<double>(info_.frames) / static_cast<double>(info_.rate);
}

std::unique_ptr<AudioStreamPlayback> AudioStream::instantiate_playback(int mix_rate) const {
    if (!bytes_) return nullptr;
    std::string error;
    std::unique_ptr<OggVorbisDecoder> decoder = OggVorbisDecoder::open(bytes_, &error);
    if (!decoder) return nullptr;  // the same bytes opened when the stream was loaded
    return std::make_unique<AudioStreamPlayback>(std::move(decoder), mix_rate, loop_);
}

}  // namespace vn
