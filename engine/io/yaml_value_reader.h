#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/yaml_event_stream.h"

namespace vn {

class ResourceLoader;
class YamlSourceMap;

// Builds Variants straight from YAML events. Plain scalars follow the YAML 1.2 core schema
// (null and ~, true/false, integers with sign, octal 0o and hex 0x, reals with .5, 1e3,
// .inf and .nan; anything else is text); quoted and block scalars are always text; map keys
// keep their type. Tags: !vec2 [x, y], !color "#rrggbb" or "#aarrggbb" (alpha first),
// !res "path" (the resource, loaded through the loader), and the standard !!str, !!int,
// !!float, !!bool, !!null, !!seq and !!map.
//
// Errors name the source, line and column: a duplicate key, a list or map used as a key,
// an unknown tag, a value that does not fit its tag, nesting deeper than kMaxDepth, and
// aliases that would expand the data far beyond its written size. Anchors stay known
// across reads, so one reader serves a whole document.
class YamlValueReader {
public:
    static constexpr int kMaxDepth = 100;

    // Without a loader, !res is an error.
    YamlValueReader(YamlEventStream& stream, ResourceLoader* loader);

    // Reads the node at the stream's current event with everything inside it and moves the
    // stream past it. Nothing after an error, which the stream then holds.
    std::optional<Variant> read();
    // Reads a whole text that holds one document, from the start of the stream to its end.
    std::optional<Variant> read_document();

    // From now on, the place of every value read is noted in sources (null: no more), by its
    // path from the value that read() was called for.
    void set_source_map(YamlSourceMap* sources) { sources_ = sources; }

private:
    struct Anchored {
        Variant value;
        size_t nodes = 0;  // values inside it, itself included
        int depth = 0;     // levels of lists and maps inside it
    };
    struct Built {
        Variant value;
        size_t nodes = 1;
        int depth = 0;
    };

    std::optional<Built> read_node(int depth);
    std::optional<Built> read_scalar();
    // Past a list's or map's start event, within the depth limit.
    bool enter_collection(const YamlMark& mark, int depth);
    std::optional<Built> read_sequence(int depth);
    std::optional<Built> read_mapping(int depth);
    std::optional<Built> read_alias(int depth);
    std::optional<Variant> apply_sequence_tag(const std::string& tag, const YamlMark& mark,
                                              Array items);
    bool fail(const YamlMark& mark, const std::string& message);
    void note_place(const YamlMark& key, const YamlMark& value);

    YamlEventStream& stream_;
    ResourceLoader* loader_;
    YamlSourceMap* sources_ = nullptr;
    std::vector<Variant> path_;  // of the value being read, while sources_ is set
    std::unordered_map<std::string, Anchored> anchors_;
    size_t parsed_nodes_ = 0;
    size_t expanded_nodes_ = 0;
};

}  // namespace vn
