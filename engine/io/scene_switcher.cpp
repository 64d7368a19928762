/*
 * Maps a screen name to a scene path through the project settings, loads that scene and gives its
 * new root to the tree. The class table makes go_to, get_current_screen and the screen_changed
 * signal available by name.
 */
#include "engine/io/scene_switcher.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/io/packed_scene.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"
#include "engine/scene/scene_tree.h"

namespace vn {

VN_CLASS_TABLE(SceneSwitcher) {
    c.method("go_to", &SceneSwitcher::go_to);
    c.method("get_current_screen", &SceneSwitcher::get_current_screen);
    c.signal("screen_changed", {"name"});
}

SceneSwitcher* SceneSwitcher::of(const Node& any) {
    const SceneTree* tree = any.get_tree();
    auto* found =
        tree ? dynamic_cast<SceneSwitcher*>(tree->get_root()->get_node_or_null(kSingletonName))
             : nullptr;
    if (!found) print_line("The %s singleton is not in the scene tree", kSingletonName);
    return found;
}

// Each check returns before change_scene(), so a failed call leaves both the tree and
// current_screen_ as they were and emits no signal.
bool SceneSwitcher::go_to(const std::string& name) {
    SceneTree* tree = get_tree();
    const ProjectSettings* settings = ProjectSettings::singleton();
    ResourceLoader* loader = ResourceLoader::singleton();
    if (!tree || !settings || !loader) {
        print_line("Cannot go to the screen %s: the switcher is not running in a game", name);
        return false;
    }
    // go_to("title") looks up the setting "screens/title".
    const Variant path = settings->get("screens/" + name);
    if (!path.is_string()) {
        print_line("Cannot go to the screen %s: project.yaml names no scene for it under screens",
                   name);
        return false;
    }
    const Ref<PackedScene> scene = loader->load_as<PackedScene>(path.as_string());
    if (!scene) {
        print_line("Cannot go to the screen %s: %s is not a scene that loads", name,
                   path.as_string());
        return false;
    }
    tree->change_scene(scene->instantiate());
    // Set before the signal is emitted, so a handler that calls get_current_screen() gets the new
    // name.
    current_screen_ = name;
    emit_signal("screen_changed", name);
    return true;
}

}  // namespace vn
