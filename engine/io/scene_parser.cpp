/*
 * Fills scene templates by recursive descent over a stream of YAML events. Each reader expects the
 * stream at the first event of its value and, on success, leaves it at the event after that value;
 * the loops in read_map() and read_list() depend on this to reach their end event. A false or
 * empty result means that reading must stop, and callers pass it straight up to read(), which then
 * returns null. Instanced scenes that do not load are the exception: they are printed and parsing
 * goes on.
 */
#include "engine/io/scene_parser.h"

#include <unordered_set>

#include "engine/core/object.h"
#include "engine/core/print.h"
#include "engine/io/packed_scene.h"
#include "engine/io/resource_loader.h"
#include "engine/io/yaml_value_reader.h"

namespace vn {

namespace {

using Kind = YamlEvent::Kind;

// Text is a scalar with no tag, the non-specific tag "!" or the standard string tag. An untagged
// 12 is therefore accepted as the text "12", while a scalar tagged !node is refused as a name or a
// key.
bool is_text_tag(const std::string& tag) {
    return tag.empty() || tag == "!" || tag == "tag:yaml.org,2002:str";
}

}  // namespace

// Returns false so that a reader can record the error and leave in one statement.
bool SceneParser::fail(const YamlMark& mark, const std::string& message) {
    stream_.fail(mark, message);
    return false;
}

Ref<PackedScene> SceneParser::read() {
    SceneNodeTemplate root;
    std::vector<SceneConnectionTemplate> connections;
    bool has_root = false;
    const YamlMark start = stream_.current().mark;
    // The file's own map is already open: read its keys up to its end.
    std::unordered_set<std::string> seen{"type"};
    // read_map() cannot be used here because it expects the start of a map, which has already been
    // passed. For the same reason seen begins with "type": a second type key is then reported as a
    // duplicate instead of an unknown key.
    while (!stream_.failed() && !stream_.is(Kind::MappingEnd)) {
        const YamlMark mark = stream_.current().mark;
        const std::optional<std::string> key = read_text("a key");
        if (!key) return {};
        if (!seen.insert(*key).second) {
            fail(mark, "duplicate key '" + *key + "'");
            return {};
        }
        if (*key == "root") {
            has_root = true;
            if (!read_node(root, 0)) return {};
        } else if (*key == "connections") {
            const bool ok = read_list("connections",
                                      [&] { return read_connection(connections.emplace_back()); });
            if (!ok) return {};
        } else {
            fail(mark, "a scene has the keys type, root and connections, not '" + *key + "'");
            return {};
        }
    }
    if (stream_.failed()) return {};
    if (!has_root) {
        fail(start, "the scene has no root");
        return {};
    }
    // Steps past the end of the file's map, as read_map() does for inner maps, before the
    // templates are moved into the scene.
    if (!stream_.advance()) return {};
    return make_ref<PackedScene>(std::move(root), std::move(connections));
}

// read_value is called with the stream at the value and must consume exactly that value, or the
// next turn would take a leftover event for a key. The mark it gets is the key's position, which
// suits errors about the key; readers that complain about the value take their own mark first.
bool SceneParser::read_map(const char* what, const KeyReader& read_value) {
    const YamlEvent& event = stream_.current();
    if (event.kind != Kind::MappingStart) {
        return fail(event.mark, std::string(what) + " must be a map");
    }
    if (!stream_.advance()) return false;
    std::unordered_set<std::string> seen;
    while (!stream_.is(Kind::MappingEnd)) {
        const YamlMark mark = stream_.current().mark;
        const std::optional<std::string> key = read_text("a key");
        if (!key) return false;
        if (!seen.insert(*key).second) return fail(mark, "duplicate key '" + *key + "'");
        if (!read_value(*key, mark)) return false;
    }
    return stream_.advance();
}

// The loop itself does not test for a failed stream, so read_item must either consume one item or
// return false; doing neither would loop forever.
bool SceneParser::read_list(const char* what, const std::function<bool()>& read_item) {
    const YamlEvent& event = stream_.current();
    if (event.kind != Kind::SequenceStart) {
        return fail(event.mark, std::string(what) + " must be a list");
    }
    if (!stream_.advance()) return false;
    while (!stream_.is(Kind::SequenceEnd)) {
        if (!read_item()) return false;
    }
    return stream_.advance();
}

std::optional<std::string> SceneParser::read_text(const char* what) {
    const YamlEvent& event = stream_.current();
    if (stream_.failed()) return std::nullopt;
    if (event.kind != Kind::Scalar || !is_text_tag(event.tag)) {
        fail(event.mark, std::string(what) + " must be text");
        return std::nullopt;
    }
    // The text is copied before advance() because event refers to the stream's current event.
    std::string text = event.value;
    if (!stream_.advance()) return std::nullopt;
    return text;
}

bool SceneParser::read_node(SceneNodeTemplate& node, int depth) {
    const YamlMark start = stream_.current().mark;
    node.line = start.line;
    // The root has depth 0, so depths 0 to 63 pass and a node at depth 64 is refused. Checking
    // before the map is read bounds the recursion through children.
    if (depth >= kMaxNodeDepth) {
        return fail(start,
                    "nodes are nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
    }
    const bool ok = read_map("a node", [&](const std::string& key, const YamlMark& mark) {
        // The three plain text keys share one path: the key picks the field to fill, and null
        // means that the key is handled further down.
        std::string* const text_field = key == "type"       ? &node.type
                                        : key == "instance" ? &node.instance_path
                                        : key == "name"     ? &node.name
                                                            : nullptr;
        if (text_field) {
            std::optional<std::string> text = read_text(key.c_str());
            if (text) *text_field = std::move(*text);
            return text.has_value();
        }
        if (key == "properties") return read_properties(node);
        if (key == "groups") {
            return read_list("groups", [&] {
                std::optional<std::string> group = read_text("a group");
                if (group) node.groups.push_back(std::move(*group));
                return group.has_value();
            });
        }
        if (key == "children") {
            // The new child is filled in place. Its reference stays valid during the call because
            // the recursion adds to the child's own list, and the next sibling is appended only
            // after it returns.
            return read_list("children",
                             [&] { return read_node(node.children.emplace_back(), depth + 1); });
        }
        if (key == "animations") {
            // Taken before values_.read() moves the stream on, so that a wrong type is reported
            // where the value starts and not after it.
            const YamlMark value_mark = stream_.current().mark;
            std::optional<Variant> animations = values_.read();
            if (!animations) return false;
            if (!animations->is_dictionary()) return fail(value_mark, "animations must be a map");
            // Stored as an ordinary property, so SceneInstancer sets it by name along with the
            // others, in file order.
            node.properties.push_back({"animations", std::move(*animations), mark.line});
            return true;
        }
        return fail(mark,
                    "a node has the keys type, instance, name, properties, groups, children "
                    "and animations, not '" +
                        key + "'");
    });
    if (!ok) return false;
    // The two tests are equal when both texts are empty or both are filled, and both cases are
    // errors. An explicit empty type counts as no type. This has to wait for the end of the map,
    // since the keys may come in any order.
    if (node.type.empty() == node.instance_path.empty()) {
        return fail(start, node.type.empty() ? "a node needs a type or an instance"
                                             : "a node has a type or an instance, not both");
    }
    // A failed load does not fail the parse: instance stays null, and the instancer puts a plain
    // Node there.
    if (!node.instance_path.empty()) load_instance(node);
    return true;
}

bool SceneParser::read_properties(SceneNodeTemplate& node) {
    return read_map("properties", [&](const std::string& key, const YamlMark& mark) {
        const YamlEvent& event = stream_.current();
        // A !node scalar holds a path and not a value, so it is caught before the value reader
        // sees it and kept in a separate list. SceneInstancer looks the path up once the tree is
        // complete.
        if (event.kind == Kind::Scalar && event.tag == "!node") {
            node.node_paths.push_back({key, event.value, mark.line});
            return stream_.advance();
        }
        std::optional<Variant> value = values_.read();
        if (!value) return false;
        node.properties.push_back({key, std::move(*value), mark.line});
        return true;
    });
}

void SceneParser::load_instance(SceneNodeTemplate& node) {
    const Ref<Resource> resource = loader_.load(node.instance_path);
    // The cast gives null both for a resource that did not load and for one of another type; the
    // message tells them apart by resource. The local reference holds the loaded object while the
    // second one is taken.
    node.instance = Ref<PackedScene>(dynamic_cast<PackedScene*>(resource.get()));
    if (node.instance) return;
    print_line("%s:%s: '%s' is %s; a plain Node stands in for it", stream_.source(), node.line,
               node.instance_path, resource ? "not a scene" : "not loaded");
}

bool SceneParser::read_connection(SceneConnectionTemplate& connection) {
    connection.line = stream_.current().mark.line;
    const YamlMark start = stream_.current().mark;
    int required_keys = 0;  // of signal, from, to and method; read_map refuses repeats
    const bool ok = read_map("a connection", [&](const std::string& key, const YamlMark& mark) {
        std::string* const text_field = key == "signal"   ? &connection.signal
                                        : key == "from"   ? &connection.from
                                        : key == "to"     ? &connection.to
                                        : key == "method" ? &connection.method
                                                          : nullptr;
        if (text_field) {
            std::optional<std::string> text = read_text(key.c_str());
            if (text) *text_field = std::move(*text);
            // Repeated keys are refused, so a count of 4 means that all four are present. A
            // connection with signal, from and to stops at 3 and is an error, but a key with an
            // empty text still counts.
            ++required_keys;
            return text.has_value();
        }
        if (key == "binds") {
            const YamlMark value_mark = stream_.current().mark;
            std::optional<Variant> binds = values_.read();
            if (!binds) return false;
            if (!binds->is_array()) return fail(value_mark, "binds must be a list");
            connection.binds = binds->as_array();
            return true;
        }
        if (key == "flags") {
            // Flags are combined bit by bit, so their order does not matter and repeating one
            // changes nothing.
            return read_list("flags", [&] {
                const YamlMark flag_mark = stream_.current().mark;
                const std::optional<std::string> flag = read_text("a flag");
                if (!flag) return false;
                if (*flag == "one_shot") {
                    connection.flags |= CONNECT_ONESHOT;
                } else if (*flag == "deferred") {
                    connection.flags |= CONNECT_DEFERRED;
                } else {
                    return fail(flag_mark, "unknown flag '" + *flag + "' (one_shot or deferred)");
                }
                return true;
            });
        }
        return fail(mark,
                    "a connection has the keys signal, from, to, method, binds and flags, "
                    "not '" +
                        key + "'");
    });
    if (!ok) return false;
    if (required_keys != 4) {
        return fail(start, "a connection needs signal, from, to and method");
    }
    return true;
}

}  // namespace vn
