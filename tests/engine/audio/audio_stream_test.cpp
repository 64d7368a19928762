/*
 * Tests loading a stream from bytes in memory, both for what it reports about good data and for
 * how it refuses bad data. Good streams are encoded on the spot, and their length, channels and
 * rate are compared with what was encoded. Bad input is made by cutting or altering a valid file,
 * and each kind must give a null stream and exactly one line with the path and the reason.
 */
#include "engine/audio/audio_stream.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"
#include "tests/engine/audio/audio_test_streams.h"
#include "tests/engine/audio/ogg_test_encoder.h"

namespace vn {
namespace {

struct LengthCase {
    int rate;
    int channels;
    int64_t frames;
};

TEST(AudioStream, ReportsItsExactLengthAndLayout) {
    // Frame counts such as 5513 at 22050 Hz give no round length, so a length rounded to
    // milliseconds or whole blocks would fail.
    const LengthCase cases[] = {
        {48000, 1, 12000}, {44100, 2, 22050}, {22050, 1, 5513}, {32000, 2, 1001}};
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.frames);
        const Ref<AudioStream> stream = test::sine_stream(c.rate, c.channels, c.frames);
        ASSERT_TRUE(stream);
        EXPECT_DOUBLE_EQ(stream->get_length(), static_cast<double>(c.frames) / c.rate);
        EXPECT_EQ(stream->get_channels(), c.channels);
        EXPECT_EQ(stream->get_source_rate(), c.rate);
        EXPECT_FALSE(stream->has_loop());
    }
}

// Each caller gets a fresh 0.1 s mono file that it can damage freely.
std::vector<uint8_t> valid_ogg() {
    return test::encode_ogg(test::sine_wave(1, 48000, 4800), 1, 48000);
}

struct BadFileCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
};

TEST(AudioStream, RefusesBytesThatAreNoPlayableVorbisStreamNamingTheFile) {
    std::vector<uint8_t> truncated = valid_ogg();
    truncated.resize(40);  // inside the first page
    std::vector<uint8_t> bad_header = valid_ogg();
    for (size_t i = 40; i < 60; ++i) bad_header[i] ^= 0x5a;  // the page checksum no longer holds
    const std::string text = "this is not a sound";

    // The first four are refused as not being Vorbis at all. The six-channel file is properly
    // encoded and is turned down only for its layout, so its reason is a different one.
    const BadFileCase cases[] = {
        {"empty", {}, "not an Ogg Vorbis stream"},
        {"text", {text.begin(), text.end()}, "not an Ogg Vorbis stream"},
        {"truncated", truncated, "not an Ogg Vorbis stream"},
        {"damaged header", bad_header, "not an Ogg Vorbis stream"},
        {"six channels", test::encode_ogg(test::sine_wave(6, 48000, 4800), 6, 48000),
         "it has 6 channels; mono and stereo are played"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
        const Ref<AudioStream> stream =
            AudioStream::load_from_bytes(c.bytes, "res://Audio/bad.ogg");
        EXPECT_FALSE(stream);
        // Asserted, not just expected, because the next check reads lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0],
                  std::string("Cannot load audio stream res://Audio/bad.ogg: ") + c.reason);
    }
}

}  // namespace
}  // namespace vn
