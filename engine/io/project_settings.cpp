/*
 * Turns a YAML document of nested sections into one flat dictionary of slash-joined keys, and
 * answers typed queries from it. load checks the whole document before it touches the stored
 * values. The typed readers look their keys up afresh on each call, so they see what set has
 * changed since. Values of the wrong type are mostly met there and not in load: a reader prints a
 * line, then returns a default or skips the entry.
 */
#include "engine/io/project_settings.h"

#include "engine/core/print.h"
#include "engine/io/resource_path.h"
#include "engine/io/resource_tree.h"
#include "engine/io/yaml_event_stream.h"
#include "engine/io/yaml_value_reader.h"

namespace vn {

namespace {

// Points at the instance constructed last and does not own it.
ProjectSettings* g_settings = nullptr;

constexpr std::string_view kSettingsSection = "settings";

// A YAML key need not be text, but paths are. The readers that walk values_ call as_string on the
// keys and rely on this conversion.
std::string key_text(const Variant& key) {
    return key.is_string() ? key.as_string() : key.to_string();
}

// Sections nest into key paths; the settings section's keys are paths already.
void flatten(const std::string& prefix, const Dictionary& map, Dictionary& into) {
    for (const auto& [key, value] : map) {
        const std::string path = prefix + key_text(key);
        // Only a top-level settings map is special; one nested deeper, such as audio/settings, is
        // flattened like the rest. The values inside it are stored whole, so a map there stays one
        // dictionary value.
        if (prefix.empty() && path == kSettingsSection && value.is_dictionary()) {
            for (const auto& [setting, setting_value] : value.as_dictionary()) {
                into.set(key_text(setting), setting_value);
            }
        } else if (value.is_dictionary()) {
            // Each level adds one path part: display: {window: {scale: 2}} ends as
            // display/window/scale = 2. An empty map leaves no key at all.
            flatten(path + "/", value.as_dictionary(), into);
        } else {
            into.set(path, value);
        }
    }
}

}  // namespace

ProjectSettings::ProjectSettings() {
    g_settings = this;
}

ProjectSettings::~ProjectSettings() {
    // An older instance that is destroyed must not clear the pointer to a newer one.
    if (g_settings == this) g_settings = nullptr;
}

ProjectSettings* ProjectSettings::singleton() {
    return g_settings;
}

IoStatus ProjectSettings::load(const ResourceTree& tree, std::string_view path) {
    const std::optional<ResourcePath> parsed = ResourcePath::parse(path);
    // A path that does not parse is passed on as written, so that read_file refuses it and the
    // failure still names what was asked for.
    const std::string name = parsed ? parsed->to_string() : std::string(path);
    IoResult<std::vector<uint8_t>> bytes = tree.read_file(name);
    if (!bytes.ok()) {
        const std::string reason =
            bytes.error() == Error::FileNotFound ? "no such file" : bytes.message();
        return IoStatus::failure(bytes.error(),
                                 "Cannot read the project settings " + name + ": " + reason);
    }
    YamlEventStream stream(name, bytes.value());
    std::optional<Variant> document = YamlValueReader(stream, nullptr).read_document();
    if (document && !document->is_dictionary()) {
        stream.fail({1, 1}, "the project settings must be a map of sections");
    } else if (document) {
        const Variant* settings = document->as_dictionary().find(Variant(kSettingsSection));
        // Without this check flatten would store the value as a plain key named settings. It is
        // the finished value that is checked, so the position given is the start of the file.
        if (settings && !settings->is_dictionary()) stream.fail({1, 1}, "settings must be a map");
    }
    if (stream.failed()) return IoStatus::failure(Error::ParseError, stream.error());

    // Built aside and moved in last, after the final way to fail. path_ changes along with it, so
    // that report names the file the values came from.
    Dictionary values;
    flatten("", document->as_dictionary(), values);
    values_ = std::move(values);
    path_ = name;
    return {};
}

bool ProjectSettings::has(std::string_view key) const {
    return values_.has(Variant(key));
}

Variant ProjectSettings::get(std::string_view key) const {
    return values_.get(Variant(key));
}

void ProjectSettings::set(std::string_view key, Variant value) {
    values_.set(Variant(key), std::move(value));
}

void ProjectSettings::report(const std::string& message) const {
    print_line("%s: %s", path_, message);
}

// A missing key gives empty text in silence. A value of another type, such as a number, is
// reported first and then gives empty text too.
std::string ProjectSettings::text_of(std::string_view key) const {
    const Variant value = get(key);
    if (value.is_string()) return value.as_string();
    if (!value.is_nil()) report(std::string(key) + " must be text");
    return {};
}

std::string ProjectSettings::game_id() const {
    return text_of("application/id");
}
std::string ProjectSettings::main_scene() const {
    return text_of("application/main_scene");
}
std::string ProjectSettings::custom_cursor() const {
    return text_of("display/custom_cursor");
}

Vec2 ProjectSettings::design_size() const {
    const Variant width = get("display/width");
    const Variant height = get("display/height");
    // Both are needed: if one is missing or not a number, the other is dropped too. A missing key
    // is reported here, unlike in text_of.
    if (!width.is_number() || !height.is_number()) {
        report("display/width and display/height must be numbers");
        return {};
    }
    return {width.to_real(), height.to_real()};
}

std::vector<ProjectSettings::NamedPath> ProjectSettings::autoloads() const {
    const Variant list = get("autoload");
    if (list.is_nil()) return {};
    if (!list.is_array()) {
        report("autoload must be a list of {name, scene}");
        return {};
    }
    std::vector<NamedPath> entries;
    for (size_t i = 0; i < list.as_array().size(); ++i) {
        const Dictionary entry = list.as_array()[i].to_dictionary();
        const Variant name = entry.get("name");
        const Variant scene = entry.get("scene");
        if (!name.is_string() || !scene.is_string()) {
            // The index counts from 0, so a fault in the second entry is reported as entry 1. The
            // entries after it are still read.
            report(format("autoload entry %s needs a name and a scene", i));
            continue;
        }
        entries.push_back({name.as_string(), scene.as_string()});
    }
    return entries;
}

std::vector<ProjectSettings::NamedPath> ProjectSettings::screens() const {
    constexpr std::string_view kPrefix = "screens/";
    std::vector<NamedPath> screens;
    // load has flattened the section, so its entries are found by prefix: screens/title gives the
    // name title, and a nested screens/menu/main gives menu/main.
    for (const auto& [key, value] : values_) {
        const std::string& path = key.as_string();
        if (!path.starts_with(kPrefix)) continue;
        if (!value.is_string()) {
            report(path + " must be a scene path");
            continue;
        }
        screens.push_back({path.substr(kPrefix.size()), value.as_string()});
    }
    return screens;
}

std::vector<ProjectSettings::InputAction> ProjectSettings::input_actions() const {
    constexpr std::string_view kPrefix = "input/";
    std::vector<InputAction> actions;
    for (const auto& [key, value] : values_) {
        const std::string& path = key.as_string();
        if (!path.starts_with(kPrefix)) continue;
        // A map written for an action in the file does not arrive here whole: flatten has split it
        // into deeper keys, such as input/ui_accept/key, and each of those is judged as an action.
        if (!value.is_array()) {
            report(path + " must be a list of events");
            continue;
        }
        InputAction action{path.substr(kPrefix.size()), {}};
        for (const Variant& event : value.as_array()) {
            if (event.is_string()) {
                action.events.push_back(event.as_string());
            } else {
                report(path + ": the event " + event.to_string() + " is not text");
            }
        }
        // The action is kept even when its list was empty or none of its events were text, so
        // callers can get one without events.
        actions.push_back(std::move(action));
    }
    return actions;
}

std::vector<std::string> ProjectSettings::audio_buses() const {
    const Variant list = get("audio/buses");
    std::vector<std::string> buses;
    // Having no bus list is allowed and not reported.
    if (list.is_nil()) return buses;
    if (!list.is_array()) {
        report("audio/buses must be a list of names");
        return buses;
    }
    for (const Variant& bus : list.as_array()) {
        if (bus.is_string()) {
            buses.push_back(bus.as_string());
        } else {
            report("audio/buses: " + bus.to_string() + " is not a name");
        }
    }
    return buses;
}

}  // namespace vn
