/*
 * Produces Ogg Vorbis files in memory, so the tests need no sound files. Samples go in chunks into
 * the libvorbis analysis, come out as packets, are packed into pages by libogg and are appended to
 * one byte vector. The header packets have to come before the audio, and an empty write at the end
 * marks the last packet.
 */
#include "tests/engine/audio/ogg_test_encoder.h"

#include <vorbis/vorbisenc.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vn::test {

std::vector<float> sine_wave(int channels, int rate, int64_t frames, double frequency,
                             float amplitude) {
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (int64_t i = 0; i < frames; ++i) {
        // The phase is worked out from the frame index and not added up, so rounding errors do not
        // grow over a long wave.
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        const auto value = static_cast<float>(amplitude * std::sin(phase));
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(i * channels + c)] = value;
    }
    return samples;
}

namespace {

// Copies the page at once, because header and body point into memory owned by the ogg stream,
// which later calls reuse.
void append_page(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encode_ogg(const std::vector<float>& samples, int channels, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    int setup = 0;
    {
#if defined(__SANITIZE_ADDRESS__)
        // libvorbisenc 1.3.7 leaks part of its setup for more than two channels.
        const __lsan::ScopedDisabler library_leak;
#endif
        setup = vorbis_encode_init_vbr(&info, channels, rate, 0.4f);
    }
    if (setup != 0) {
        // An empty vector tells the caller that the encoder does not support this rate or channel
        // count.
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<uint8_t> out;
    ogg_page page;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    // Vorbis requires the headers in this order. The flush below forces them out even if a page is
    // not full, so the audio starts on a page of its own.
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

    auto encode_written = [&] {
        // One write may yield no block or several, so this drains whatever is ready. The packets
        // come from the bitrate calls, which is why vorbis_analysis gets a null packet.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append_page(out, page);
            }
        }
    };
    const long frames = static_cast<long>(samples.size()) / channels;
    constexpr long kChunk = 1024;
    for (long done = 0; done < frames; done += kChunk) {
        // The last chunk is usually shorter: 5000 frames give four chunks of 1024 and one of 904.
        const long count = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (long i = 0; i < count; ++i) {
            // The input is interleaved, while libvorbis wants one array per channel.
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        encode_written();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    // Ending the stream releases the blocks still held back, and the flush below writes out the
    // last page even if it is only partly filled.
    encode_written();
    while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

    // Released in reverse order of setup: the block depends on the dsp state, and that depends on
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace vn::test
