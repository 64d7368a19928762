/*
 * Opens play sessions on a small game written to a temporary folder and checks the start: the
 * order of its steps, the choice of language and the message when it fails. SetUp writes a project
 * with two singletons, a main scene and a resource pack, and the tests change the environment or
 * break one file before opening it. Probe nodes record what was under the root when they became
 * ready, which makes the order of the start visible afterwards. Printed lines are collected during
 * opening, so warnings can be checked too.
 */
#include "app/play_session.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/audio/audio_server.h"
#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/input/input_map.h"
#include "engine/io/scene_switcher.h"
#include "engine/io/translation_server.h"
#include "engine/render/display_server.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/io/zip_writer.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

// Notes which nodes were under the root when it became ready.
class StartupProbe : public Node {
    VN_CLASS(StartupProbe, Node)

public:
    // Takes a snapshot of the names at this moment; nodes added later do not appear in it, and
    // that is what reveals the order.
    void on_ready() override {
        for (Node* node : get_tree()->get_root()->get_children()) seen.push_back(node->get_name());
    }
    Array seen;
};

}  // namespace

// Stands outside the unnamed namespace, which is closed before it and opened again after it.
VN_CLASS_TABLE(StartupProbe) {
    c.property("seen", &StartupProbe::seen);
}

namespace {

// Three entries matter to the tests. The scene of Second exists only inside extra.zip, so it loads
// only if packs are mounted first. The list of packs begins with one that does not exist, to show
// that the next is still mounted. The name Scene is left free here because the scene switcher
// takes it.
constexpr const char* kProject =
    "application: {name: Startup, id: startup-test, main_scene: res://Scenes/main.scene}\n"
    "display: {width: 64, height: 32}\n"
    "autoload:\n"
    "  - {name: First, scene: res://Scenes/probe.scene}\n"
    "  - {name: Second, scene: res://Scenes/from_pack.scene}\n"
    "input: {jump: [key:J]}\n"
    "audio: {buses: [Master, BGM, Voice]}\n"
    "settings:\n"
    "  vn/gameplay/packs/list: [res://packs/missing.zip, res://packs/extra.zip]\n";
// Used for both singletons and the main scene. The singletons are renamed to their autoload names,
// while the main scene's root keeps the name Probe.
constexpr const char* kProbeScene = "type: PackedScene\nroot: {type: StartupProbe, name: Probe}\n";

class PlaySessionTest : public ::testing::Test {
protected:
    // Also called by hand inside a test to bring back a complete game, so it must work on a folder
    // that already holds one.
    void SetUp() override {
        // The scenes name this class by its type, so it is set up before a session loads them.
        StartupProbe::class_static();
        write("project.yaml", kProject);
        write("Scenes/probe.scene", kProbeScene);
        write("Scenes/main.scene", kProbeScene);
        write("locale/en.po", "msgid \"greeting\"\nmsgstr \"Hello\"\n");
        test::ZipWriter pack;
        pack.add("Scenes/from_pack.scene", kProbeScene);
        pack.add("locale/fr.po", "msgid \"greeting\"\nmsgstr \"Bonjour\"\n");
        std::filesystem::create_directories(project_ / "packs");
        pack.save(project_ / "packs/extra.zip");
    }

    // Makes the parent folders as needed and replaces a file that exists. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before a session
    // opens.
    void write(const std::string& file, std::string_view text) const {
        std::filesystem::create_directories((project_ / file).parent_path());
        std::ofstream(project_ / file) << text;
    }

    // Lines are captured while the session opens and not afterwards. They add up in lines_ over
    // several calls in one test.
    IoResult<std::unique_ptr<PlaySession>> open() {
        PrintCapture capture([this](std::string_view line) { lines_.emplace_back(line); });
        return PlaySession::open({.project = project_.string(),
                                  .user_dir = (folder_ / "user").string(),
                                  .headless = true});
    }

    static std::vector<std::string> names(const Array& seen) {
        std::vector<std::string> result;
        for (const Variant& name : seen) result.push_back(name.to_string());
        return result;
    }

    test::TemporaryFolder folder_;
    // Built from folder_, which therefore has to be declared before it.
    std::filesystem::path project_ = folder_ / "game";
    std::vector<std::string> lines_;
};

TEST_F(PlaySessionTest, StartsThePacksAndSingletonsInOrderBeforeTheMainScene) {
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // LC_ALL is set just around the opening, where the language is chosen, and is removed at once
    // so that it does not leak into other tests.
    IoResult<std::unique_ptr<PlaySession>> opened = open();
    ::unsetenv("LC_ALL");
    ASSERT_TRUE(opened.ok()) << opened.message() << "\n" << ::testing::PrintToString(lines_);
    PlaySession& session = *opened.value();

    // The singleton from the pack was found: packs are mounted before the singletons are made.
    // The pack that is missing is reported and skipped.
    SceneTree& tree = session.tree();
    Node* root = tree.get_root();
    std::vector<std::string> children;
    for (Node* node : root->get_children()) children.push_back(node->get_name());
    // The switcher's node comes first, then the singletons in the order of the project file, and
    // the main scene last.
    EXPECT_EQ(children, (std::vector<std::string>{"Scene", "First", "Second", "Probe"}));
    EXPECT_NE(dynamic_cast<SceneSwitcher*>(root->get_node("Scene")), nullptr);
    EXPECT_EQ(tree.get_current_scene(), root->get_node("Probe"));
    // Each singleton is ready before the next is made.
    const auto seen_by = [&](const char* name) {
        return names(dynamic_cast<StartupProbe*>(root->get_node(name))->seen);
    };
    EXPECT_EQ(seen_by("First"), (std::vector<std::string>{"Scene", "First"}));
    EXPECT_EQ(seen_by("Second"), (std::vector<std::string>{"Scene", "First", "Second"}));
    EXPECT_EQ(seen_by("Probe"), (std::vector<std::string>{"Scene", "First", "Second", "Probe"}));
    // Exactly one line: the missing pack is reported, and the pack that mounts prints nothing.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("Resource pack not mounted: 'res://packs/missing.zip'"),
              std::string::npos)
        << lines_[0];

    // Translations of the folder and of the pack; the player's language is chosen.
    TranslationServer& translations = TranslationServer::get_singleton();
    // "en" comes from the project folder and "fr" from the pack. The player's fr_FR has no file of
    // its own, yet the locale keeps its region and the text is found under "fr".
    EXPECT_EQ(translations.get_loaded_locales(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(translations.get_locale(), "fr_FR");
    EXPECT_EQ(translations.translate("greeting"), "Bonjour");

    EXPECT_TRUE(InputMap::main().has_action("jump"));
    // The project defines jump alone, so ui_accept shows that the built-in actions are kept beside
    // the game's own.
    EXPECT_TRUE(InputMap::main().has_action("ui_accept"));
    EXPECT_EQ(session.audio().get_bus_count(), 3);
    // Bus indices follow the project's list: Master 0, BGM 1, Voice 2.
    EXPECT_EQ(session.audio().get_bus_index("Voice"), 2);
    EXPECT_TRUE(session.audio().is_headless());
    EXPECT_TRUE(session.display().is_headless());
    EXPECT_EQ(session.root().get_size(), (Size2i{64, 32}));
    EXPECT_EQ(session.resources().user_dir(), (folder_ / "user").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "user"));
}

TEST_F(PlaySessionTest, ChoosesEnglishWhenThePlayersLanguageIsMissing) {
    struct Case {
        const char* environment;
        const char* locale;
    };
    // There is no German file, so de_DE falls back to English. fr_CA is served by "fr" and keeps
    // its region. "C" names no language and gives English as well.
    const Case cases[] = {{"de_DE.UTF-8", "en"}, {"fr_CA", "fr_CA"}, {"C", "en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        ::setenv("LC_ALL", c.environment, 1);
        IoResult<std::unique_ptr<PlaySession>> opened = open();
        ::unsetenv("LC_ALL");
        ASSERT_TRUE(opened.ok()) << opened.message();
        EXPECT_EQ(TranslationServer::get_singleton().get_locale(), c.locale);
    }
}

TEST_F(PlaySessionTest, SaysWhyAGameCannotStart) {
    struct Case {
        const char* file;
        const char* text;
        std::string message;
    };
    const std::string project = project_.string();
    // Each case replaces one file, or removes it when the text is empty. The message is the
    // beginning of what is expected, so details such as the place of a parse error may follow it.
    const Case cases[] = {
        {"project.yaml", "", "'" + project + "' is not a game project: it has no project.yaml"},
        {"project.yaml", "application: [\n", "res://project.yaml:"},
        {"Scenes/main.scene", "type: PackedScene\nroot: [\n",
         "The main scene res://Scenes/main.scene is not a scene that loads"},
        {"project.yaml", "application: {id: startup-test}\ndisplay: {width: 64, height: 32}\n",
         "project.yaml names no main scene (application/main_scene)"},
        {"project.yaml", "application: {id: startup-test, main_scene: res://Scenes/main.scene}\n",
         "project.yaml's display/width and display/height must give the size the game is drawn "
         "at, 1 to 16384 pixels a side"},
        {"project.yaml",
         "application: {id: startup-test, main_scene: res://Scenes/main.scene}\n"
         "display: {width: 64, height: 32}\n"
         "autoload: [{name: Broken, scene: res://Scenes/none.scene}]\n",
         "The singleton Broken: res://Scenes/none.scene is not a scene that loads"},
        {"project.yaml",
         "application: {id: startup-test, main_scene: res://Scenes/main.scene}\n"
         "display: {width: 64, height: 32}\n"
         "autoload: [{name: Scene, scene: res://Scenes/probe.scene}]\n",
         "The singleton Scene of project.yaml's autoload list takes a name that is already in "
         "use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Restores the files that the case before has broken; otherwise the damaged main.scene
        // would still be there for the cases after it.
        SetUp();
        if (*c.text) {
            write(c.file, c.text);
        } else {
            std::filesystem::remove(project_ / c.file);
        }
        IoResult<std::unique_ptr<PlaySession>> opened = open();
        EXPECT_FALSE(opened.ok());
        EXPECT_EQ(opened.message().substr(0, c.message.size()), c.message) << opened.message();
        // Nothing of the failed start stays behind.
        EXPECT_EQ(DisplayServer::get_singleton(), nullptr);
        EXPECT_EQ(AudioServer::get_singleton(), nullptr);
    }
    // After the failed starts, a complete game must still open in the same process.
    SetUp();
    EXPECT_TRUE(open().ok());
}

}  // namespace
}  // namespace vn
