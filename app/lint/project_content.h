#pragma once

#include <string>
#include <vector>

#include "app/lint/languages.h"
#include "engine/core/ref_counted.h"
#include "engine/io/io_result.h"
#include "engine/io/packed_scene.h"
#include "engine/io/resource_tree.h"

namespace vn {

class Chapters;
class ProjectSettings;
class ResourceLoader;
class Route;

// One asset folder as both scanning styles see it. The play screen numbers the entries of
// Data/BG/, Data/Chara/ and Data/CG/ unfiltered; Audio, Options and the CG gallery number the
// records of their folders filtered.
struct AssetFolder {
    std::string path;               // "res://Data/BG/"
    std::vector<DirEntry> entries;  // the listing that both styles walk
    Array unfiltered;               // one element per entry, null where its load gives nothing
    Array filtered;                 // the records only
};

// An entry of Objects/VN/Effects/: the effect named after the file.
struct EffectScene {
    std::string name;
    std::string path;
    Ref<PackedScene> scene;  // null when the entry is no scene
};

// A resource pack of vn/gameplay/packs/list, mounted as the assets loader mounts it.
struct PackMount {
    size_t index = 0;
    std::string path;
    IoStatus status;
};

// What the game reads from a project, read by the game's own classes in the order of its
// start-up: the packs mounted first, the route, the chapter and dialog tables with the
// one-time effects, the asset folders in both scanning styles, the effect scenes and the
// languages with their translations. The game's trace lines are the caller's to capture.
class ProjectContent {
public:
    ProjectContent(ResourceLoader& loader, const ProjectSettings& settings);
    ~ProjectContent();
    ProjectContent(const ProjectContent&) = delete;
    ProjectContent& operator=(const ProjectContent&) = delete;

    ResourceLoader& loader() const { return loader_; }
    const ProjectSettings& settings() const { return settings_; }
    const std::vector<PackMount>& packs() const { return packs_; }

    const Ref<Route>& route() const { return route_; }
    const Ref<Chapters>& chapters() const { return chapters_; }
    // The resource paths named by the settings; empty when a setting is not a text.
    const std::string& route_path() const { return route_path_; }
    const std::string& chapter_table_path() const { return chapter_table_path_; }

    const AssetFolder& backgrounds() const { return backgrounds_; }
    const AssetFolder& characters() const { return characters_; }
    const AssetFolder& cgs() const { return cgs_; }
    const AssetFolder& music() const { return music_; }
    const AssetFolder& language_records() const { return language_records_; }
    const std::vector<EffectScene>& effects() const { return effects_; }
    const EffectScene* effect(const std::string& name) const;  // null when there is none
    bool is_one_time(const std::string& effect_name) const;

    const Languages& languages() const { return languages_; }

private:
    void mount_packs();
    AssetFolder scan(const char* path) const;

    ResourceLoader& loader_;
    const ProjectSettings& settings_;
    std::vector<PackMount> packs_;
    std::string route_path_;
    std::string chapter_table_path_;
    Ref<Route> route_;
    Ref<Chapters> chapters_;
    AssetFolder backgrounds_;
    AssetFolder characters_;
    AssetFolder cgs_;
    AssetFolder music_;
    AssetFolder language_records_;
    std::vector<EffectScene> effects_;
    Languages languages_;
};

}  // namespace vn
