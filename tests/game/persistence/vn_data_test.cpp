/*
 * Puts VNData into a live scene tree over a throwaway project folder and checks the records it
 * holds, the calls scenes make on it by name, and what reaches the disk. open_project has to run
 * before start, because the node picks up the system path and opens its record as it becomes
 * ready. The tests then look at the node, the folder and the captured output, which the fixture
 * shares between its helpers and the test bodies.
 */
#include "game/persistence/vn_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/resource_tree.h"
#include "engine/scene/scene_tree.h"
#include "tests/game/story/story_project.h"
#include "tests/support/same_value.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::PrintedLines;
using test::same_value;
using test::StoryProject;
using test::TemporaryFolder;

class VNDataTest : public testing::Test {
protected:
    // A project whose system file is at system_path.
    void open_project(const std::string& system_path) {
        std::filesystem::create_directories(folder / "content");
        TemporaryFolder::write(folder / "content/project.yaml",
                               test::bytes_of("application: {name: data, id: vn-data-test}\n"
                                              "settings:\n"
                                              "  vn/files/system/path: \"" +
                                              system_path +
                                              "\"\n"
                                              "  vn/files/system/pepper: \"system pepper\"\n"));
        project = std::make_unique<StoryProject>((folder / "content").string());
        // ASSERT_TRUE returns from this helper alone, so after a failure here the test body still
        // goes on.
        ASSERT_TRUE(ResourceTree::singleton()->set_user_dir((folder / "user").string()).ok());
    }

    // Adds the singleton under the root, which makes it ready.
    VNData* start() {
        auto* data = new VNData();
        data->set_name("VNData");
        tree.get_root()->add_child(data);
        return data;
    }

    // Members are destroyed in reverse order: the tree and its nodes go first, then the project,
    // and the folder on disk last.
    TemporaryFolder folder;
    PrintedLines printed;
    std::unique_ptr<StoryProject> project;
    SceneTree tree;
};

TEST_F(VNDataTest, BecomingReadyCreatesTheSystemFileOfTheProject) {
    open_project("user://records/system.sav");
    VNData* data = start();
    ASSERT_TRUE(data->get_sys_data());
    EXPECT_EQ(data->get_sys_data()->data().get("current_page"), Variant(1));
    // open_project makes no records folder, so it has to be created on the way to writing the
    // file.
    EXPECT_TRUE(std::filesystem::exists(folder / "user/records/system.sav"));
    EXPECT_FALSE(data->get_data());
    EXPECT_FALSE(data->get_quick_data());
}

TEST_F(VNDataTest, ScenesReachItByName) {
    open_project("user://system.sav");
    Node* data = start();
    const Ref<DictionaryData> game = make_ref<DictionaryData>(Dictionary{{"dialog", 1}});
    data->call("set_data", Variant(game));
    // Arguments arrive loosely typed: 7.0 is found again as 7 below, and slot 3.7 is cut to 3.
    data->call("add_readed", 7.0);
    data->call("unlock_bgm", 2);
    data->call("change_last_slot", 3.7);
    data->call("save_game_quick");

    EXPECT_EQ(data->call("is_readed", 7), Variant(true));
    EXPECT_EQ(data->call("get_readed_range", 7), Variant(0));
    // Unlocking index 2 of an empty list grows it to three entries, with nulls at 0 and 1.
    EXPECT_TRUE(same_value(data->call("get_bgm_states"), Array{Variant(), Variant(), true}));
    EXPECT_TRUE(data->call("get_cg_states").as_array().empty());
    EXPECT_EQ(data->call("get_data"), Variant(game));
    EXPECT_TRUE(data->call("get_quick_data").to_object<DictionaryData>());
    EXPECT_EQ(data->get("sys_data").to_object<DictionaryData>()->data().get("last_slot"),
              Variant(3));

    // Without an argument the call drops the loaded record, so the property reads null.
    data->call("set_data");
    EXPECT_EQ(data->get("loaded_data").to_object(), nullptr);

    EXPECT_EQ(VNData::of(*tree.get_root()), data);
}

TEST_F(VNDataTest, APathOffThePlayersDiskKeepsTheRecordForTheRunOnly) {
    open_project("res://system.sav");
    VNData* data = start();
    EXPECT_TRUE(printed.has({"res://system.sav", "kept for this run only"}));
    data->add_readed(1);
    EXPECT_TRUE(data->is_readed(1));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "user"));
}

TEST_F(VNDataTest, AMissingSingletonIsALineNotACrash) {
    Node* other = new Node();
    tree.get_root()->add_child(other);
    EXPECT_EQ(VNData::of(*other), nullptr);
    EXPECT_TRUE(printed.has({"VNData", "not in the scene tree"}));
    // A node outside any tree has no root to search from, and the answer is still null.
    Node outside;
    EXPECT_EQ(VNData::of(outside), nullptr);
}

}  // namespace
}  // namespace vn
