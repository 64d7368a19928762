/*
 * Checks the music, effects and bus volumes of Audio on a headless server, frame by frame. Music
 * runs on two players: a faded change while one is playing starts the new track on the other,
 * swaps their roles of current and previous, and stops the old one when its fade ends. The tests
 * make a change, move time on, and read the players, the voice count, the printed lines and the
 * flags in VNData. A cross-fade takes 2 s, so a gain moves by 0.25 in half a second.
 */
#include "game/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_server.h"
#include "engine/audio/sound_library.h"
#include "engine/io/dictionary_data.h"
#include "tests/game/audio/audio_fixture.h"
#include "tests/support/same_value.h"

namespace vn {
namespace {

using test::same_value;

// The level in decibels of a gain of 0, where a fade-in starts.
constexpr double kSilence = -std::numeric_limits<double>::infinity();

class AudioTest : public test::AudioFixture {
protected:
    // Reads the stream out of the music record itself, so comparing it with a player's stream
    // shows which list entry is playing.
    Ref<AudioStream> track(size_t index) const {
        return Ref<AudioStream>::from_variant(
            audio->get_bgm_data()[index].to_object<DictionaryData>()->data().get("stream"));
    }
    bool plays(const AudioStreamPlayer* player, size_t index) const {
        return player->is_playing() && player->get_stream() == track(index);
    }
    Ref<AudioStream> effect(const char* name) const {
        return dynamic_cast<SoundLibrary*>(audio->get_node_or_null("SFXRes"))->get_sound(name);
    }

    // The levels of both players at a time after a change, as linear gains.
    struct Levels {
        double at;
        double current;
        double previous;
        bool previous_playing;
    };
    // Has to be called right after the change, with samples in rising order: each time counts from
    // the change, and run() gets the difference to the sample before. Samples at 0.5, 1.0 and 2.0
    // run 0.5, 0.5 and 1.0 s.
    void expect_fade(const std::vector<Levels>& samples, const AudioStreamPlayer* current,
                     const AudioStreamPlayer* previous) {
        double now = 0.0;
        for (const Levels& sample : samples) {
            SCOPED_TRACE(testing::Message() << sample.at << " s after the change");
            run(sample.at - now);
            now = sample.at;
            EXPECT_NEAR(level(current), sample.current, 1e-9);
            EXPECT_TRUE(current->is_playing());
            EXPECT_EQ(previous->is_playing(), sample.previous_playing);
            if (sample.previous_playing) {
                EXPECT_NEAR(level(previous), sample.previous, 1e-9);
            }
        }
    }
};

TEST_F(AudioTest, ListsTheMusicRecordsOfItsFolderInOrder) {
    ASSERT_TRUE(audio && bgm && bgm2 && sfx);
    std::vector<std::string> titles;
    for (const Variant& record : audio->get_bgm_data()) {
        titles.push_back(record.to_object<DictionaryData>()->data().get("title").to_string());
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"track_dawn", "track_rain", "track_road", "track_dusk"}));
    EXPECT_EQ(audio->current_player(), bgm);
    EXPECT_EQ(audio->previous_player(), bgm2);
    EXPECT_EQ(bgm->get_bus(), "BGM");
    EXPECT_EQ(sfx->get_bus(), "SFX");
    EXPECT_EQ(audio->get("crossfade_time"), Variant(2.0));
}

// Nothing plays before this change, so bgm stays the current player and bgm2 is not started.
TEST_F(AudioTest, TheFirstChangeFadesInWithoutASwap) {
    audio->change_bgm(1);
    EXPECT_TRUE(printed.has({"Changing BGM to track_rain"}));
    EXPECT_EQ(audio->current_player(), bgm);
    EXPECT_TRUE(plays(bgm, 1));
    EXPECT_EQ(bgm->get_volume_db(), kSilence);
    expect_fade({{0.5, 0.25, 0, false}, {1.0, 0.5, 0, false}, {2.0, 1.0, 0, false}}, bgm, bgm2);
    EXPECT_EQ(bgm->get_volume_db(), 0.0);
    EXPECT_EQ(voices(), 1u);
    // Unlocking index 1 makes a list of two entries; the skipped index 0 stays null.
    EXPECT_TRUE(same_value(data->get_bgm_states(), Array{Variant(), true}));
}

TEST_F(AudioTest, ASecondChangeSwapsThePlayersAndFadesTheOldOneFromFullVolume) {
    audio->change_bgm(1);
    run(1.0);  // halfway in: the fade-out still starts from full volume
    audio->change_bgm(3);
    EXPECT_EQ(audio->current_player(), bgm2);
    EXPECT_EQ(audio->previous_player(), bgm);
    EXPECT_TRUE(plays(bgm2, 3));
    EXPECT_EQ(bgm2->get_volume_db(), kSilence);
    // The old player ramps down from 1.0, not from the 0.5 it had reached: 0.75 after 0.5 s, 0.05
    // after 1.9 s, and at 2.0 s it is stopped.
    expect_fade({{0.5, 0.25, 0.75, true},
                 {1.0, 0.5, 0.5, true},
                 {1.9, 0.95, 0.05, true},
                 {2.0, 1.0, 0, false}},
                bgm2, bgm);
    EXPECT_EQ(voices(), 1u);
    EXPECT_TRUE(plays(bgm2, 3));
    EXPECT_TRUE(same_value(data->get_bgm_states(), Array{Variant(), true, Variant(), true}));
}

// bgm is still fading out, with its stop due 1 s later, when track 2 needs a player. It is
// restarted for the new track while bgm2 fades from full volume. Running past that due time shows
// that the old stop no longer hits bgm.
TEST_F(AudioTest, AChangeDuringACrossFadeReusesThePlayerFadingOut) {
    audio->change_bgm(0);
    run(3.0);
    audio->change_bgm(1);  // bgm fades out, bgm2 in
    run(1.0);
    audio->change_bgm(2);
    EXPECT_EQ(audio->current_player(), bgm);
    EXPECT_TRUE(plays(bgm, 2));
    EXPECT_LT(bgm->get_playback_position(), 1e-9) << "the new stream from its start";
    expect_fade({{0.5, 0.25, 0.75, true}, {1.5, 0.75, 0.25, true}, {2.0, 1.0, 0, false}}, bgm,
                bgm2);
    run(1.0);
    EXPECT_TRUE(plays(bgm, 2)) << "the stop once pending for this player was cancelled";
    EXPECT_EQ(voices(), 1u);
}

// A cross-fade is linear in gain, but the stop is linear in decibels: 0 to -60 over 2 s, so 0.5 s
// gives -15 and 1.9 s gives -57. It starts from 0 although the fade-in was only halfway.
TEST_F(AudioTest, StoppingFadesToMinusSixtyDecibelsAndUnlocksNothing) {
    audio->change_bgm(0);
    run(1.0);  // the fade-in goes on under the stop's ramp
    printed.clear();
    audio->change_bgm(-1);
    EXPECT_TRUE(printed.has({"Stopping BGM"}));
    EXPECT_FALSE(printed.has({"Changing BGM"}));
    const std::pair<double, double> ramp[] = {{0.5, -15.0}, {1.0, -30.0}, {1.9, -57.0}};
    double now = 0.0;
    for (const auto& [at, db] : ramp) {
        SCOPED_TRACE(at);
        run(at - now);
        now = at;
        EXPECT_NEAR(bgm->get_volume_db(), db, 1e-9);
        EXPECT_TRUE(bgm->is_playing());
    }
    run(0.1);
    EXPECT_FALSE(bgm->is_playing());
    EXPECT_EQ(bgm->get_volume_db(), -60.0);
    run(1.0);
    EXPECT_EQ(bgm->get_volume_db(), -60.0) << "until the next change";
    EXPECT_TRUE(same_value(data->get_bgm_states(), Array{true}));
}

// The instant form stays on the current player: track 2 starts on bgm, and once a cross-fade has
// made bgm2 current, track 3 starts there. Pending fades have to be dropped too, or the stop begun
// 1 s earlier would silence track 2 during the next 2 s.
TEST_F(AudioTest, TheInstantFormSwitchesAtFullVolume) {
    audio->change_bgm(0);
    run(3.0);
    audio->stop_bgm();
    run(1.0);
    audio->change_bgm(2, true);
    EXPECT_TRUE(plays(bgm, 2));
    EXPECT_EQ(bgm->get_volume_db(), 0.0);
    run(2.0);
    EXPECT_TRUE(plays(bgm, 2)) << "the faded stop was abandoned";
    EXPECT_EQ(bgm->get_volume_db(), 0.0);

    audio->change_bgm(1);  // a cross-fade, cut short by an instant change
    run(1.0);
    audio->change_bgm(3, true);
    EXPECT_TRUE(plays(bgm2, 3));
    EXPECT_FALSE(bgm->is_playing()) << "nothing is left fading";
    EXPECT_EQ(bgm2->get_volume_db(), 0.0);
    audio->stop_bgm(true);
    EXPECT_FALSE(bgm2->is_playing());
    EXPECT_EQ(voices(), 0u);
}

TEST_F(AudioTest, PausingHoldsTheCurrentPlayerWhereItStands) {
    audio->change_bgm(0);
    run(2.5);
    audio->pause_bgm();
    const double position = bgm->get_playback_position();
    run(1.0);
    // A paused player still counts as playing; its position is what stands still.
    EXPECT_TRUE(bgm->is_playing());
    EXPECT_EQ(bgm->get_playback_position(), position);
    audio->resume_bgm();
    run(0.5);
    EXPECT_NEAR(bgm->get_playback_position(), position + 0.5, 1e-6);
}

TEST_F(AudioTest, EffectsPlayUnlessAStrongerOneIsPlaying) {
    add_effect("a", 0.5);
    add_effect("b", 0.5);
    add_effect("c", 0.5);
    struct Step {
        const char* name;
        int64_t priority;
        double then;  // seconds run afterwards
        const char* playing;
    };
    // The rows share one player and build on each other. c lasts 0.5 s, so the 0.6 s after the
    // fourth row let it end, and b then plays at priority 1, where it was refused before.
    const Step steps[] = {
        {"a", 2, 0.2, "a"},       {"b", 1, 0.0, "a"},  // dropped
        {"c", 2, 0.0, "c"},                            // equal priority cuts a off
        {"b", 1, 0.6, "c"},                            // dropped; c then ends
        {"b", 1, 0.0, "b"},                            // once nothing plays, any priority does
        {"missing", 9, 0.0, "b"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.name << " at priority " << step.priority);
        printed.clear();
        audio->play_sfx(step.name, step.priority);
        EXPECT_TRUE(sfx->is_playing());
        EXPECT_EQ(sfx->get_stream(), effect(step.playing));
        run(step.then);
    }
    EXPECT_TRUE(printed.lines().empty()) << "a missing effect prints nothing";
    // Still the priority of b: the missing effect at 9 left it untouched.
    EXPECT_EQ(audio->get_sfx_priority(), 1);
}

TEST_F(AudioTest, BusVolumesFollowTheSettingsScale) {
    AudioServer& buses = server;
    struct Case {
        double value;
        double db;
        bool mute;
        const char* printed;
    };
    // The value is divided by the scale's 100, so 60 becomes 0.6 and 0.5 becomes 0.005; below the
    // minimum, -10 counts as 0. A gain of 0 mutes the bus, and db is then not compared.
    const Case cases[] = {
        {60, 20 * std::log10(0.6), false, "BGM scaled volume is 0.6"},
        {100, 0.0, false, "BGM scaled volume is 1"},
        {0.5, 20 * std::log10(0.005), false, "BGM scaled volume is 0.005"},
        {0, kSilence, true, "BGM scaled volume is 0"},
        {-10, kSilence, true, "BGM scaled volume is 0"},
    };
    const int bus = buses.get_bus_index("BGM");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        printed.clear();
        audio->call("set_volume", "BGM", c.value);
        EXPECT_EQ(buses.is_bus_mute(bus), c.mute);
        if (!c.mute) {
            EXPECT_NEAR(buses.get_bus_volume_db(bus), c.db, 1e-9);
        }
        EXPECT_TRUE(printed.has({c.printed})) << printed.lines().back();
    }
    audio->set_volume("BGM", 60);
    EXPECT_NEAR(buses.get_bus_volume_db(bus), -4.437, 5e-4);
}

TEST_F(AudioTest, ScenesCallItByNameAndFindItFromAnyNode) {
    audio->call("change_bgm", 2);
    EXPECT_TRUE(plays(bgm, 2));
    audio->call("change_bgm", -1, true);
    EXPECT_FALSE(bgm->is_playing());
    EXPECT_EQ(Audio::of(*bgm2), audio);
    EXPECT_EQ(audio->get("BGMPlayers"), Variant(Array{Variant(bgm), Variant(bgm2)}));
}

TEST_F(AudioTest, WithoutVNDataTheMusicStillChanges) {
    // Freed here, so data must not be used in the rest of the test. The unlock cannot be recorded
    // and a line says so, but the track starts all the same.
    data->free();
    audio->change_bgm(0);
    EXPECT_TRUE(printed.has({"VNData", "not in the scene tree"}));
    EXPECT_TRUE(plays(bgm, 0));
}

TEST_F(AudioTest, ATrackBeyondTheListIsALine) {
    // Valid indices are 0 to 3, so 4 is the first one past the end; nothing starts and no flag is
    // set.
    audio->change_bgm(4);
    EXPECT_TRUE(printed.has({"There is no music track 4: the music list holds 4"}));
    EXPECT_FALSE(bgm->is_playing());
    EXPECT_TRUE(data->get_bgm_states().empty());
}

}  // namespace
}  // namespace vn
