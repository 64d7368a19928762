/*
 * Checks that a BGMChanger node hands its BGM_id to the Audio singleton. The first test loads a
 * scene from the project's content folder and lets a timer's signal make the change; the second
 * calls the node directly with no Audio in the tree and expects a printed line.
 */
#include "game/blocks/bgm_changer.h"

#include <gtest/gtest.h>

#include "engine/io/packed_scene.h"
#include "engine/scene/timer.h"
#include "game/blocks/register_blocks_classes.h"
#include "tests/game/audio/audio_fixture.h"

namespace vn {
namespace {

using BGMChangerTest = test::AudioFixture;

// A menu whose opening timer switches the music to track 2.
constexpr const char* kMenu = R"(
type: PackedScene
root:
  type: Node
  name: Menu
  children:
    - {type: Timer, name: Opening, properties: {wait_time: 0.5, one_shot: true, autostart: true}}
    - {type: BGMChanger, name: Music, properties: {BGM_id: 2}}
connections:
  - {signal: timeout, from: Opening, to: Music, method: change_bgm}
)";

TEST_F(BGMChangerTest, ItsWiringCrossFadesToItsTrack) {
    register_blocks_classes();
    Timer::class_static();
    test::TemporaryFolder::write(folder / "content/menu.scene", test::bytes_of(kMenu));
    const Ref<PackedScene> menu = project->loader().load_as<PackedScene>("res://menu.scene");
    ASSERT_TRUE(menu);
    Node* scene = menu->instantiate();
    EXPECT_EQ(scene->get_node("Music")->get("BGM_id"), Variant(2));
    audio->change_bgm(0);
    run(3.0);
    // Added only now: the timer starts itself once it is in the tree, and track 0 has to reach
    // full volume first. The timeout then falls on the fifth frame, after run(0.4) and run(0.1).
    tree.get_root()->add_child(scene);

    run(0.4);
    EXPECT_EQ(audio->current_player(), bgm);
    run(0.1);
    EXPECT_TRUE(printed.has({"Changing BGM to track_road"}));
    EXPECT_EQ(audio->current_player(), bgm2) << "a cross-fade";
    EXPECT_TRUE(bgm->is_playing());
    EXPECT_TRUE(bgm2->is_playing());
    EXPECT_EQ(data->get_bgm_states().get(2), Variant(true));
}

TEST_F(BGMChangerTest, WithoutTheAudioSingletonItSaysSo) {
    audio->free();
    auto* changer = new BGMChanger();
    tree.get_root()->add_child(changer);
    changer->change_bgm();
    EXPECT_TRUE(printed.has({"Audio singleton is not in the scene tree"}));
}

}  // namespace
}  // namespace vn
