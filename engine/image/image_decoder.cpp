#include "engine/image/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/format.h"

namespace vn {

namespace {

struct RWopsCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// The SDL_image type name of the file's format, judged by its signature; null for others.
const char* detect_type(SDL_RWops* rw) {
    if (IMG_isPNG(rw)) return "PNG";
    if (IMG_isJPG(rw)) return "JPG";
    if (IMG_isWEBP(rw)) return "WEBP";
    return nullptr;
}

DecodedImage failure(std::string_view source_name, std::string what) {
    return {{}, Error::FileCorrupt, format("%s: %s", source_name, what)};
}

}  // namespace

DecodedImage ImageDecoder::decode(std::span<const uint8_t> bytes, std::string_view source_name) {
    if (bytes.empty()) return failure(source_name, "the file is empty");
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return failure(source_name, "the file is too large for a picture");
    }
    RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return failure(source_name, format("cannot read the file (%s)", SDL_GetError()));
    const char* type = detect_type(rw.get());
    if (!type) return failure(source_name, "not a PNG, JPEG or WebP picture");

    SurfacePtr decoded(IMG_LoadTyped_RW(rw.get(), 0, type));
    if (!decoded) {
        return failure(source_name, format("damaged %s picture (%s)", type, IMG_GetError()));
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return failure(source_name, format("cannot convert the %s picture to RGBA (%s)", type,
                                           SDL_GetError()));
    }

    Ref<Image> image = Image::create(rgba->w, rgba->h);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image->data().data() + y * row, pixels + static_cast<size_t>(y) * rgba->pitch,
                    row);
    }
    return {image, Error::Ok, {}};
}

}  // namespace vn
