/*
 * Tests how a playback turns decoded Ogg Vorbis into stereo frames at the mix rate: resampling,
 * looping, seeking and damaged data. The pattern is to encode a sine wave, start a playback and
 * drain it with play_to_end, which stops at the end of the stream or at a frame limit. Where exact
 * samples matter, the result is compared with another decode of the same bytes and not with the
 * sine itself, because Vorbis is lossy.
 */
#include "engine/audio/audio_stream_playback.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_stream.h"
#include "tests/engine/audio/audio_test_streams.h"
#include "tests/engine/audio/ogg_test_encoder.h"

namespace vn {
namespace {

constexpr int kMixRate = 48000;

// Looks at the left channel only, stepping two samples at a time. Zero counts as positive, so a
// sample of exactly 0 between a negative and a positive one gives one change, not two.
int sign_changes(const std::vector<float>& stereo) {
    int changes = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        if ((stereo[i - 2] < 0.0f) != (stereo[i] < 0.0f)) ++changes;
    }
    return changes;
}

struct RateCase {
    int source_rate;
    int64_t source_frames;
};

TEST(AudioStreamPlayback, ResamplingKeepsTheDurationAndThePitch) {
    const RateCase cases[] = {
        {48000, 24000}, {44100, 22050}, {22050, 11025}, {96000, 48000}, {44100, 1000}};
    for (const RateCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.source_rate << " Hz, " << c.source_frames << " frames");
        const Ref<AudioStream> stream = test::sine_stream(c.source_rate, 1, c.source_frames);
        ASSERT_TRUE(stream);
        auto playback = stream->instantiate_playback(kMixRate);
        // The limit is ten seconds, far above the half second of the longest case, so the length
        // of the output is set by the stream and not by the limit.
        const std::vector<float> out = test::play_to_end(*playback, 10 * kMixRate);

        // ceil(N * mix_rate / source_rate) frames: the same time at the new rate.
        const int64_t expected = (c.source_frames * kMixRate + c.source_rate - 1) / c.source_rate;
        // The case that does not divide evenly is 1000 frames at 44100 Hz: 1000 * 48000 / 44100 is
        // about 1088.4, so 1089 frames are expected.
        EXPECT_EQ(static_cast<int64_t>(out.size() / 2), expected);
        EXPECT_TRUE(playback->is_ended());
        EXPECT_DOUBLE_EQ(playback->get_position(), stream->get_length());
        // A 440 Hz sine crosses zero 880 times a second at any rate.
        const double seconds = static_cast<double>(c.source_frames) / c.source_rate;
        // Half a second should give 440 changes. The tolerance of 2 covers crossings that fall
        // right at the start or the end.
        EXPECT_NEAR(sign_changes(out), 880.0 * seconds, 2.0);
    }
}

TEST(AudioStreamPlayback, AtTheMixRateGivesTheDecodedFramesUnchanged) {
    const auto samples = test::sine_wave(2, kMixRate, 5000);
    // The bytes are shared by two decoders, each with a read position of its own, so draining the
    // reference does not affect the playback.
    auto bytes =
        std::make_shared<const std::vector<uint8_t>>(test::encode_ogg(samples, 2, kMixRate));
    std::string error;
    auto reference = OggVorbisDecoder::open(bytes, &error);
    std::vector<float> decoded(2 * 6000);
    long total = 0;
    // read returns the number of frames it delivered, which may be fewer than asked for; zero or a
    // negative value ends the loop. The buffer has room for 6000 frames, so a stream longer than
    // the expected 5000 would show up in total.
    for (long got; (got = reference->read(decoded.data() + 2 * total, 6000 - total)) > 0;)
        total += got;
    decoded.resize(2 * static_cast<size_t>(total));

    AudioStreamPlayback playback(OggVorbisDecoder::open(bytes, &error), kMixRate, false);
    EXPECT_EQ(test::play_to_end(playback, 6000), decoded);
    EXPECT_EQ(total, 5000);
}

TEST(AudioStreamPlayback, LoopingGoesOnFromTheFirstFrameAfterTheLast) {
    const Ref<AudioStream> stream = test::sine_stream(kMixRate, 1, 4000);
    stream->set("loop", true);
    auto playback = stream->instantiate_playback(kMixRate);
    const std::vector<float> out = test::play_to_end(*playback, 10000);

    ASSERT_EQ(out.size(), 2u * 10000);
    EXPECT_FALSE(playback->is_ended());
    // Compares the first pass of 4000 frames with the second, sample by sample. They must be
    // equal, so a gap or a fade at the seam would fail here.
    for (size_t i = 0; i < 2 * 4000; ++i) {
        ASSERT_EQ(out[i], out[i + 2 * 4000]) << "sample " << i;
    }
    EXPECT_DOUBLE_EQ(playback->get_position(), 2000.0 / kMixRate);  // 10000 = 2 * 4000 + 2000
}

struct SeekCase {
    double seconds;
    double position;
    size_t frames_left;
};

TEST(AudioStreamPlayback, SeekingStartsAtThatTimeClampedToTheStream) {
    const Ref<AudioStream> stream = test::sine_stream(kMixRate, 1, 24000);  // 0.5 s
    auto reference = stream->instantiate_playback(kMixRate);
    const std::vector<float> whole = test::play_to_end(*reference, 24000);

    // At 48000 Hz, 0.25 s is frame 12000 of 24000, which leaves 12000. Negative times and NaN go
    // to the start, and times at or past 0.5 s go to the end, where nothing is left to play.
    const SeekCase cases[] = {
        {0.25, 0.25, 12000}, {-1.0, 0.0, 24000}, {0.5, 0.5, 0}, {7.0, 0.5, 0}, {NAN, 0.0, 24000}};
    for (const SeekCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto playback = stream->instantiate_playback(kMixRate);
        playback->seek(c.seconds);
        EXPECT_DOUBLE_EQ(playback->get_position(), c.position);
        const std::vector<float> rest = test::play_to_end(*playback, 24000);
        ASSERT_EQ(rest.size(), 2 * c.frames_left);
        // What is left after seeking must equal the tail of the uninterrupted run exactly, so a
        // seek that is one frame off fails.
        EXPECT_TRUE(std::equal(rest.begin(), rest.end(), whole.end() - rest.size()));
        EXPECT_TRUE(playback->is_ended());
    }
}

TEST(AudioStreamPlayback, DamagedOrCutAudioDataEndsPlaybackWithoutHanging) {
    const auto samples = test::sine_wave(1, kMixRate, 10 * kMixRate);  // long enough for many pages
    const std::vector<uint8_t> good = test::encode_ogg(samples, 1, kMixRate);
    std::vector<uint8_t> scrambled = good;
    // Past the headers, which take the first few kilobytes.
    for (size_t i = good.size() * 3 / 4; i < good.size() * 3 / 4 + 40; ++i) scrambled[i] ^= 0xa7;
    std::vector<uint8_t> cut = good;
    cut.resize(good.size() * 2 / 3);

    for (const auto* bytes : {&scrambled, &cut}) {
        SCOPED_TRACE(bytes == &cut ? "cut" : "scrambled");
        const Ref<AudioStream> stream = AudioStream::load_from_bytes(*bytes, "res://damaged.ogg");
        // The headers are intact in both variants, so opening has to succeed; the damage may only
        // show during playback.
        ASSERT_TRUE(stream);
        stream->set_loop(false);
        auto playback = stream->instantiate_playback(kMixRate);
        // The limit is one second more than the ten seconds encoded. A playback that never ended
        // would stop here at the limit and fail the is_ended check.
        const std::vector<float> out = test::play_to_end(*playback, 11 * kMixRate);
        EXPECT_TRUE(playback->is_ended());
        EXPECT_GT(out.size(), 2u * kMixRate);  // what comes before the damage plays
        // Damaged data must not come out as samples beyond full scale.
        EXPECT_LE(test::peak(out), 1.0f);
    }
}

}  // namespace
}  // namespace vn
