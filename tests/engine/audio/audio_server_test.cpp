/*
 * Checks the audio server from the outside: its bus list, the levels and mutes applied in the mix,
 * the number of frames each call to mix produces, and the choice between headless and device
 * output. In the headless tests a server is built from Settings, mix is called with a length in
 * seconds, and get_last_mix gives the interleaved stereo result. Printed lines are captured in a
 * vector, so warnings are compared as text. A server registers itself as the singleton while it
 * lives, so each test keeps its servers in a scope and has one alive at a time.
 */
#include "engine/audio/audio_server.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/print.h"
#include "tests/engine/audio/audio_test_streams.h"

namespace vn {
namespace {

using Settings = AudioServer::Settings;

// Reads the names by index from 0 upwards, so comparing the result checks the order of the buses
// as well as their names.
std::vector<std::string> bus_names(const AudioServer& server) {
    std::vector<std::string> names;
    for (int i = 0; i < server.get_bus_count(); ++i) names.push_back(server.get_bus_name(i));
    return names;
}

struct BusListCase {
    std::vector<std::string> listed;
    std::vector<std::string> buses;
    size_t lines;
};

TEST(AudioServer, TakesItsBusesFromTheListWithMasterFirst) {
    // Master ends up at index 0 whether it is missing from the list or stands later in it, and
    // neither case costs a printed line. In the third case the second BGM and the empty name are
    // dropped, which accounts for the two lines.
    const BusListCase cases[] = {
        {{"Master", "BGM", "SFX", "Voice"}, {"Master", "BGM", "SFX", "Voice"}, 0},
        {{"BGM", "SFX"}, {"Master", "BGM", "SFX"}, 0},
        {{"BGM", "Master", "BGM", ""}, {"Master", "BGM"}, 2},
        {{}, {"Master"}, 0},
    };
    for (const BusListCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.listed));
        std::vector<std::string> lines;
        // The capture has to exist before the server, because the lines about bad entries come
        // from building it. The vector is declared before the capture so that it outlives the
        // callback that writes to it.
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        const AudioServer server(Settings{c.listed});
        EXPECT_EQ(bus_names(server), c.buses);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(server.get_bus_index("Nowhere"), -1);
    }
}

struct LevelCase {
    const char* name;
    double bgm_db;
    double master_db;
    bool bgm_mute;
    bool master_mute;
    float factor;
};

TEST(AudioServer, BusLevelsAndMutesScaleWhatIsMixed) {
    // 4800 frames are 0.1 s at 48000 Hz, exactly what one mix(0.1) below takes. The amplitude of
    // 0.25 leaves room for the +6.02 dB case, which doubles it to about 0.5.
    const Ref<AudioStream> stream = test::sine_stream(48000, 2, 4800, 0.25f);
    const std::vector<float> reference =
        test::play_to_end(*stream->instantiate_playback(48000), 4800);
    // A level in dB scales samples by 10^(dB / 20), so -6.0206 gives 0.5 and +6.0206 gives 2. Bus
    // and Master multiply: 0.5 * 0.5 = 0.25 when both are lowered.
    const LevelCase cases[] = {
        {"both at 0 dB", 0.0, 0.0, false, false, 1.0f},
        {"bus at -6.02 dB", -6.0206, 0.0, false, false, 0.5f},
        {"Master at -6.02 dB", 0.0, -6.0206, false, false, 0.5f},
        {"both at -6.02 dB", -6.0206, -6.0206, false, false, 0.25f},
        {"bus at +6.02 dB", 6.0206, 0.0, false, false, 2.0f},
        {"bus at minus infinity", -INFINITY, 0.0, false, false, 0.0f},
        {"bus muted", 0.0, 0.0, true, false, 0.0f},
        {"Master muted", 0.0, 0.0, false, true, 0.0f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioServer server(Settings{{"Master", "BGM"}});
        const int bgm = server.get_bus_index("BGM");
        // Levels and mutes are set before the voice is added, and the comparison starts at sample
        // 0, so the full factor has to hold from the first frame on.
        server.set_bus_volume_db(bgm, c.bgm_db);
        server.set_bus_volume_db(0, c.master_db);
        server.set_bus_mute(bgm, c.bgm_mute);
        server.set_bus_mute(0, c.master_mute);
        server.get_mixer().add_voice(stream->instantiate_playback(48000), bgm, 1.0f, false);
        server.mix(0.1);

        const std::span<const float> out = server.get_last_mix();
        // The size is asserted first because the loop uses the same index for the mix and the
        // reference.
        ASSERT_EQ(out.size(), 2u * 4800);
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_NEAR(out[i], reference[i] * c.factor, 1e-4f) << "sample " << i;
        }
    }
}

// With two buses the valid indices are 0 and 1, so 2 tests the first index past the end and -1 the
// one below the start. Each bad call prints one line and leaves the real buses as they were.
TEST(AudioServer, KeepsTheLevelItWasGivenAndIgnoresIndicesThatAreNoBus) {
    AudioServer server(Settings{{"Master", "SFX"}});
    server.set_bus_volume_db(1, -4.44);
    server.set_bus_mute(1, true);
    std::vector<std::string> lines;
    {
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        server.set_bus_volume_db(2, -10.0);
        server.set_bus_mute(-1, true);
    }
    EXPECT_DOUBLE_EQ(server.get_bus_volume_db(1), -4.44);
    EXPECT_TRUE(server.is_bus_mute(1));
    EXPECT_FALSE(server.is_bus_mute(0));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"There is no audio bus 2", "There is no audio bus -1"}));
    // Calls the method by its name, as a script would, and expects the index back in a Variant.
    EXPECT_EQ(server.call("get_bus_index", "SFX"), Variant(1));
}

// The frames field is the total over all the steps, not the count for one step.
struct ClockCase {
    int rate;
    double step;
    int steps;
    int64_t frames;
};

TEST(AudioServer, HeadlessMixingFollowsTheClockFrameForFrame) {
    // The totals are rate * step * steps: 44100 / 30 = 1470 frames a step, and 7 steps make 10290.
    // A step such as 1.0 / 60 has no exact binary form, so cutting off a fraction in each call
    // could lose frames over a run.
    const ClockCase cases[] = {
        {48000, 1.0 / 60, 60, 48000},
        {44100, 1.0 / 60, 60, 44100},
        {48000, 0.1, 10, 48000},
        {44100, 1.0 / 30, 7, 10290},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, steps of " << c.step);
        AudioServer server(Settings{{"Master"}, AudioServer::Output::Headless, c.rate});
        int64_t total = 0;
        for (int i = 0; i < c.steps; ++i) {
            server.mix(c.step);
            total += static_cast<int64_t>(server.get_last_mix().size() / 2);
        }
        EXPECT_EQ(total, c.frames);
        // Zero, negative, NaN and infinite times must mix nothing. The result has to be empty each
        // time, not the block left over from the step before.
        for (double nothing : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
            server.mix(nothing);
            EXPECT_TRUE(server.get_last_mix().empty());
        }
    }
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    // The old value is copied into a string at once, since the setenv that follows may invalidate
    // the pointer getenv returned.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // An empty old_ leads to unsetenv, so a variable that did not exist before is removed
        // again instead of staying behind as an empty string.
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object; the string literals used
    // below do.
    const char* name_;
    std::string old_;
};

TEST(AudioServer, FallsBackToHeadlessMixingWithOneLineWhenNoDeviceOpens) {
    // Set before the server is built, since the server picks its output while it is constructed.
    // Being declared first, it is also restored last, after the server is gone.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    AudioServer server(Settings{{"Master"}, AudioServer::Output::Device});
    EXPECT_TRUE(server.is_headless());
    ASSERT_EQ(lines.size(), 1u);
    // Only the start and the end of the line are compared, because the text between the brackets
    // gives a reason that can vary.
    EXPECT_TRUE(lines[0].starts_with("No audio device (")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("); mixing without sound")) << lines[0];
    // After the fallback the server mixes on demand: 0.5 s at the default 48000 Hz is 24000 stereo
    // frames.
    server.mix(0.5);
    EXPECT_EQ(server.get_last_mix().size(), 2u * 24000);
}

TEST(AudioServer, PlaysThroughADeviceWhenOneOpens) {
    // SDL's dummy driver opens without any sound hardware, so the device path can run on a build
    // machine.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    AudioServer server(Settings{{"Master"}, AudioServer::Output::Device});
    EXPECT_FALSE(server.is_headless());
    EXPECT_EQ(AudioServer::get_singleton(), &server);
    server.mix(0.5);  // the device keeps its own time
    EXPECT_TRUE(server.get_last_mix().empty());
}

TEST(AudioServer, IsTheSingletonWhileItLives) {
    // This holds only if no server from an earlier test is still alive. The inner braces end the
    // server's life so that the last line can check that the pointer was cleared.
    EXPECT_EQ(AudioServer::get_singleton(), nullptr);
    {
        AudioServer server(Settings{});
        EXPECT_EQ(AudioServer::get_singleton(), &server);
    }
    EXPECT_EQ(AudioServer::get_singleton(), nullptr);
}

}  // namespace
}  // namespace vn
