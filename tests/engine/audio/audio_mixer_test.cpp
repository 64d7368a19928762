/*
 * Checks the mixer that adds up voices into stereo blocks: gains, clipping, glides, pauses, the
 * end of a voice and changes made while another thread mixes. The fixture plays the test stream
 * once outside the mixer and keeps the frames as a reference, so expected output is that reference
 * times a factor. Mixing moves the voices forward, so successive calls to mix continue the same
 * sound, and the number of frames asked for sets the position.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "tests/engine/audio/audio_test_streams.h"

namespace vn {
namespace {

constexpr int kRate = 48000;
// A quarter of a second at 48000 frames a second.
constexpr size_t kFrames = 12000;    // the whole test stream
constexpr size_t kRampFrames = 240;  // 5 ms

class AudioMixerTest : public testing::Test {
protected:
    // The reference is played from a playback of its own, so making it does not move the voices of
    // a test.
    AudioMixerTest() : mixer(kRate), stream(test::sine_stream(kRate, 1, kFrames)) {
        reference = test::play_to_end(*playback(), kFrames);
    }

    std::unique_ptr<AudioStreamPlayback> playback() { return stream->instantiate_playback(kRate); }

    // Samples are interleaved, two to a frame, so frame n starts at index 2 * n; the tests below
    // index by that rule.
    std::vector<float> mix(size_t frames) {
        std::vector<float> out(2 * frames);
        mixer.mix(out.data(), frames);
        return out;
    }

    AudioMixer mixer;
    Ref<AudioStream> stream;
    std::vector<float> reference;  // the stream's frames at gain 1
};

struct GainCase {
    const char* name;
    float voice_gain;
    int bus;
    std::vector<float> bus_gains;
    // What the reference is multiplied by: voice gain times bus gain, or 0 where one of them is
    // unusable.
    float factor;
};

TEST_F(AudioMixerTest, ScalesEachVoiceByItsGainTimesItsBusGain) {
    const GainCase cases[] = {
        {"unity", 1.0f, 0, {1.0f}, 1.0f},
        {"voice at half", 0.5f, 0, {1.0f}, 0.5f},
        {"bus at a quarter", 1.0f, 1, {1.0f, 0.25f}, 0.25f},
        {"both at half", 0.5f, 1, {1.0f, 0.5f}, 0.25f},
        {"bus without a gain", 1.0f, 2, {1.0f, 1.0f}, 0.0f},
        {"gain that is not a number", NAN, 0, {1.0f}, 0.0f},
        {"negative gain", -1.0f, 0, {1.0f}, 0.0f},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the voice is added. A voice on a bus beyond the list is silent: bus 2 has no
        // entry among two gains.
        mixer.set_bus_gains(c.bus_gains);
        const auto voice = mixer.add_voice(playback(), c.bus, c.voice_gain, false);
        const std::vector<float> out = mix(kFrames);
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_NEAR(out[i], reference[i] * c.factor, 1e-6f) << "sample " << i;
        }
        // Without this the voice would stay in the mixer and be counted among the voices of the
        // next case.
        mixer.remove_voice(voice);
    }
}

TEST_F(AudioMixerTest, SumsTheVoicesAndClipsTheSumToUnity) {
    mixer.set_bus_gains({1.0f});
    // Each voice alone peaks at 0.5 * 1.5 = 0.75 and would not clip. Together they reach 1.5, so
    // the limit has to act on the sum.
    mixer.add_voice(playback(), 0, 1.5f, false);
    mixer.add_voice(playback(), 0, 1.5f, false);
    const std::vector<float> out = mix(kFrames);  // a sine of peak 0.5 three times over
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_FLOAT_EQ(out[i], std::clamp(reference[i] * 3.0f, -1.0f, 1.0f)) << "sample " << i;
    }
    EXPECT_FLOAT_EQ(test::peak(out), 1.0f);
}

TEST_F(AudioMixerTest, AGainChangeGlidesOverFiveMilliseconds) {
    mixer.set_bus_gains({1.0f});
    const auto voice = mixer.add_voice(playback(), 0, 1.0f, false);
    // The gain changes between two blocks, so the glide begins exactly at frame 1000 of the joined
    // output.
    std::vector<float> out = mix(1000);
    mixer.set_voice_gain(voice, 0.0f);
    const std::vector<float> after = mix(1000);
    out.insert(out.end(), after.begin(), after.end());

    float previous_gain = 1.0f;
    for (size_t frame = 1000; frame < 1000 + kRampFrames; ++frame) {
        const float source = reference[2 * frame];
        // The gain is recovered by dividing output by source, which is unreliable where the sine
        // is close to zero, so those frames are left out.
        if (std::abs(source) < 0.05f) continue;
        const float gain = out[2 * frame] / source;
        EXPECT_LE(gain, previous_gain + 1e-4f) << "frame " << frame;
        EXPECT_GE(gain, -1e-4f) << "frame " << frame;
        previous_gain = gain;
    }
    EXPECT_LT(previous_gain, 0.05f);
    EXPECT_GT(test::peak({out.begin() + 2000, out.begin() + 2100}), 0.1f);  // no jump to silence
    // From frame 1240 on the output is exactly zero, not merely quiet. The index is doubled
    // because a frame has two samples.
    EXPECT_EQ(test::peak({out.begin() + 2 * (1000 + kRampFrames), out.end()}), 0.0f);
}

TEST_F(AudioMixerTest, APausedVoiceIsSilentAndHoldsItsPosition) {
    mixer.set_bus_gains({1.0f});
    const auto voice = mixer.add_voice(playback(), 0, 1.0f, false);
    std::vector<float> heard = mix(3000);
    mixer.set_voice_paused(voice, true);
    // A pause takes effect at once, with no glide, and the 5000 frames mixed meanwhile do not move
    // the voice: it stays at 3000 / 48000 = 0.0625 s.
    EXPECT_EQ(test::peak(mix(5000)), 0.0f);
    EXPECT_DOUBLE_EQ(mixer.get_voice_state(voice)->position, 3000.0 / kRate);
    EXPECT_TRUE(mixer.get_voice_state(voice)->paused);

    mixer.set_voice_paused(voice, false);
    const std::vector<float> rest = mix(kFrames - 3000);
    heard.insert(heard.end(), rest.begin(), rest.end());
    // Exact equality: the pause neither drops nor repeats a frame, and resuming does not fade in.
    EXPECT_EQ(heard, reference);
    EXPECT_TRUE(mixer.get_voice_state(voice)->ended);
}

TEST_F(AudioMixerTest, AnEndedVoiceStaysUntilRemoved) {
    mixer.set_bus_gains({1.0f});
    const auto voice = mixer.add_voice(playback(), 0, 1.0f, false);
    // Mixing 100 frames past the end must not push the position beyond the stream's length.
    mix(kFrames + 100);
    ASSERT_TRUE(mixer.get_voice_state(voice));
    EXPECT_TRUE(mixer.get_voice_state(voice)->ended);
    EXPECT_DOUBLE_EQ(mixer.get_voice_state(voice)->position, stream->get_length());

    mixer.remove_voice(voice);
    EXPECT_FALSE(mixer.get_voice_state(voice));
    EXPECT_EQ(mixer.get_voice_count(), 0u);
    // A null playback adds no voice and gives the id 0.
    EXPECT_EQ(mixer.add_voice(nullptr, 0, 1.0f, false), 0u);
}

// Adds, changes and removes voices while a second thread mixes 400 blocks of 256 frames. What is
// checked is that samples stay within 1 and that the number of voices is right at the end.
TEST_F(AudioMixerTest, ChangesFromTheMainThreadWhileAnotherThreadMixes) {
    mixer.set_bus_gains({1.0f, 0.5f});
    std::thread output([this] {
        std::vector<float> block(2 * 256);
        for (int i = 0; i < 400; ++i) {
            mixer.mix(block.data(), 256);
            for (float sample : block) ASSERT_LE(std::abs(sample), 1.0f);
        }
    });
    std::vector<AudioMixer::VoiceId> voices;
    for (int i = 0; i < 200; ++i) {
        voices.push_back(mixer.add_voice(playback(), i % 2, 0.5f, false));
        // The oldest voice gets the gains 0, 1 and 2 in turn, so the mix can need clipping.
        mixer.set_voice_gain(voices.front(), static_cast<float>(i % 3));
        mixer.set_voice_paused(voices.back(), i % 5 == 0);
        // Keeps four voices: of the 200 added, the oldest is removed each time there are five.
        // Voices that have ended still count, so the final 4 does not depend on how far the other
        // thread got.
        if (voices.size() > 4) {
            mixer.remove_voice(voices.front());
            voices.erase(voices.begin());
        }
    }
    // The thread uses the fixture's mixer, so it has to finish before the count is read and the
    // fixture is destroyed.
    output.join();
    EXPECT_EQ(mixer.get_voice_count(), 4u);
}

}  // namespace
}  // namespace vn
