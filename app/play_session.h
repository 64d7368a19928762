#pragma once

#include <memory>
#include <string>

#include "app/project_setup.h"
#include "engine/io/io_result.h"

namespace vn {

class AudioServer;
class DisplayServer;
class SceneTree;
class Viewport;

// One run of a game: the engine's servers opened on a project folder, and the scene tree with
// the singletons and the main scene. open() builds them in the order the game relies on:
//   1. res:// on the folder with its project.yaml, user:// on the player's folder;
//   2. the resource packs of vn/gameplay/packs/list, in list order, before anything else
//      reads the tree, so that every scan and load sees their files;
//   3. the translations res://locale/<locale>.po, the input actions;
//   4. the display, a window or its headless twin, at the design size; the audio buses;
//   5. the tree on a root viewport, the scene switcher Scene under the root, then the
//      autoload singletons in project.yaml's order, each made from its scene and named as
//      given, each ready before the next is made;
//   6. the main scene, as the current scene.
// It is torn down the other way round: the tree first, then the servers.
class PlaySession {
public:
    struct Settings {
        std::string project = "content";
        std::string user_dir;  // empty: the game's own folder under the user's data folder
        bool headless = false;
    };

    // The session, or why it cannot run (naming the folder, file or entry at fault).
    static IoResult<std::unique_ptr<PlaySession>> open(const Settings& settings);
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;
    ~PlaySession();

    ProjectSettings& settings() { return project_.settings(); }
    ResourceTree& resources() { return project_.tree(); }
    DisplayServer& display() { return *display_; }
    AudioServer& audio() { return *audio_; }
    SceneTree& tree() { return *tree_; }
    Viewport& root();

private:
    explicit PlaySession(const std::string& project);

    IoStatus open_project(const Settings& settings);
    void mount_packs();
    void load_translations();
    void load_input_actions();
    IoStatus open_display(bool headless);
    IoStatus build_tree();
    IoStatus add_singleton(const std::string& name, const std::string& scene);
    IoStatus open_main_scene();

    ProjectSetup project_;
    std::unique_ptr<DisplayServer> display_;
    std::unique_ptr<AudioServer> audio_;
    std::unique_ptr<SceneTree> tree_;  // last, so that it goes first
};

}  // namespace vn
