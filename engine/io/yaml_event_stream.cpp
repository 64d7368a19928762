/*
 * Wraps the libyaml parser as a pull stream of plain C++ events. The constructor reads the first
 * event, so there is something to look at from the start, and each advance() copies the next
 * libyaml event into the single current_ and then frees it. Syntax errors and errors that readers
 * report through fail() share error_, and once it is set the stream stays stopped.
 */
#include "engine/io/yaml_event_stream.h"

#include <yaml.h>

#include "engine/core/format.h"

namespace vn {

namespace {

YamlEvent::Kind kind_of(yaml_event_type_t type) {
    switch (type) {
        case YAML_STREAM_START_EVENT:
            return YamlEvent::Kind::StreamStart;
        case YAML_STREAM_END_EVENT:
            return YamlEvent::Kind::StreamEnd;
        case YAML_DOCUMENT_START_EVENT:
            return YamlEvent::Kind::DocumentStart;
        case YAML_DOCUMENT_END_EVENT:
            return YamlEvent::Kind::DocumentEnd;
        case YAML_SEQUENCE_START_EVENT:
            return YamlEvent::Kind::SequenceStart;
        case YAML_SEQUENCE_END_EVENT:
            return YamlEvent::Kind::SequenceEnd;
        case YAML_MAPPING_START_EVENT:
            return YamlEvent::Kind::MappingStart;
        case YAML_MAPPING_END_EVENT:
            return YamlEvent::Kind::MappingEnd;
        case YAML_SCALAR_EVENT:
            return YamlEvent::Kind::Scalar;
        case YAML_ALIAS_EVENT:
            return YamlEvent::Kind::Alias;
        case YAML_NO_EVENT:
            break;
    }
    return YamlEvent::Kind::None;
}

// libyaml gives a null pointer for an absent anchor or tag. Clearing matters because current_ is
// reused and would otherwise keep the text of the event before.
void assign(std::string& target, const yaml_char_t* text) {
    if (text) {
        target.assign(reinterpret_cast<const char*>(text));
    } else {
        target.clear();
    }
}

YamlMark mark_of(const yaml_mark_t& mark) {
    return {static_cast<int>(mark.line) + 1, static_cast<int>(mark.column) + 1};
}

}  // namespace

// Lives on the heap behind a pointer, which keeps yaml.h out of the header and the parser at a
// fixed address; libyaml stores a pointer to the parser inside itself when its input is set.
struct YamlEventStream::Parser {
    yaml_parser_t parser;
    Parser() { yaml_parser_initialize(&parser); }
    ~Parser() { yaml_parser_delete(&parser); }
};

YamlEventStream::YamlEventStream(std::string source, std::span<const uint8_t> bytes)
    : source_(std::move(source)), bytes_(bytes), parser_(std::make_unique<Parser>()) {
    // Static because the parser keeps the pointer after the constructor returns.
    static const uint8_t kNothing = 0;  // libyaml wants a buffer even for an empty text
    yaml_parser_set_input_string(&parser_->parser, bytes.empty() ? &kNothing : bytes.data(),
                                 bytes.size());
    advance();
}

// Defined here because unique_ptr needs the complete Parser to delete it.
YamlEventStream::~YamlEventStream() = default;

bool YamlEventStream::advance() {
    // Needed because libyaml, called again after an error, reports success with an empty event.
    if (failed()) return false;
    yaml_event_t event;
    if (!yaml_parser_parse(&parser_->parser, &event)) {
        const yaml_parser_t& p = parser_->parser;
        std::string message = p.problem ? p.problem : "syntax error";
        if (p.context) message += std::string(" ") + p.context;
        const size_t at = p.problem_mark.index;
        if (at < bytes_.size() && bytes_[at] == '\t') {
            message += " (a tab: YAML indents with spaces)";
        }
        // Only the kind is reset, so the other fields still describe the previous event and mean
        // nothing after a failure.
        current_.kind = YamlEvent::Kind::None;
        fail(mark_of(p.problem_mark), message);
        return false;
    }

    current_.kind = kind_of(event.type);
    current_.mark = mark_of(event.start_mark);
    current_.plain = false;
    switch (event.type) {
        case YAML_SCALAR_EVENT:
            assign(current_.anchor, event.data.scalar.anchor);
            assign(current_.tag, event.data.scalar.tag);
            // The length is passed because a quoted scalar can contain a zero byte, at which
            // assign() above would stop.
            current_.value.assign(reinterpret_cast<const char*>(event.data.scalar.value),
                                  event.data.scalar.length);
            // Lets a reader tell 12 from "12", whose value is the same text.
            current_.plain = event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
            break;
        case YAML_SEQUENCE_START_EVENT:
            assign(current_.anchor, event.data.sequence_start.anchor);
            assign(current_.tag, event.data.sequence_start.tag);
            current_.value.clear();
            break;
        case YAML_MAPPING_START_EVENT:
            assign(current_.anchor, event.data.mapping_start.anchor);
            assign(current_.tag, event.data.mapping_start.tag);
            current_.value.clear();
            break;
        case YAML_ALIAS_EVENT:
            assign(current_.anchor, event.data.alias.anchor);
            current_.tag.clear();
            current_.value.clear();
            break;
        default:
            current_.anchor.clear();
            current_.tag.clear();
            current_.value.clear();
            break;
    }
    yaml_event_delete(&event);
    return true;
}

// Keeps the first error, as later ones are often only its consequences. The text has the form
// "source:3:5: message" and is never empty, which failed() relies on.
void YamlEventStream::fail(const YamlMark& mark, std::string_view message) {
    if (failed()) return;
    error_ = format("%s:%s:%s: %s", source_, mark.line, mark.column, std::string(message));
}

}  // namespace vn
