/*
 * Tests the player node together with a real scene tree and a headless audio server. Each step
 * mixes some time, keeps the samples in heard and then steps the tree, where the player notices
 * that its voice has ended and emits finished. The tests drive that loop and check the signal
 * count, the playback position, the number of voices and the recorded sound. Since time moves only
 * through step, the results do not depend on the speed of the machine.
 */
#include "engine/audio/audio_stream_player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_server.h"
#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/audio/audio_test_streams.h"

namespace vn {
namespace {

constexpr int kRate = 48000;

class AudioStreamPlayerTest : public testing::Test {
protected:
    AudioStreamPlayerTest() {
        player->set_name("Player");
        tree.get_root()->add_child(player);
        // Counts the emissions. It is connected before any test adds a handler of its own.
        player->connect("finished", Callable::function(nullptr, "count", [this](auto) {
                            ++finished;
                            return Variant();
                        }));
    }

    // One frame of a headless run: the audio advances to the new time, then the tree steps.
    void step(double seconds) {
        // The mix has to come first: a voice that runs out in it can then be reported by the tree
        // step that follows, within the same frame.
        server.mix(seconds);
        const std::span<const float> mixed = server.get_last_mix();
        // The span shows just the last mix, so the samples are copied to keep a record over
        // several steps.
        heard.insert(heard.end(), mixed.begin(), mixed.end());
        tree.step(seconds);
    }

    // Declared before the tree so that it is built first and destroyed last; nodes can still reach
    // the server while the tree is torn down.
    AudioServer server{AudioServer::Settings{{"Master", "BGM", "SFX", "Voice"}}};
    SceneTree tree;
    // The fixture never deletes the player; it hands it to the root as a child.
    AudioStreamPlayer* player = new AudioStreamPlayer();
    Ref<AudioStream> half_second = test::sine_stream(kRate, 1, kRate / 2);
    int finished = 0;
    std::vector<float> heard;
};

// finishing_step counts from 1 and is the step in which finished must arrive.
struct FinishCase {
    int rate;
    int64_t frames;
    double step;
    int finishing_step;
};

TEST_F(AudioStreamPlayerTest, EmitsFinishedInTheStepThatReachesTheEndOfTheStream) {
    // In the first two cases the stream ends exactly on a step boundary, and the signal must come
    // in that very step, not in the next. In the third, 13 / 60 = 0.2167 s is still before the end
    // and 14 / 60 = 0.2333 s is past it.
    const FinishCase cases[] = {
        {48000, 24000, 0.1, 5},        // 0.5 s
        {44100, 22050, 1.0 / 60, 30},  // 0.5 s, resampled
        {22050, 5000, 1.0 / 60, 14},   // 0.2268 s, ends inside the 14th step
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.frames << " frames");
        finished = 0;
        player->set_stream(test::sine_stream(c.rate, 1, c.frames));
        player->play();
        for (int i = 1; i < c.finishing_step; ++i) step(c.step);
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(player->is_playing());
        EXPECT_NEAR(player->get_playback_position(), (c.finishing_step - 1) * c.step, 1e-9);

        step(c.step);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(player->is_playing());
        EXPECT_EQ(player->get_playback_position(), 0.0);
        EXPECT_EQ(server.get_mixer().get_voice_count(), 0u);
        // One more step shows that the signal is not repeated.
        step(c.step);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(AudioStreamPlayerTest, PausingHoldsThePositionUntilResumed) {
    player->set_stream(half_second);
    player->play();
    player->add_to_group("Voice");
    step(0.1);
    step(0.1);
    tree.call_group("Voice", "set_stream_paused", {true});  // as a window does when it opens
    heard.clear();
    // Ten steps are a full second, more than the 0.3 s left in the stream, so a position that kept
    // running would have finished.
    for (int i = 0; i < 10; ++i) step(0.1);
    // The recording was cleared right after pausing, so even the first paused block has to be
    // silent.
    EXPECT_EQ(test::peak(heard), 0.0f);
    EXPECT_DOUBLE_EQ(player->get_playback_position(), 0.2);
    // A paused player still counts as playing.
    EXPECT_TRUE(player->is_playing());
    EXPECT_EQ(finished, 0);

    player->set("stream_paused", false);
    // 0.2 s were played before the pause, so the third step after it reaches 0.5 s.
    step(0.1);
    step(0.1);
    EXPECT_EQ(finished, 0);
    step(0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioStreamPlayerTest, APlayerPausedBeforeItPlaysStartsPaused) {
    // The flag is set while no voice exists yet, so the player has to keep it and apply it when
    // play creates one.
    player->set_stream_paused(true);
    player->set_stream(half_second);
    player->play();
    step(0.1);
    EXPECT_EQ(test::peak(heard), 0.0f);
    EXPECT_EQ(player->get_playback_position(), 0.0);
    player->set_stream_paused(false);
    step(0.1);
    // The default test amplitude is 0.5; the lower bound leaves room for coding loss.
    EXPECT_GT(test::peak(heard), 0.4f);
}

struct VolumeCase {
    double db;
    float factor;
};

TEST_F(AudioStreamPlayerTest, VolumeDbChangesTheLevelByItsFactor) {
    // Stereo at amplitude 0.25, so doubling it in the +6.02 dB case stays at about 0.5.
    const Ref<AudioStream> quiet = test::sine_stream(kRate, 2, kRate / 2, 0.25f);
    const std::vector<float> reference =
        test::play_to_end(*quiet->instantiate_playback(kRate), kRate);
    const VolumeCase cases[] = {
        {0.0, 1.0f}, {-6.0206, 0.5f}, {-20.0, 0.1f}, {6.0206, 2.0f}, {-INFINITY, 0.0f}};
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.db);
        player->set_stream(quiet);
        player->set_volume_db(0.0);
        player->play();
        heard.clear();
        step(0.1);
        // Changed while the voice is playing: the first block must be untouched and the second
        // must reach the new level.
        player->set("volume_db", c.db);
        step(0.1);
        ASSERT_EQ(heard.size(), 2u * 9600);
        for (size_t i = 0; i < 2 * 4800; ++i) ASSERT_NEAR(heard[i], reference[i], 1e-6f);
        // 240 frames are 5 ms at 48000 Hz. Samples inside the glide are not compared, as they lie
        // between the two levels.
        for (size_t i = 2 * (4800 + 240); i < heard.size(); ++i) {  // past the 5 ms glide
            ASSERT_NEAR(heard[i], reference[i] * c.factor, 1e-4f) << "sample " << i;
        }
    }
}

TEST_F(AudioStreamPlayerTest, PlaysOnItsBusByName) {
    player->set_stream(half_second);
    player->set_bus("SFX");
    // Muting SFX makes the routing audible: silence means that the voice really runs through that
    // bus.
    server.set_bus_mute(server.get_bus_index("SFX"), true);
    player->play();
    step(0.1);
    EXPECT_EQ(test::peak(heard), 0.0f);

    // The voice is already playing, so a change of bus has to reach it without a new call to play.
    // What was recorded before is silent, so the peak can only come from this step.
    player->set_bus("Voice");
    step(0.1);
    EXPECT_GT(test::peak(heard), 0.4f);

    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    player->set_bus("Nowhere");
    heard.clear();
    step(0.1);
    EXPECT_GT(test::peak(heard), 0.4f);
    // An unknown name prints a single line and the sound goes on through Master.
    EXPECT_EQ(lines, std::vector<std::string>{
                         "Audio bus \"Nowhere\" does not exist; Player plays on Master"});
}

TEST_F(AudioStreamPlayerTest, StoppingInAnyWayEmitsNothingAndSilencesTheVoice) {
    struct StopCase {
        const char* name;
        std::function<void()> stop;
    };
    const StopCase cases[] = {
        {"stop", [&] { player->stop(); }},
        {"playing set to false", [&] { player->set("playing", false); }},
        {"a new stream", [&] { player->set_stream(test::sine_stream(kRate, 1, 100)); }},
        {"leaving the tree", [&] { tree.get_root()->remove_child(player); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the player back if the case before took it out of the tree, since play needs it
        // there.
        if (!player->is_inside_tree()) tree.get_root()->add_child(player);
        player->set_stream(half_second);
        player->play();
        step(0.1);
        c.stop();
        EXPECT_FALSE(player->is_playing());
        // The voice must be gone at once, before any further mix or tree step.
        EXPECT_EQ(server.get_mixer().get_voice_count(), 0u);
        heard.clear();
        // Six steps are 0.6 s, longer than the stream, so a finished signal that was merely
        // delayed would be seen. The counter is not reset between cases and has to stay 0
        // throughout.
        for (int i = 0; i < 6; ++i) step(0.1);
        EXPECT_EQ(test::peak(heard), 0.0f);
        EXPECT_EQ(finished, 0);
    }
    // The last case left the player outside the tree; adding it again lets it be torn down with
    // the other nodes.
    tree.get_root()->add_child(player);
}

TEST_F(AudioStreamPlayerTest, PlaysFromAPositionAndAgainFromAFinishedHandler) {
    player->set_stream(half_second);
    // Connected as one-shot, so the handler restarts the player a single time and a second finish
    // would not do so again.
    player->connect("finished", Callable(player, "play"), {}, CONNECT_ONESHOT);
    // Starting at 0.3 s leaves 0.2 s, which is two steps. The position is already right before
    // anything has been mixed.
    player->play(0.3);
    EXPECT_DOUBLE_EQ(player->get_playback_position(), 0.3);
    step(0.1);
    EXPECT_EQ(finished, 0);
    step(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(player->is_playing());  // started again from the start by the handler
    step(0.1);
    EXPECT_DOUBLE_EQ(player->get_playback_position(), 0.1);
}

TEST_F(AudioStreamPlayerTest, ALoopingStreamNeverFinishes) {
    const Ref<AudioStream> loop = test::sine_stream(kRate, 1, kRate / 2);
    loop->set_loop(true);
    player->set_stream(loop);
    player->set("playing", true);
    for (int i = 0; i < 12; ++i) step(0.1);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(player->is_playing());
    EXPECT_NEAR(player->get_playback_position(), 0.2, 1e-9);  // 1.2 s into a 0.5 s loop
    // The length is that of one pass, whatever the number of loops played.
    EXPECT_DOUBLE_EQ(player->get_stream_length(), 0.5);
}

TEST_F(AudioStreamPlayerTest, CannotPlayOutsideTheTree) {
    // Lives on the stack and is never added to the tree. The refusal names both the node and the
    // stream, whose path sine_stream builds from the rate.
    AudioStreamPlayer outside;
    outside.set_name("Outside");
    outside.set_stream(half_second);
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    outside.play();
    EXPECT_FALSE(outside.is_playing());
    EXPECT_EQ(lines,
              std::vector<std::string>{
                  "Outside cannot play res://Audio/sine_48000.ogg: it is not in the scene tree"});
}

}  // namespace
}  // namespace vn
