/*
 * Turns the bytes of a YAML resource file into a resource by pulling events from one
 * YamlEventStream. load() goes through read(), which sets up the stream and hands it to
 * read_document(); that checks the frame of the text, takes the type key and its name straight
 * from the events, and then passes the same stream to read_record() or a SceneParser. Errors are
 * kept in the stream while the helpers just return null, so read() asks the stream at the end and
 * copies its message out.
 */
#include "engine/io/yaml_format_loader.h"

#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/packed_scene.h"
#include "engine/io/scene_parser.h"
#include "engine/io/yaml_event_stream.h"
#include "engine/io/yaml_value_reader.h"

namespace vn {

namespace {

using Kind = YamlEvent::Kind;

// Steps past an event of the given kind. The check for an earlier error comes first, so a later
// mismatch can't report over it.
bool expect(YamlEventStream& stream, Kind kind, const char* message) {
    if (stream.failed()) return false;
    if (!stream.is(kind)) {
        stream.fail(stream.current().mark, message);
        return false;
    }
    return stream.advance();
}

// The keys of a record after its type, up to the end of its map.
Ref<Resource> read_record(YamlEventStream& stream, YamlValueReader& values,
                          YamlSourceMap* sources) {
    Ref<DictionaryData> record = make_ref<DictionaryData>();
    // The keys are read one by one here, not as one map by the value reader, so duplicates have to
    // be caught by hand. A record without data is accepted.
    bool has_data = false;
    while (!stream.failed() && !stream.is(Kind::MappingEnd)) {
        // Taken before the key is read, because read() moves the stream past it and the errors
        // below should point at the key.
        const YamlMark mark = stream.current().mark;
        const std::optional<Variant> key = values.read();
        if (!key) return {};
        if (*key != Variant("data")) {
            stream.fail(mark,
                        "a record has only the keys type and data, not '" + key->to_string() + "'");
            return {};
        }
        if (has_data) {
            stream.fail(mark, "duplicate key 'data'");
            return {};
        }
        has_data = true;
        const YamlMark value_mark = stream.current().mark;
        // Every read() notes its value under the empty path when a map is set. Setting it for this
        // one call keeps the places of the record's own keys from landing where that of data
        // belongs.
        values.set_source_map(sources);
        std::optional<Variant> data = values.read();
        values.set_source_map(nullptr);
        if (!data) return {};
        if (!data->is_dictionary()) {
            stream.fail(value_mark, "data must be a map");
            return {};
        }
        record->set_data(data->as_dictionary());
    }
    if (!expect(stream, Kind::MappingEnd, "the record does not end here")) return {};
    return record;
}

Ref<Resource> read_document(YamlEventStream& stream, ResourceLoader& loader,
                            YamlSourceMap* sources) {
    if (!expect(stream, Kind::StreamStart, "not a YAML text")) return {};
    if (stream.is(Kind::StreamEnd)) {
        stream.fail(stream.current().mark, "the file is empty");
        return {};
    }
    if (!expect(stream, Kind::DocumentStart, "a document must start here")) return {};
    if (!expect(stream, Kind::MappingStart, "a resource file is a map that starts with type:")) {
        return {};
    }
    const YamlEvent& key = stream.current();
    // A tag is refused, but the quoting isn't looked at, so a quoted "type" passes too.
    if (key.kind != Kind::Scalar || !key.tag.empty() || key.value != "type") {
        stream.fail(key.mark, "the first key of a resource file must be type");
        return {};
    }
    if (!stream.advance()) return {};
    const YamlEvent& type = stream.current();
    // The mark and the name are copied before the stream moves on, since both are needed
    // afterwards to choose the reader and to report an unknown type.
    const YamlMark type_mark = type.mark;
    if (type.kind != Kind::Scalar || !type.tag.empty()) {
        stream.fail(type_mark, "type must name a resource class");
        return {};
    }
    const std::string type_name = type.value;
    if (!stream.advance()) return {};

    YamlValueReader values(stream, &loader);
    Ref<Resource> resource;
    if (type_name == "DictionaryData") {
        resource = read_record(stream, values, sources);
    } else if (type_name == "PackedScene") {
        resource = SceneParser(stream, values, loader).read();
    } else {
        stream.fail(type_mark, "unknown resource type '" + type_name +
                                   "' (a file holds a DictionaryData or a PackedScene)");
        return {};
    }
    if (!resource) return {};
    if (!expect(stream, Kind::DocumentEnd, "the document does not end here")) return {};
    // Reaching the end of the document isn't enough: a second document after it makes the whole
    // file an error.
    if (!stream.is(Kind::StreamEnd)) {
        stream.fail(stream.current().mark, "a resource file holds one document only");
        return {};
    }
    return resource;
}

}  // namespace

bool YamlFormatLoader::handles_extension(const std::string& extension) const {
    return extension == "yaml" || extension == "scene";
}

Ref<Resource> YamlFormatLoader::load(const std::string& path, std::vector<uint8_t> bytes,
                                     ResourceLoader& loader) {
    std::string error;
    Ref<Resource> resource = read(path, bytes, loader, &error);
    if (!resource && !error.empty()) print_line(error);
    return resource;
}

Ref<Resource> YamlFormatLoader::read(const std::string& path, std::span<const uint8_t> bytes,
                                     ResourceLoader& loader, std::string* error,
                                     YamlSourceMap* sources) {
    YamlEventStream stream(path, bytes);
    Ref<Resource> resource = read_document(stream, loader, sources);
    // The stream decides, not the pointer: even a resource that came back is dropped if the stream
    // has failed.
    if (stream.failed()) {
        if (error) *error = stream.error();
        return {};
    }
    return resource;
}

}  // namespace vn
