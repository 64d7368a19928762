#pragma once

#include "engine/io/resource_format_loader.h"

namespace vn {

// Reads TrueType and OpenType files as fonts of 16 pixels without an outline; whoever uses
// one sets its size, or takes a duplicate to keep the shared one as it is. Register it with
// the resource loader at start-up.
class FontFormatLoader : public ResourceFormatLoader {
public:
    static constexpr int kDefaultSize = 16;

    bool handles_extension(const std::string& extension) const override;
    Ref<Resource> load(const std::string& path, std::vector<uint8_t> bytes,
                       ResourceLoader& loader) override;
};

}  // namespace vn
