#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/resource.h"

namespace vn {

class ResourceLoader;

// Reads one kind of resource file. Modules that bring a file format (pictures, fonts, audio
// streams) implement this and register it with the ResourceLoader at start-up, so that io
// does not depend on them.
class ResourceFormatLoader {
public:
    virtual ~ResourceFormatLoader() = default;

    // Whether this loader reads files with this extension (lower case, without the dot).
    virtual bool handles_extension(const std::string& extension) const = 0;

    // Builds the resource from the whole file. path is the normalised resource path
    // ("res://Images/bg.png"); the loader sets it on the result afterwards. On failure,
    // print one line naming path and what is wrong, and give null. loader serves files that
    // refer to other resources.
    virtual Ref<Resource> load(const std::string& path, std::vector<uint8_t> bytes,
                               ResourceLoader& loader) = 0;
};

}  // namespace vn
