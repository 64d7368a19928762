/*
 * Turns the bytes of a picture file into an RGBA8 Image, or into an error with a message that
 * names the source. decode() wraps the bytes in an SDL stream, picks a row of kFormats by
 * signature, reads the size from the header, and only then runs that row's loader. The loaded
 * surface is converted to RGBA and copied into an Image. Streams and surfaces sit in unique_ptrs,
 * so every early return releases them.
 */
#include "engine/image/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/format.h"
#include "engine/image/picture_header.h"

namespace vn {

namespace {

struct RWopsCloser {
    // Closing a memory stream frees the SDL_RWops only; the bytes it reads still belong to the
    // caller.
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// One supported format: matches tests the signature, size reads the dimensions from the raw bytes
// without decoding, and load decodes from the stream. A new format needs all of them.
struct PictureFormat {
    const char* name;
    int (*matches)(SDL_RWops*);
    std::optional<PictureHeader::Size> (*size)(std::span<const uint8_t>);
    SDL_Surface* (*load)(SDL_RWops*);
};

// Each format's own loader is called: SDL_image's typed loading would still try every
// format whose signature it finds anywhere in the file.
constexpr PictureFormat kFormats[] = {
    {"PNG", IMG_isPNG, PictureHeader::png_size, IMG_LoadPNG_RW},
    {"JPEG", IMG_isJPG, PictureHeader::jpeg_size, IMG_LoadJPG_RW},
    {"WebP", IMG_isWEBP, PictureHeader::webp_size, IMG_LoadWEBP_RW},
};

bool fits(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= Image::kMaxSize && height <= Image::kMaxSize;
}

// The IMG_is* tests put the stream back where it was, so each test, and the loader afterwards,
// starts at the beginning of the file.
const PictureFormat* detect_format(SDL_RWops* rw) {
    for (const PictureFormat& format : kFormats) {
        if (format.matches(rw)) return &format;
    }
    return nullptr;
}

// Every failure is reported as FileCorrupt, so only the message tells the causes apart.
DecodedImage failure(std::string_view source_name, std::string what) {
    return {{}, Error::FileCorrupt, format("%s: %s", source_name, what)};
}

// The decoded surface, whatever its pixel format, as RGBA8 rows.
Ref<Image> to_image(SDL_Surface* decoded) {
    // RGBA32 means the byte order R, G, B, A on any machine, which is how Image stores its pixels.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Ref<Image> image = Image::create(rgba->w, rgba->h);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so pitch can exceed width * 4. Copying row by row drops the padding;
    // one copy of the whole block would shift every row after the first.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image->data().data() + y * row, pixels + static_cast<size_t>(y) * rgba->pitch,
                    row);
    }
    return image;
}

}  // namespace

DecodedImage ImageDecoder::decode(std::span<const uint8_t> bytes, std::string_view source_name) {
    if (bytes.empty()) return failure(source_name, "the file is empty");
    // SDL takes the length as an int, so a larger size has to be refused before the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return failure(source_name, "the file is too large for a picture");
    }
    // The stream reads the caller's bytes in place, so they must stay valid until decoding ends.
    RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return failure(source_name, format("cannot read the file (%s)", SDL_GetError()));
    const PictureFormat* picture = detect_format(rw.get());
    if (!picture) return failure(source_name, "not a PNG, JPEG or WebP picture");

    // The size is checked before decoding: a few bytes can declare gigabytes of pixels.
    const std::optional<PictureHeader::Size> size = picture->size(bytes);
    if (!size) {
        return failure(source_name,
                       format("damaged %s picture (no size in its header)", picture->name));
    }
    if (!fits(size->width, size->height)) {
        return failure(
            source_name,
            format("the %s picture is %sx%s; a picture may have 1 to %s pixels on a side",
                   picture->name, size->width, size->height, Image::kMaxSize));
    }

    SurfacePtr decoded(picture->load(rw.get()));
    // The loader works out the size by itself, so its surface is held to the same limits before
    // to_image allocates for it. The null test comes first because the size is read through the
    // pointer.
    if (!decoded || !fits(decoded->w, decoded->h)) {
        return failure(source_name,
                       format("damaged %s picture (%s)", picture->name,
                              decoded ? "its data disagrees with its header" : IMG_GetError()));
    }
    Ref<Image> image = to_image(decoded.get());
    if (!image) {
        return failure(source_name, format("cannot convert the %s picture to RGBA (%s)",
                                           picture->name, SDL_GetError()));
    }
    return {image, Error::Ok, {}};
}

}  // namespace vn
