#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/core/variant.h"
#include "engine/io/yaml_event_stream.h"

namespace vn {

// Where each value of a YAML text was written, by its path from the value that was read: the
// keys of maps and the indices of lists on the way down ({} is that value itself,
// {"nodes", "intro", "value"} a value inside it). Keys keep their type, so 0 and "0" are two
// paths. A YamlValueReader fills one when it is given one; tools read it to point a writer at
// a place in the file. Values inside an alias have no places of their own.
class YamlSourceMap {
public:
    struct Place {
        YamlMark key;    // where the value's map key is written; for a list item, the item
        YamlMark value;  // where the value itself begins
    };

    void add(std::span<const Variant> path, const Place& place);
    // Null when nothing was read at that path.
    const Place* find(std::span<const Variant> path) const;
    const Place* find(std::initializer_list<Variant> path) const {
        return find(std::span<const Variant>(path.begin(), path.size()));
    }

private:
    static std::string key_of(std::span<const Variant> path);

    std::unordered_map<std::string, Place> places_;
};

}  // namespace vn
