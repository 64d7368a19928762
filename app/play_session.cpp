/*
 * Brings a game from a project folder to a running scene tree, one step at a time. A step either
 * returns a status, which stops the opening when it fails, or prints its problem and lets the game
 * go on: packs, translations and the cursor are of the second kind, while the folder, the display,
 * the singletons and the main scene are of the first. Later steps read what earlier ones left in
 * the members: the tree takes its root size from the display, and the singletons and the main
 * scene are put into that tree.
 */
#include "app/play_session.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/audio_server.h"
#include "engine/core/format.h"
#include "engine/core/print.h"
#include "engine/gui/theme.h"
#include "engine/input/input_map.h"
#include "engine/io/packed_scene.h"
#include "engine/io/scene_switcher.h"
#include "engine/io/translation_server.h"
#include "engine/os/os.h"
#include "engine/register_classes.h"
#include "engine/render/display_server.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"
#include "game/register_classes.h"

namespace vn {

namespace {

constexpr std::string_view kPoSuffix = ".po";
constexpr const char* kLocaleFolder = "res://locale";
constexpr const char* kPackList = "vn/gameplay/packs/list";
constexpr int kLargestSide = 16384;  // pixels of the design size

}  // namespace

// A failed step returns at once, and the unique_ptr then destroys the half-built session. The
// accessors for the display, the audio and the tree dereference pointers that are null until their
// step has run, so the steps here must not use them early.
IoResult<std::unique_ptr<PlaySession>> PlaySession::open(const Settings& settings) {
    register_engine_classes();
    register_game_classes();
    // Plain new, because the constructor is private and std::make_unique could not call it.
    std::unique_ptr<PlaySession> session(new PlaySession(settings.project));
    if (IoStatus status = session->open_project(settings); !status.ok()) return status;
    session->mount_packs();
    // The controls' default theme is made again, from this project's settings and files.
    Theme::set_default({});
    session->load_translations();
    session->load_input_actions();
    if (IoStatus status = session->open_display(settings.headless); !status.ok()) return status;
    AudioServer::Settings audio;
    audio.buses = session->settings().audio_buses();
    audio.output = settings.headless ? AudioServer::Output::Headless : AudioServer::Output::Device;
    session->audio_ = std::make_unique<AudioServer>(audio);
    if (IoStatus status = session->build_tree(); !status.ok()) return status;
    if (IoStatus status = session->open_main_scene(); !status.ok()) return status;
    return session;
}

PlaySession::PlaySession(const std::string& project) : project_(project) {}

// Defined here, where the servers and the tree held by unique_ptr are complete types.
PlaySession::~PlaySession() = default;

// The cast holds because build_tree() makes the tree on a Viewport. Valid only after that step.
Viewport& PlaySession::root() {
    return static_cast<Viewport&>(*tree_->get_root());
}

IoStatus PlaySession::open_project(const Settings& settings) {
    // The folder and the presence of project.yaml are tested before the setup's own status, so
    // that these two mistakes get messages of their own.
    ResourceTree& tree = project_.tree();
    if (!tree.is_open()) {
        return IoStatus::failure(Error::FileCantOpen,
                                 "Cannot open the project folder '" + settings.project + "'");
    }
    if (!tree.exists("res://project.yaml")) {
        return IoStatus::failure(Error::FileNotFound, "'" + settings.project +
                                                          "' is not a game project: it has no "
                                                          "project.yaml");
    }
    if (!project_.ok()) return project_.status();

    std::string user_dir = settings.user_dir;
    // The game's id is needed only here: a user_dir given in the settings is used as it is, and
    // then a project without a usable id still opens.
    if (user_dir.empty()) {
        IoResult<std::string> folder = ResourceTree::default_user_dir(this->settings().game_id());
        if (!folder.ok()) {
            return IoStatus::failure(folder.error(),
                                     "No folder for the player's data: " + folder.message() +
                                         " (application/id in project.yaml)");
        }
        user_dir = folder.value();
    }
    return tree.set_user_dir(user_dir);
}

void PlaySession::mount_packs() {
    const Variant list = settings().get(kPackList);
    // A project without this setting simply has no packs, so nothing is printed. A value of
    // another type is reported, but does not stop the game.
    if (list.is_nil()) return;
    if (!list.is_array()) {
        print_line("%s in project.yaml must be a list of pack paths; no pack is mounted",
                   kPackList);
        return;
    }
    for (const Variant& pack : list.as_array()) {
        // A pack that cannot be mounted adds nothing; the game goes on without it.
        const IoStatus mounted = project_.tree().mount_pack(pack.to_string());
        if (!mounted.ok()) print_line("Resource pack not mounted: %s", mounted.message());
    }
}

void PlaySession::load_translations() {
    TranslationServer& translations = TranslationServer::get_singleton();
    // The server is a singleton shared by the whole process, so what was loaded into it before
    // must go first.
    translations.clear();
    for (const DirEntry& entry : project_.tree().list_dir(kLocaleFolder)) {
        if (entry.is_dir || !entry.name.ends_with(kPoSuffix)) continue;
        const std::string path = std::string(kLocaleFolder) + "/" + entry.name;
        IoResult<std::vector<uint8_t>> bytes = project_.tree().read_file(path);
        // A file that cannot be read costs only its own language; the loop goes on to the next.
        if (!bytes.ok()) {
            print_line("%s", bytes.message());
            continue;
        }
        // The view points into bytes and copies nothing, so bytes must live until load_po()
        // returns.
        const std::string_view text(reinterpret_cast<const char*>(bytes.value().data()),
                                    bytes.value().size());
        // The locale is the file name without its suffix: "pt_BR.po" has 8 characters, less 3
        // leaves "pt_BR".
        const std::string locale = entry.name.substr(0, entry.name.size() - kPoSuffix.size());
        // Problems are printed with the file and line; the sound entries load all the same.
        translations.load_po(locale, text, path);
    }
    // The player's locale where the game has it (or its language), else English, else the
    // first the game has. The settings store may choose another later.
    const std::vector<std::string> loaded = translations.get_loaded_locales();
    // Without any translation the locale is left alone; this also keeps loaded.front() below
    // valid.
    if (loaded.empty()) return;
    auto has = [&](const std::string& locale) {
        return std::find(loaded.begin(), loaded.end(), locale) != loaded.end();
    };
    const std::string wanted =
        TranslationServer::standardize_locale(OS::get_singleton().get_locale());
    // A match by language alone still sets the full locale: with only de.po loaded and a player on
    // de_AT, the locale becomes de_AT, not de.
    if (has(wanted) || has(TranslationServer::language_of(wanted))) {
        translations.set_locale(wanted);
    } else {
        translations.set_locale(has("en") ? "en" : loaded.front());
    }
}

void PlaySession::load_input_actions() {
    InputMap& map = InputMap::main();
    // The map is shared by the process too, so it is emptied before the defaults go in. The
    // project's actions are loaded after them and so meet a map that already holds the defaults.
    map.clear();
    map.load_defaults();
    Dictionary actions;
    for (const ProjectSettings::InputAction& action : settings().input_actions()) {
        Array events;
        for (const std::string& event : action.events) events.push_back(event);
        actions.set(action.name, events);
    }
    map.load(actions);
    Input::main().reset();
}

IoStatus PlaySession::open_display(bool headless) {
    DisplaySettings display;
    const Variant title = settings().get("application/name");
    // A name that is missing or not a string leaves the title that DisplaySettings starts with.
    if (title.is_string()) display.title = title.as_string();
    display.design_size = Size2i::from_vec(settings().design_size());
    // Both ends are checked before the display is made: a side of 16384 passes, 16385 is refused.
    if (display.design_size.is_empty() || display.design_size.width > kLargestSide ||
        display.design_size.height > kLargestSide) {
        return IoStatus::failure(Error::InvalidParameter,
                                 format("project.yaml's display/width and display/height must "
                                        "give the size the game is drawn at, 1 to %s pixels a "
                                        "side",
                                        kLargestSide));
    }
    display.headless = headless;
    // A window that cannot be opened is told in one line of our own.
    std::vector<std::string> lines;
    {
        // The lines printed while the display is created are held back. The capture ends with this
        // block, so that the print_line calls below reach the real output again.
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        display_ = DisplayServer::create(display);
    }
    if (!display_) {
        // The last captured line serves as the reason. The hint about --headless is added only
        // when a window was asked for, as it would not help a run that is headless already.
        const std::string reason = lines.empty() ? "no reason given" : lines.back();
        if (headless) return IoStatus::failure(Error::Failed, reason);
        return IoStatus::failure(Error::Failed, "No display to open a window on (" + reason +
                                                    "); use --headless to run without one");
    }
    // The display was made, so the lines held back are printed now, in their order.
    for (const std::string& line : lines) print_line(line);
    const std::string cursor = settings().custom_cursor();
    if (!cursor.empty()) {
        const Ref<Texture> picture = project_.loader().load_as<Texture>(cursor);
        // Both the texture and its image are needed; if either is missing, the run goes on with
        // the system's cursor.
        if (picture && picture->get_image()) {
            display_->set_custom_cursor(picture->get_image());
        } else {
            print_line("The mouse cursor %s is not a picture that loads; the system's is kept",
                       cursor);
        }
    }
    return {};
}

IoStatus PlaySession::build_tree() {
    auto* root = new Viewport();
    root->set_size(Size2i::from_vec(display_->get_design_size()));
    tree_ = std::make_unique<SceneTree>(root);

    // The switcher goes in before the autoloads, so its name is taken first: an autoload with the
    // same name is refused by add_singleton() instead of displacing it.
    auto* switcher = new SceneSwitcher();
    switcher->set_name(SceneSwitcher::kSingletonName);
    root->add_child(switcher);
    for (const ProjectSettings::NamedPath& autoload : settings().autoloads()) {
        if (IoStatus status = add_singleton(autoload.name, autoload.path); !status.ok()) {
            return status;
        }
    }
    return {};
}

IoStatus PlaySession::add_singleton(const std::string& name, const std::string& scene) {
    // Sees the switcher and the singletons added so far. Of two autoload entries with one name,
    // the second fails, and with it the opening of the session.
    if (tree_->get_root()->get_node_or_null(name)) {
        return IoStatus::failure(Error::AlreadyExists, "The singleton " + name +
                                                           " of project.yaml's autoload list "
                                                           "takes a name that is already in use");
    }
    const Ref<PackedScene> packed = project_.loader().load_as<PackedScene>(scene);
    if (!packed) {
        return IoStatus::failure(Error::FileCorrupt, "The singleton " + name + ": " + scene +
                                                         " is not a scene that loads");
    }
    Node* singleton = packed->instantiate();
    // Named before it is added, so that it joins the root under its final name, where other nodes
    // and the check above look it up.
    singleton->set_name(name);
    tree_->get_root()->add_child(singleton);
    return {};
}

IoStatus PlaySession::open_main_scene() {
    const std::string path = settings().main_scene();
    if (path.empty()) {
        return IoStatus::failure(Error::DoesNotExist,
                                 "project.yaml names no main scene (application/main_scene)");
    }
    const Ref<PackedScene> scene = project_.loader().load_as<PackedScene>(path);
    if (!scene) {
        return IoStatus::failure(Error::FileCorrupt,
                                 "The main scene " + path + " is not a scene that loads");
    }
    // The scene is instantiated only now, when the singletons are already under the root, so its
    // nodes can find them.
    tree_->change_scene(scene->instantiate());
    return {};
}

}  // namespace vn
