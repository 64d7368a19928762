/*
 * Checks how project.yaml becomes a flat set of settings with slash paths as keys, and how the
 * typed readers turn its sections into lists and sizes. The fixture writes one complete file and
 * loads it before each test, so the tests start from the same values. They then read them, change
 * them at run time or replace the file by a broken one and load again.
 */
#include "engine/io/project_settings.h"

#include <gtest/gtest.h>

#include "tests/engine/io/resource_fixture.h"

namespace vn {
namespace {

// Keys under settings are full paths already and are stored without that section's name, while
// display/window/resizable is joined from its nested maps. The entry Broken has no scene. In
// screens and input the names are not in alphabetical order, so a reader that sorted them would be
// caught.
constexpr std::string_view kProject =
    R"(application: {name: "Demo", id: "vn-demo", main_scene: "res://Scenes/title.scene"}
display:
  width: 1280
  height: 720
  custom_cursor: "res://Images/UI/cursor.png"
  window: {resizable: false}
autoload:
  - {name: Audio, scene: "res://Scenes/Singletons/audio.scene"}
  - {name: Broken}
  - {name: Options, scene: "res://Scenes/Singletons/options.scene"}
screens: {title: "res://Scenes/title.scene", play: "res://Scenes/play.scene"}
input:
  ui_accept: [key:Return, key:Space, joy:A]
  screen_capture: ["key:F12"]
audio: {buses: [Master, BGM, SFX, Voice]}
settings:
  vn/gameplay/packs/list: []
  vn/gameplay/data/route: "res://Data/Story/route.yaml"
  vn/settings/sound/crossfade_time: 1.5
  vn/settings/dialog_log/max_count: 30
  vn/settings/gallery/cg_grid: !vec2 [4, 3]
  vn/files/system/pepper: "5"
)";

class ProjectSettingsTest : public test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        write("project.yaml", kProject);
        const IoStatus status = settings_.load(*tree_);
        // A fatal failure in SetUp keeps the test body from running on empty settings.
        ASSERT_TRUE(status.ok()) << status.message();
    }

    ProjectSettings settings_;
};

TEST_F(ProjectSettingsTest, ReadsEveryKeyPathWithItsType) {
    const std::pair<std::string_view, Variant> cases[] = {
        {"application/name", "Demo"},
        {"application/id", "vn-demo"},
        {"display/width", 1280},
        {"display/window/resizable", false},
        {"vn/gameplay/packs/list", Array()},
        {"vn/gameplay/data/route", "res://Data/Story/route.yaml"},
        {"vn/settings/sound/crossfade_time", 1.5},
        {"vn/settings/dialog_log/max_count", 30},
        {"vn/settings/gallery/cg_grid", Vec2(4, 3)},
        {"vn/files/system/pepper", "5"},
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(std::string(key));
        EXPECT_TRUE(settings_.has(key));
        EXPECT_EQ(settings_.get(key).type(), expected.type());
        EXPECT_EQ(settings_.get(key), expected);
    }
    EXPECT_FALSE(settings_.has("vn/settings/missing"));
    EXPECT_TRUE(settings_.get("vn/settings/missing").is_nil());
    // Only values have keys; a section that merely holds other keys is not one.
    EXPECT_FALSE(settings_.has("display"));
    EXPECT_FALSE(settings_.has("settings"));
    EXPECT_EQ(ProjectSettings::singleton(), &settings_);
}

TEST_F(ProjectSettingsTest, TypedReadersGiveTheSectionsInFileOrder) {
    EXPECT_EQ(settings_.game_id(), "vn-demo");
    EXPECT_EQ(settings_.main_scene(), "res://Scenes/title.scene");
    EXPECT_EQ(settings_.design_size(), Vec2(1280, 720));
    EXPECT_EQ(settings_.custom_cursor(), "res://Images/UI/cursor.png");

    const std::vector<ProjectSettings::NamedPath> autoloads = settings_.autoloads();
    // The entry without a scene is left out, and its message counts from 0, which makes Broken
    // entry 1.
    ASSERT_EQ(autoloads.size(), 2u);
    EXPECT_EQ(autoloads[0].name, "Audio");
    EXPECT_EQ(autoloads[1].name, "Options");
    EXPECT_EQ(autoloads[1].path, "res://Scenes/Singletons/options.scene");
    EXPECT_TRUE(printed({"res://project.yaml", "autoload entry 1 needs a name and a scene"}));

    const std::vector<ProjectSettings::NamedPath> screens = settings_.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].name, "title");
    EXPECT_EQ(screens[1].name, "play");
    EXPECT_EQ(screens[1].path, "res://Scenes/play.scene");

    // YAML reads key:Return as one plain text, since no space follows the colon; the quoted
    // key:F12 comes out in the same form.
    const std::vector<ProjectSettings::InputAction> actions = settings_.input_actions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].name, "ui_accept");
    EXPECT_EQ(actions[0].events, (std::vector<std::string>{"key:Return", "key:Space", "joy:A"}));
    EXPECT_EQ(actions[1].events, (std::vector<std::string>{"key:F12"}));

    EXPECT_EQ(settings_.audio_buses(), (std::vector<std::string>{"Master", "BGM", "SFX", "Voice"}));
}

TEST_F(ProjectSettingsTest, SetChangesTheRunOnlyAndLoadingAgainRestoresTheFile) {
    settings_.set("vn/settings/option/language", Array{"English", "Deutsch"});
    settings_.set("vn/settings/dialog_log/max_count", 5);
    EXPECT_EQ(settings_.get("vn/settings/option/language"), Variant(Array{"English", "Deutsch"}));
    EXPECT_EQ(settings_.get("vn/settings/dialog_log/max_count"), Variant(5));

    // Loading replaces the whole set: the language key, which is not in the file, goes away, and
    // max_count returns from 5 to 30.
    ASSERT_TRUE(settings_.load(*tree_).ok());
    EXPECT_FALSE(settings_.has("vn/settings/option/language"));
    EXPECT_EQ(settings_.get("vn/settings/dialog_log/max_count"), Variant(30));
}

TEST_F(ProjectSettingsTest, AMissingOrBrokenFileIsAnErrorAndKeepsTheSettings) {
    struct Case {
        std::string name;
        std::string text;  // empty: no file
        // Pieces looked for one by one, so the wording between them is free.
        std::vector<std::string_view> message;
    };
    const Case cases[] = {
        {"missing", "", {"res://project.yaml", "no such file"}},
        {"syntax",
         "application: {name: [Demo}\n",
         {"res://project.yaml:1:", "did not find expected"}},
        {"duplicate",
         "display: {width: 1}\ndisplay: {width: 2}\n",
         {"res://project.yaml:2:1:", "duplicate key"}},
        {"list", "- a\n- b\n", {"res://project.yaml:1:1:", "must be a map of sections"}},
        {"settings", "settings: [a]\n", {"res://project.yaml:1:1:", "settings must be a map"}},
        {"resource",
         "display: {cursor: !res \"a.png\"}\n",
         {"res://project.yaml:1:19:", "!res is not allowed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file left by SetUp or the case before; otherwise the case without text would
        // load a sound project. Removing a file that is not there is no error.
        std::filesystem::remove(content_ / "project.yaml");
        if (!c.text.empty()) write("project.yaml", c.text);
        const IoStatus status = settings_.load(*tree_);
        EXPECT_FALSE(status.ok());
        for (const std::string_view fragment : c.message) {
            EXPECT_NE(status.message().find(fragment), std::string::npos) << status.message();
        }
        // The duplicate row carries widths 1 and 2, so a load that applied values before it failed
        // would show here.
        EXPECT_EQ(settings_.get("display/width"), Variant(1280));
    }
}

}  // namespace
}  // namespace vn
