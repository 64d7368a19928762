#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/io_result.h"

namespace vn {

class ResourceTree;

// The project's configuration, read from project.yaml at the res:// root, by key path:
// "application/name", "display/width", "input/ui_accept" for the sections (maps nest into
// the path), and the keys of the settings map as written ("vn/settings/sound/crossfade_time").
// Values keep their YAML types. set() changes a value for the rest of the run only. This is
// the engine's settings server.
class ProjectSettings {
public:
    struct NamedPath {
        std::string name;
        std::string path;
    };
    struct InputAction {
        std::string name;
        std::vector<std::string> events;  // "key:Return", "joy:A", as written
    };

    ProjectSettings();
    ProjectSettings(const ProjectSettings&) = delete;
    ProjectSettings& operator=(const ProjectSettings&) = delete;
    ~ProjectSettings();

    static ProjectSettings* singleton();  // the settings alive, or null

    // Replaces the settings with the file's. A missing or broken file is an error naming
    // it, and the settings stay as they were.
    IoStatus load(const ResourceTree& tree, std::string_view path = "res://project.yaml");

    bool has(std::string_view key) const;
    Variant get(std::string_view key) const;  // null when missing
    void set(std::string_view key, Variant value);
    const Dictionary& values() const { return values_; }

    // Typed readers. Entries of the wrong shape are reported with the file and skipped.
    std::string game_id() const;               // application/id
    std::string main_scene() const;            // application/main_scene
    Vec2 design_size() const;                  // display/width and display/height
    std::string custom_cursor() const;         // display/custom_cursor; empty for none
    std::vector<NamedPath> autoloads() const;  // in start-up order
    std::vector<NamedPath> screens() const;
    std::vector<InputAction> input_actions() const;
    std::vector<std::string> audio_buses() const;

private:
    std::string text_of(std::string_view key) const;
    void report(const std::string& message) const;

    std::string path_;
    Dictionary values_;
};

}  // namespace vn
