/*
 * Drives SceneSwitcher through a small project written to disk, whose project.yaml maps screen
 * names to scene files. The fixture loads the settings, puts a switcher under the root of a scene
 * tree and lets the tests change screens with go_to. They check the node that becomes current, the
 * signal sent, the moment the old screen is freed, and that a failed change leaves the old screen
 * in place.
 */
#include "engine/io/scene_switcher.h"

#include <gtest/gtest.h>

#include "engine/core/class_builder.h"
#include "engine/io/project_settings.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/io/resource_fixture.h"

namespace vn {
namespace {

// A screen that asks for the next one from its own handler, then keeps using itself.
class LeavingScreen : public Node {
    VN_CLASS(LeavingScreen, Node)

public:
    void leave(const std::string& next) {
        // go_to takes this node out of the tree while its method is still running. The writes to
        // left_ok and leave_count afterwards are valid only because the node is not freed until
        // the frame ends.
        left_ok = SceneSwitcher::of(*this)->go_to(next);
        ++leave_count;
    }
    bool left_ok = false;
    int leave_count = 0;
};

}  // namespace

VN_CLASS_TABLE(LeavingScreen) {
    c.method("leave", &LeavingScreen::leave);
}

namespace {

class SceneSwitcherTest : public test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        LeavingScreen::class_static();
        write("project.yaml",
              "application: {name: Switch, id: switch-test, main_scene: res://Scenes/title.scene}\n"
              "screens:\n"
              "  title: res://Scenes/title.scene\n"
              "  play: Scenes/play.scene\n"
              "  broken: res://Scenes/missing.scene\n"
              "  record: res://Data/record.yaml\n");
        write("Scenes/title.scene",
              "type: PackedScene\nroot: {type: LeavingScreen, name: Title}\n");
        write("Scenes/play.scene",
              "type: PackedScene\nroot: {type: Node, name: Play, children: [{type: Node, name: "
              "Stage}]}\n");
        write("Data/record.yaml", "type: DictionaryData\ndata: {a: 1}\n");
        // Read only after project.yaml is on disk, and before the first go_to looks up a screen
        // name.
        ASSERT_TRUE(settings_.load(*tree_).ok());
        switcher_ = new SceneSwitcher();
        switcher_->set_name(SceneSwitcher::kSingletonName);
        scene_tree_.get_root()->add_child(switcher_);
    }

    // These are members of the test object, so they outlive the resource tree and loader, which
    // TearDown resets first.
    ProjectSettings settings_;
    SceneTree scene_tree_;
    SceneSwitcher* switcher_ = nullptr;
};

TEST_F(SceneSwitcherTest, ReplacesTheCurrentScreenByTheNamedScene) {
    std::vector<std::string> changes;
    // Connected before the first go_to, so the change to title is noted as well. The function
    // holds changes by reference, so no screen may change after the test body returns.
    switcher_->connect("screen_changed",
                       Callable::function(nullptr, "note", [&](std::span<const Variant> args) {
                           changes.push_back(args[0].to_string());
                           return Variant();
                       }));
    ASSERT_TRUE(switcher_->go_to("title"));
    auto* title = dynamic_cast<LeavingScreen*>(scene_tree_.get_current_scene());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->get_parent(), scene_tree_.get_root());
    EXPECT_EQ(switcher_->get_current_screen(), "title");
    // Taken now, since the pointer must not be used once the node is freed; the id can still be
    // asked about.
    const ObjectId title_id = title->get_instance_id();

    // The title asks for the next screen from its own handler: it leaves the tree at once
    // and lives until the end of the frame.
    title->call("leave", "play");
    // Reading through title is still valid here, as no frame has ended since the call.
    EXPECT_TRUE(title->left_ok);
    EXPECT_EQ(title->leave_count, 1);
    EXPECT_FALSE(title->is_inside_tree());
    EXPECT_TRUE(ObjectDB::is_alive(title_id));
    Node* play = scene_tree_.get_current_scene();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->get_name(), "Play");
    EXPECT_NE(play->get_node_or_null("Stage"), nullptr);
    EXPECT_EQ(scene_tree_.get_root()->get_node_or_null("Title"), nullptr);

    // Ends one frame, which frees the title.
    scene_tree_.step(1.0 / 60);
    EXPECT_FALSE(ObjectDB::is_alive(title_id));
    EXPECT_EQ(switcher_->get_current_screen(), "play");
    EXPECT_EQ(changes, (std::vector<std::string>{"title", "play"}));
    // The singleton stays beside the screens.
    EXPECT_EQ(SceneSwitcher::of(*play), switcher_);
}

TEST_F(SceneSwitcherTest, KeepsTheCurrentScreenWhenTheNamedOneCannotBeShown) {
    struct Case {
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"credits", "Cannot go to the screen credits: project.yaml names no scene for it"},
        {"broken", "Cannot go to the screen broken: res://Scenes/missing.scene is not a scene"},
        {"record", "Cannot go to the screen record: res://Data/record.yaml is not a scene"},
    };
    // Each failure below must leave this screen, the very same node, as the current one.
    ASSERT_TRUE(switcher_->go_to("play"));
    Node* play = scene_tree_.get_current_scene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_lines();
        EXPECT_FALSE(switcher_->go_to(c.name));
        // Searches every line, because loading a missing scene may print a line of its own besides
        // the switcher's.
        EXPECT_TRUE(printed({c.line})) << (lines().empty() ? "" : lines().back());
        EXPECT_EQ(scene_tree_.get_current_scene(), play);
        EXPECT_EQ(switcher_->get_current_screen(), "play");
    }
}

TEST_F(SceneSwitcherTest, IsFoundUnderTheRootOfTheTree) {
    ASSERT_TRUE(switcher_->go_to("play"));
    // Stage lies two levels below the root, so the lookup cannot rely on the parent of the node it
    // is given.
    EXPECT_EQ(SceneSwitcher::of(*scene_tree_.get_current_scene()->get_node("Stage")), switcher_);

    // A second scene tree without a switcher: the one in the first tree must not be found from
    // here.
    SceneTree other;
    Node* lone = new Node();
    other.get_root()->add_child(lone);
    EXPECT_EQ(SceneSwitcher::of(*lone), nullptr);
    EXPECT_TRUE(printed({"The Scene singleton is not in the scene tree"}));

    // Never added to a tree, so go_to fails even though play is a valid screen name.
    SceneSwitcher outside;
    EXPECT_FALSE(outside.go_to("play"));
    EXPECT_TRUE(printed({"Cannot go to the screen play: the switcher is not running in a game"}));
}

}  // namespace
}  // namespace vn
