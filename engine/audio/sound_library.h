#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/scene/node.h"

namespace vn {

// Named sound effects, loaded once and looked up by name. A scene fills it through the
// property "sounds", a dictionary from effect name to audio stream.
class SoundLibrary : public Node {
    VN_CLASS(SoundLibrary, Node)

public:
    void add_sound(const std::string& name, Ref<AudioStream> stream);
    bool has_sound(std::string_view name) const;
    Ref<AudioStream> get_sound(std::string_view name) const;  // null when there is none
    std::vector<std::string> get_sound_names() const;         // sorted

    Dictionary get_sounds() const;
    // Replaces the library. Entries whose key is not text or whose value is not an audio stream are
    // skipped, each with a line naming it.
    void set_sounds(const Dictionary& sounds);

private:
    std::map<std::string, Ref<AudioStream>, std::less<>> sounds_;
};

}  // namespace vn
