#pragma once

#include <string>

#include "engine/core/error.h"
#include "engine/image/image.h"

namespace vn {

class Viewport;

// Pictures of what the game shows: the root viewport read back at the design size, upright.
class Screenshot {
public:
    // Null, with a printed line, when the picture cannot be read back.
    static Ref<Image> take(Viewport& root);
    // Takes one and writes it as a PNG file at path (of the operating system), making missing
    // folders; prints where it went, or what failed.
    static Error save(Viewport& root, const std::string& path);
};

}  // namespace vn
