#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vn {

// A place in a YAML text, counted from 1.
struct YamlMark {
    int line = 0;
    int column = 0;
};

// One parsing event: the start or end of the stream, a document, a list or a map; a scalar;
// or an alias of an anchored node.
struct YamlEvent {
    enum class Kind : uint8_t {
        None,
        StreamStart,
        StreamEnd,
        DocumentStart,
        DocumentEnd,
        SequenceStart,
        SequenceEnd,
        MappingStart,
        MappingEnd,
        Scalar,
        Alias,
    };

    Kind kind = Kind::None;
    std::string anchor;  // the anchor that a node defines, or the one that an alias names
    std::string tag;     // "!vec2", "tag:yaml.org,2002:str"; empty when the node has none
    std::string value;   // the text of a scalar
    bool plain = false;  // a scalar written without quotes or block markers
    YamlMark mark;
};

// The events of a YAML text one at a time, with the current one open for a look before it
// is taken. A syntax error ends the stream; error() then names the source, line and column.
class YamlEventStream {
public:
    // source names the text in messages ("res://Data/BG/room.yaml"); bytes must outlive the
    // stream.
    YamlEventStream(std::string source, std::span<const uint8_t> bytes);
    YamlEventStream(const YamlEventStream&) = delete;
    YamlEventStream& operator=(const YamlEventStream&) = delete;
    ~YamlEventStream();

    const YamlEvent& current() const { return current_; }
    bool is(YamlEvent::Kind kind) const { return current_.kind == kind; }
    // Moves to the next event; false (with failed()) on a syntax error.
    bool advance();

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Records an error found by a reader of the events, unless one is recorded already.
    void fail(const YamlMark& mark, std::string_view message);
    const std::string& source() const { return source_; }

private:
    struct Parser;

    std::string source_;
    std::span<const uint8_t> bytes_;
    std::unique_ptr<Parser> parser_;
    YamlEvent current_;
    std::string error_;
};

}  // namespace vn
