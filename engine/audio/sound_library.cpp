/*
 * Keeps streams in a map ordered by name and shows them to scenes as one dictionary. set_sounds()
 * stores through add_sound(), which refuses null streams, so a null from get_sound() can only mean
 * that the name is unknown.
 */
#include "engine/audio/sound_library.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {

VN_CLASS_TABLE(SoundLibrary) {
    c.property("sounds", &SoundLibrary::get_sounds, &SoundLibrary::set_sounds);
    c.method("add_sound", &SoundLibrary::add_sound);
    c.method("has_sound", &SoundLibrary::has_sound);
    c.method("get_sound", &SoundLibrary::get_sound);
}

void SoundLibrary::add_sound(const std::string& name, Ref<AudioStream> stream) {
    if (!stream) {
        print_line("Sound library %s: \"%s\" is not an audio stream; skipped", get_name(), name);
        return;
    }
    // A name already in the library gets the new stream in place of the old one.
    sounds_[name] = std::move(stream);
}

bool SoundLibrary::has_sound(std::string_view name) const {
    // The map's transparent comparator finds a string_view without building a string.
    return sounds_.find(name) != sounds_.end();
}

Ref<AudioStream> SoundLibrary::get_sound(std::string_view name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? Ref<AudioStream>() : it->second;
}

std::vector<std::string> SoundLibrary::get_sound_names() const {
    std::vector<std::string> names;
    names.reserve(sounds_.size());
    for (const auto& [name, stream] : sounds_) names.push_back(name);
    return names;
}

Dictionary SoundLibrary::get_sounds() const {
    // Built afresh on each call, so changing the result does not change the library.
    Dictionary sounds;
    for (const auto& [name, stream] : sounds_) sounds.set(name, stream);
    return sounds;
}

void SoundLibrary::set_sounds(const Dictionary& sounds) {
    sounds_.clear();
    for (const auto& [key, value] : sounds) {
        if (!key.is_string()) {
            print_line("Sound library %s: the name %s is not text; skipped", get_name(),
                       key.to_string());
            continue;
        }
        // A value that is not an audio stream becomes null here, and add_sound() reports and skips
        // it.
        add_sound(key.as_string(), Ref<AudioStream>::from_variant(value));
    }
}

}  // namespace vn
