#include "engine/io/yaml_source_map.h"

namespace vn {

void YamlSourceMap::add(std::span<const Variant> path, const Place& place) {
    places_[key_of(path)] = place;
}

const YamlSourceMap::Place* YamlSourceMap::find(std::span<const Variant> path) const {
    const auto it = places_.find(key_of(path));
    return it == places_.end() ? nullptr : &it->second;
}

// Each step is its type, the length of its text and the text, so that steps of different
// types, or texts that hold what looks like another step, never read as the same path.
std::string YamlSourceMap::key_of(std::span<const Variant> path) {
    std::string key;
    for (const Variant& step : path) {
        const std::string text = step.to_string();
        key += static_cast<char>('a' + static_cast<int>(step.type()));
        key += std::to_string(text.size());
        key += ':';
        key += text;
    }
    return key;
}

}  // namespace vn
