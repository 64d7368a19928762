/*
 * Loads what the checks read of a project: packs, route, chapters, record folders, effect scenes
 * and languages. The constructor does all the loading in a fixed order, and effect() and
 * is_one_time() then answer by effect name.
 */
#include "app/lint/project_content.h"

#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"
#include "game/story/chapters.h"
#include "game/story/record_scanner.h"
#include "game/story/route.h"

namespace vn {

namespace {

constexpr const char* kEffectsFolder = "res://Objects/VN/Effects/";

// A setting that is not a text reads as an empty path.
std::string text_setting(const ProjectSettings& settings, const char* key) {
    const Variant value = settings.get(key);
    return value.is_string() ? value.as_string() : std::string();
}

}  // namespace

ProjectContent::ProjectContent(ResourceLoader& loader, const ProjectSettings& settings)
    : loader_(loader), settings_(settings) {
    mount_packs();
    route_path_ = text_setting(settings, "vn/gameplay/data/route");
    chapter_table_path_ = text_setting(settings, "vn/gameplay/data/chapters");
    route_ = make_ref<Route>();
    chapters_ = make_ref<Chapters>();
    backgrounds_ = scan("res://Data/BG/");
    characters_ = scan("res://Data/Chara/");
    cgs_ = scan("res://Data/CG/");
    music_ = scan("res://Data/BGM/");
    language_records_ = scan("res://Data/Langs/");
    for (const DirEntry& entry : loader.tree().list_dir(kEffectsFolder)) {
        const std::string path = kEffectsFolder + entry.name;
        // The name ends before the last dot, so "rain.tscn" becomes "rain"; a name without a dot
        // stays whole. A folder is listed too, with a null scene.
        effects_.push_back({entry.name.substr(0, entry.name.rfind('.')), path,
                            entry.is_dir ? Ref<PackedScene>() : loader.load_as<PackedScene>(path)});
    }
    // Needs the language records scanned above, and the packs mounted, as it reads the catalogues
    // from the same tree.
    languages_.load(language_records_.filtered, loader.tree());
}

ProjectContent::~ProjectContent() = default;

// Packs are mounted before anything reads the tree, as the assets loader does at start-up.
void ProjectContent::mount_packs() {
    const Variant list = settings_.get("vn/gameplay/packs/list");
    if (!list.is_array()) return;
    for (size_t i = 0; i < list.as_array().size(); ++i) {
        const Variant& path = list.as_array()[i];
        if (!path.is_string()) continue;
        // The index is the place in the settings list, not in packs_: with a number between two
        // paths, the paths keep 0 and 2. The mount's result is stored, and the loop goes on
        // whatever it is.
        packs_.push_back({i, path.as_string(), loader_.tree().mount_pack(path.as_string())});
    }
}

AssetFolder ProjectContent::scan(const char* path) const {
    return {path, loader_.tree().list_dir(path), RecordScanner::scan_unfiltered(path),
            RecordScanner::scan_filtered(path)};
}

const EffectScene* ProjectContent::effect(const std::string& name) const {
    // The first match wins, so of two files that differ only in extension the one listed first is
    // found. The pointer leads into effects_ and lasts only as long as that list is unchanged.
    for (const EffectScene& effect : effects_) {
        if (effect.name == name) return &effect;
    }
    return nullptr;
}

bool ProjectContent::is_one_time(const std::string& effect_name) const {
    return chapters_->is_vfx_onetime(effect_name);
}

}  // namespace vn
