/*
 * Connects the resource loader to AudioStream for Ogg files.
 */
#include "engine/audio/audio_stream_format_loader.h"

#include "engine/audio/audio_stream.h"

namespace vn {

// The match is exact: "OGG" or ".ogg" with its dot is not accepted.
bool AudioStreamFormatLoader::handles_extension(const std::string& extension) const {
    return extension == "ogg";
}

Ref<Resource> AudioStreamFormatLoader::load(const std::string& path, std::vector<uint8_t> bytes,
                                            ResourceLoader&) {
    return AudioStream::load_from_bytes(std::move(bytes), path);
}

}  // namespace vn
