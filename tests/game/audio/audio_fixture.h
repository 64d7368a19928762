#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/scene/scene_tree.h"
#include "game/audio/audio.h"
#include "game/persistence/vn_data.h"
#include "tests/game/story/story_project.h"
#include "tests/support/temporary_folder.h"

namespace vn::test {

// A project with four music tracks of six seconds ("dawn", "rain", "road", "dusk"), a
// cross-fade of two seconds and a volume scale of 0 to 100; the singletons VNData and Audio
// (instanced from the game's own scene) under the root; a headless audio server. Effects are
// added to the sound library by the tests.
class AudioFixture : public testing::Test {
public:
    static constexpr double kFrame = 0.1;
    static constexpr double kTrackSeconds = 6.0;

protected:
    AudioFixture();

    // Frames of a headless run: the audio advances, then the tree steps.
    void run(double seconds);
    // Adds an effect of the given length to the sound library.
    void add_effect(const std::string& name, double seconds);
    // The player's level as a linear gain.
    static double level(const AudioStreamPlayer* player);
    size_t voices() { return server.get_mixer().get_voice_count(); }

    TemporaryFolder folder;
    PrintedLines printed;
    std::unique_ptr<StoryProject> project;
    AudioServer server{AudioServer::Settings{{"Master", "BGM", "SFX", "Voice"}}};
    SceneTree tree;
    VNData* data = nullptr;
    Audio* audio = nullptr;
    AudioStreamPlayer* bgm = nullptr;
    AudioStreamPlayer* bgm2 = nullptr;
    AudioStreamPlayer* sfx = nullptr;
};

}  // namespace vn::test
