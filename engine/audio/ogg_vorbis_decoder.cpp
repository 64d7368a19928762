/*
 * Opens a Vorbis file in memory through libvorbisfile and serves it as interleaved stereo floats.
 * open() connects the library to the bytes through the callbacks of MemoryReader, and builds a
 * decoder only once the layout, rate and length have passed its checks. After that, read() and
 * seek() move the position that the library keeps inside the Handle. The Handle holds the bytes,
 * the read offset and the library's state together, because the library goes on reading through
 * them until it is cleared.
 */
#include "engine/audio/ogg_vorbis_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace vn {

namespace {

// Rates beyond this are refused: they would only make a damaged header cost a lot of work.
constexpr int kMaxRate = 384000;

// The callbacks through which libvorbisfile reads the bytes in memory.
struct MemoryReader {
    // Shared ownership keeps the bytes alive for as long as the library may read them.
    OggVorbisDecoder::Bytes bytes;
    size_t position = 0;

    static size_t read(void* out, size_t size, size_t count, void* source) {
        auto* self = static_cast<MemoryReader*>(source);
        if (size == 0) return 0;
        const size_t left = self->bytes->size() - self->position;
        // Only whole items are copied and counted, as with fread: with 10 bytes left and items of
        // 4, two are copied and 2 bytes stay unread.
        const size_t items = std::min(count, left / size);
        if (items == 0) return 0;
        std::memcpy(out, self->bytes->data() + self->position, items * size);
        self->position += items * size;
        return items;
    }

    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto* self = static_cast<MemoryReader*>(source);
        const auto size = static_cast<ogg_int64_t>(self->bytes->size());
        ogg_int64_t base = 0;
        switch (whence) {
            case SEEK_SET:
                base = 0;
                break;
            case SEEK_CUR:
                base = static_cast<ogg_int64_t>(self->position);
                break;
            case SEEK_END:
                base = size;
                break;
            default:
                return -1;
        }
        // Compares the offset with the room on each side, since base + offset could overflow. With
        // 100 bytes and a position of 40, offsets from -40 to 60 pass; the end itself is a valid
        // position.
        if (offset < -base || offset > size - base) return -1;
        self->position = static_cast<size_t>(base + offset);
        return 0;
    }

    static long tell(void* source) {
        return static_cast<long>(static_cast<MemoryReader*>(source)->position);
    }
};

const char* open_error_text(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis stream";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EBADHEADER:
            return "damaged Vorbis header";
        case OV_EREAD:
            return "cannot be read";
        default:
            return "damaged Ogg data";
    }
}

}  // namespace

struct OggVorbisDecoder::Handle {
    MemoryReader reader;
    OggVorbis_File file{};
    bool opened = false;

    ~Handle() {
        if (opened) ov_clear(&file);
    }
};

std::unique_ptr<OggVorbisDecoder> OggVorbisDecoder::open(Bytes bytes, std::string* error) {
    // On the heap because the library keeps a pointer to the reader, whose address must not change
    // when ownership moves to the decoder.
    auto handle = std::make_unique<Handle>();
    handle->reader.bytes = std::move(bytes);
    // The null is the close callback: there is no file to close, and the bytes go with their last
    // owner.
    const ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr,
                                 &MemoryReader::tell};
    const int opened = ov_open_callbacks(&handle->reader, &handle->file, nullptr, 0, callbacks);
    if (opened != 0) {
        *error = open_error_text(opened);
        return nullptr;
    }
    // From here on, each early return clears the library's state through the Handle's destructor.
    handle->opened = true;

    const vorbis_info* first = ov_info(&handle->file, 0);
    // The link count, the total length and later seeks all need a seekable stream.
    if (!first || ov_seekable(&handle->file) == 0) {
        *error = "damaged Ogg data";
        return nullptr;
    }
    // A chained file plays as one stream only when every link has the same layout.
    for (int link = 1; link < ov_streams(&handle->file); ++link) {
        const vorbis_info* info = ov_info(&handle->file, link);
        // read() applies info_ to each block whatever link it came from, so a mismatch would play
        // at the wrong speed or read a channel that is not there.
        if (!info || info->channels != first->channels || info->rate != first->rate) {
            *error = "its chained streams differ in channels or rate";
            return nullptr;
        }
    }
    if (first->channels < 1 || first->channels > 2) {
        *error =
            "it has " + std::to_string(first->channels) + " channels; mono and stereo are played";
        return nullptr;
    }
    if (first->rate < 1 || first->rate > kMaxRate) {
        *error = "unsupported rate of " + std::to_string(first->rate) + " Hz";
        return nullptr;
    }
    // The -1 asks for the length of all links together.
    const ogg_int64_t frames = ov_pcm_total(&handle->file, -1);
    if (frames < 0) {
        *error = "its length cannot be read";
        return nullptr;
    }
    const Info info{first->channels, static_cast<int>(first->rate), frames};
    return std::unique_ptr<OggVorbisDecoder>(new OggVorbisDecoder(std::move(handle), info));
}

OggVorbisDecoder::OggVorbisDecoder(std::unique_ptr<Handle> handle, Info info)
    : handle_(std::move(handle)), info_(info) {}

OggVorbisDecoder::~OggVorbisDecoder() = default;

long OggVorbisDecoder::read(float* stereo, long max_frames) {
    for (;;) {
        float** channels = nullptr;
        int link = 0;
        // May give fewer frames than asked for well before the end, so a short block does not mean
        // the stream is over. The channel buffers belong to the library and hold only until its
        // next call, hence the copy below.
        const long frames =
            ov_read_float(&handle_->file, &channels, static_cast<int>(max_frames), &link);
        if (frames == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
        if (frames <= 0) return frames < 0 ? -1 : 0;
        const float* left = channels[0];
        const float* right = info_.channels == 2 ? channels[1] : left;
        for (long i = 0; i < frames; ++i) {
            stereo[2 * i] = left[i];
            stereo[2 * i + 1] = right[i];
        }
        return frames;
    }
}

bool OggVorbisDecoder::seek(int64_t frame) {
    // ov_pcm_seek() lands on the exact frame, not just on the page that holds it; the playback
    // counts its source frames from there.
    return ov_pcm_seek(&handle_->file, std::clamp<int64_t>(frame, 0, info_.frames)) == 0;
}

}  // namespace vn
