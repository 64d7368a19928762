/*
 * Opens a face with SDL_ttf, measures its characters and turns lines of text into textures. The
 * open fonts, line pictures and advances sit in a LineCache, which the const methods fill through
 * a pointer, so even measuring changes shared state and one font must not be used from two threads
 * at once. A change of size or outline empties the cache and raises the generation. Duplicates
 * share the face's bytes but nothing in the cache.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <list>
#include <unordered_map>

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/render/image_texture.h"

namespace vn {

VN_CLASS_TABLE(Font) {
    c.property("size", &Font::get_size, &Font::set_size);
    c.property("outline_size", &Font::get_outline_size, &Font::set_outline_size);
    c.method("get_height", &Font::get_height);
    c.method("duplicate", &Font::duplicate);
}

namespace {

// Keeps the font library initialised while any font exists (TTF_Init counts its callers).
class TtfLibrary {
public:
    TtfLibrary() : ok_(TTF_Init() == 0) {
        if (!ok_) print_line("Cannot start the font library: %s", TTF_GetError());
    }
    // A copy would call TTF_Quit() without a TTF_Init() of its own and could shut the library down
    // while other fonts are open.
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() {
        if (ok_) TTF_Quit();
    }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

struct TtfFontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using TtfFont = std::unique_ptr<TTF_Font, TtfFontDeleter>;

// Converts from the surface's own format and pitch into tightly packed rows of four bytes per
// pixel, so a surface 10 pixels wide gives rows of 40 bytes. The surface stays the caller's to
// free.
Ref<Image> to_image(SDL_Surface* surface) {
    Ref<Image> image = Image::create(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, image->data().data(), surface->w * 4);
    return image;
}

}  // namespace

// The face's bytes, which SDL_ttf reads from for as long as a font of it is open.
struct Font::Face {
    std::vector<uint8_t> bytes;
    std::string name;
};

// The open fonts at the current size and their rasterised lines, least recently used last.
struct Font::LineCache {
    // Declared before the fonts so that it is destroyed after them: TTF_CloseFont() has to run
    // before TTF_Quit().
    TtfLibrary library;
    TtfFont fill;
    TtfFont outline;  // null without an outline
    int size = 16;
    int outline_size = 0;
    uint64_t generation = 0;
    uint64_t rasterised = 0;
    size_t cached_bytes = 0;
    // The index stores iterators into this list. A std::list keeps them valid while other lines
    // are added, moved or removed.
    std::list<std::pair<std::string, Ref<Texture>>> lines;
    std::unordered_map<std::string, decltype(lines)::iterator> index;
    std::unordered_map<char32_t, int> advances;

    TtfFont open(const Face& face, int at_size) const {
        SDL_RWops* source = SDL_RWFromConstMem(face.bytes.data(), int(face.bytes.size()));
        // The 1 hands the source over to SDL_ttf, which closes it. The bytes are read in place,
        // not copied, so the face must outlive the font.
        return TtfFont(source ? TTF_OpenFontRW(source, 1, at_size) : nullptr);
    }

    // Four bytes per pixel: a line of 200x20 counts as 16000. A null texture counts as nothing.
    static size_t bytes_of(const Ref<Texture>& texture) {
        return texture ? size_t(texture->get_width()) * size_t(texture->get_height()) * 4 : 0;
    }

    // Pictures and advances both depend on the size, so they go together. Textures already handed
    // out live on through their own references.
    void forget_lines() {
        lines.clear();
        index.clear();
        cached_bytes = 0;
        advances.clear();
        ++generation;
    }
};

Font::Font() : cache_(std::make_unique<LineCache>()) {}
// Defined here because deleting the cache needs the full LineCache type. cache_ is declared after
// face_ and so goes first, closing the fonts while their bytes still exist.
Font::~Font() = default;

Ref<Font> Font::create_from_bytes(std::vector<uint8_t> bytes, const std::string& source_name,
                                  int size) {
    Ref<Font> font = make_ref<Font>();
    if (!font->cache_->library.ok()) return {};
    // The bytes must be in their final place before open(), which keeps a pointer to them.
    font->face_ = std::make_shared<Face>(Face{std::move(bytes), source_name});
    font->cache_->size = std::max(1, size);
    font->cache_->fill = font->cache_->open(*font->face_, font->cache_->size);
    if (!font->cache_->fill) {
        print_line("Cannot read font %s: %s", source_name, TTF_GetError());
        return {};
    }
    return font;
}

Ref<Font> Font::create_default(int size) {
    std::ifstream file(kDefaultPath, std::ios::binary);
    if (!file) {
        print_line("Cannot open the default font %s (package fonts-dejavu-core)", kDefaultPath);
        return {};
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    return create_from_bytes(std::move(bytes), kDefaultPath, size);
}

Ref<Font> Font::duplicate() const {
    Ref<Font> copy = make_ref<Font>();
    if (!face_) return copy;
    copy->face_ = face_;
    copy->set_path(get_path());
    LineCache& cache = *copy->cache_;
    cache.size = cache_->size;
    cache.fill = cache.open(*face_, cache.size);
    // Opens the copy's own outline font at cache.size, so the size has to be set before this call.
    copy->set_outline_size(cache_->outline_size);
    return copy;
}

int Font::get_size() const {
    return cache_->size;
}

void Font::set_size(int size) {
    size = std::max(1, size);
    if (size == cache_->size) return;
    cache_->size = size;
    // Open fonts are resized in place, and the outline has to follow the fill or the two pictures
    // would no longer match.
    if (cache_->fill) TTF_SetFontSize(cache_->fill.get(), size);
    if (cache_->outline) TTF_SetFontSize(cache_->outline.get(), size);
    cache_->forget_lines();
}

int Font::get_outline_size() const {
    return cache_->outline_size;
}

void Font::set_outline_size(int outline) {
    outline = std::max(0, outline);
    if (outline == cache_->outline_size) return;
    cache_->outline_size = outline;
    if (outline == 0) {
        cache_->outline.reset();
    } else {
        // The outline has a font of its own, opened on first use; later changes of width reuse it.
        if (!cache_->outline && face_) cache_->outline = cache_->open(*face_, cache_->size);
        if (cache_->outline) TTF_SetFontOutline(cache_->outline.get(), outline);
    }
    cache_->forget_lines();
}

uint64_t Font::get_generation() const {
    return cache_->generation;
}

int Font::get_height() const {
    return cache_->fill ? TTF_FontHeight(cache_->fill.get()) : 0;
}

int Font::get_line_skip() const {
    return cache_->fill ? TTF_FontLineSkip(cache_->fill.get()) : 0;
}

int Font::get_advance(char32_t character) const {
    const auto found = cache_->advances.find(character);
    if (found != cache_->advances.end()) return found->second;
    int advance = 0;
    if (!cache_->fill || TTF_GlyphMetrics32(cache_->fill.get(), character, nullptr, nullptr,
                                            nullptr, nullptr, &advance) != 0) {
        advance = 0;
    }
    // Failures are stored too, as 0, so a character without metrics is looked up only once until
    // the cache is emptied.
    cache_->advances.emplace(character, advance);
    return advance;
}

int Font::get_kerning(char32_t previous, char32_t next) const {
    if (!cache_->fill) return 0;
    return TTF_GetFontKerningSizeGlyphs32(cache_->fill.get(), previous, next);
}

Ref<Texture> Font::render_line(std::string_view text, bool outline) const {
    LineCache& cache = *cache_;
    TTF_Font* font = outline ? cache.outline.get() : cache.fill.get();
    if (text.empty() || !font) return {};
    // The prefix keeps both pictures of one text apart: "Hi" is stored as "fHi" for the fill and
    // "oHi" for the outline.
    std::string key(1, outline ? 'o' : 'f');
    key.append(text);
    if (const auto found = cache.index.find(key); found != cache.index.end()) {
        // Moves the line to the front as the most recently used. Splicing keeps the iterator in
        // the index valid, so the index needs no update.
        cache.lines.splice(cache.lines.begin(), cache.lines, found->second);
        return found->second->second;
    }

    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string line(text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    Ref<Texture> texture;
    // When rendering fails the texture stays null and is cached like that, so the same text is not
    // tried again on each draw.
    if (surface) {
        texture = ImageTexture::create(to_image(surface));
        SDL_FreeSurface(surface);
    }
    ++cache.rasterised;
    cache.lines.emplace_front(std::move(key), texture);
    // The key was moved into the list just above, so it is read back from there.
    cache.index[cache.lines.front().first] = cache.lines.begin();
    cache.cached_bytes += LineCache::bytes_of(texture);
    // Drops lines from the old end until the rest fits in kCacheBytes. The newest line always
    // stays, even if it is larger than the limit by itself.
    while (cache.cached_bytes > kCacheBytes && cache.lines.size() > 1) {
        cache.cached_bytes -= LineCache::bytes_of(cache.lines.back().second);
        // The index entry goes first, since its key is read from the list element that is removed
        // next.
        cache.index.erase(cache.lines.back().first);
        cache.lines.pop_back();
    }
    return texture;
}

uint64_t Font::get_rasterised_count() const {
    return cache_->rasterised;
}

}  // namespace vn
