#pragma once

#include "engine/io/resource_format_loader.h"

namespace vn {

// Reads Ogg Vorbis files (*.ogg) as audio streams. The stream keeps the file's bytes and
// decodes them only while it plays.
class AudioStreamFormatLoader : public ResourceFormatLoader {
public:
    bool handles_extension(const std::string& extension) const override;
    Ref<Resource> load(const std::string& path, std::vector<uint8_t> bytes,
                       ResourceLoader& loader) override;
};

}  // namespace vn
