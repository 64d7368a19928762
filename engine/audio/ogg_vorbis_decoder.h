#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vn {

// Decodes an Ogg Vorbis file held in memory, a block at a time, into interleaved stereo
// floats at the file's own rate (a mono file is sent to both sides). Each decoder keeps its
// own position, so any number can read the same bytes at once.
class OggVorbisDecoder {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

    struct Info {
        int channels = 0;
        int rate = 0;        // frames per second
        int64_t frames = 0;  // exact length in frames
    };

    // Null when the bytes are not a playable Ogg Vorbis stream; error then says why.
    static std::unique_ptr<OggVorbisDecoder> open(Bytes bytes, std::string* error);
    ~OggVorbisDecoder();

    const Info& info() const { return info_; }
    // Decodes up to max_frames frames into stereo; 0 at the end of the stream, -1 when the
    // data is damaged from here on.
    long read(float* stereo, long max_frames);
    // Moves to a frame (clamped to the stream); false when the data cannot be sought.
    bool seek(int64_t frame);

private:
    struct Handle;
    OggVorbisDecoder(std::unique_ptr<Handle> handle, Info info);

    std::unique_ptr<Handle> handle_;
    Info info_;
};

}  // namespace vn
