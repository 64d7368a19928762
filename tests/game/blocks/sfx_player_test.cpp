/*
 * Checks that an SFXPlayer node passes its sfx_name and priority to the Audio singleton, both
 * through a signal wired in a scene and through a call by method name. The effects are added to
 * the sound library first, and the assertions read the shared effect player and the priority that
 * Audio keeps.
 */
#include "game/blocks/sfx_player.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_library.h"
#include "engine/io/packed_scene.h"
#include "engine/scene/timer.h"
#include "game/blocks/register_blocks_classes.h"
#include "tests/game/audio/audio_fixture.h"

namespace vn {
namespace {

using SFXPlayerTest = test::AudioFixture;

// A button's chime, played at priority 3 by a timer standing in for the button.
constexpr const char* kButton = R"(
type: PackedScene
root:
  type: Node
  name: Button
  children:
    - {type: Timer, name: Press, properties: {wait_time: 0.2, one_shot: true, autostart: true}}
    - {type: SFXPlayer, name: Chime, properties: {sfx_name: chime, priority: 3}}
connections:
  - {signal: timeout, from: Press, to: Chime, method: play}
)";

TEST_F(SFXPlayerTest, ItsWiringPlaysItsEffectAtItsPriority) {
    // The classes have to be known before the scene that names them is loaded.
    register_blocks_classes();
    Timer::class_static();
    add_effect("chime", 1.0);
    add_effect("click", 1.0);
    test::TemporaryFolder::write(folder / "content/button.scene", test::bytes_of(kButton));
    const Ref<PackedScene> button = project->loader().load_as<PackedScene>("res://button.scene");
    ASSERT_TRUE(button);
    tree.get_root()->add_child(button->instantiate());

    run(0.2);
    const auto* library = dynamic_cast<SoundLibrary*>(audio->get_node("SFXRes"));
    EXPECT_TRUE(sfx->is_playing());
    EXPECT_EQ(sfx->get_stream(), library->get_sound("chime"));
    EXPECT_EQ(audio->get_sfx_priority(), 3);
    // chime lasts 1 s and is still playing, so a request at 2 against its 3 is dropped.
    audio->play_sfx("click", 2);
    EXPECT_EQ(sfx->get_stream(), library->get_sound("chime")) << "priority 3 holds";
}

TEST_F(SFXPlayerTest, PlaysAtPriorityZeroUnlessTold) {
    add_effect("click", 1.0);
    auto* player = new SFXPlayer();
    // priority is left unset, so its default of 0 reaches Audio.
    player->set("sfx_name", "click");
    tree.get_root()->add_child(player);
    EXPECT_EQ(player->get("priority"), Variant(0));
    player->call("play");
    EXPECT_TRUE(sfx->is_playing());
    EXPECT_EQ(audio->get_sfx_priority(), 0);
}

}  // namespace
}  // namespace vn
