#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"
#include "engine/render/texture.h"

namespace vn {

// A TrueType or OpenType face at a pixel size, optionally with an outline of a given width.
// Lines of text are rasterised in white (tinted when drawn) and kept in a cache of the lines
// used last, so text that is drawn again is not rasterised again. An outline is drawn as its own
// picture, which is 2 x outline larger each way than the fill: it goes outline pixels up and left
// of it.
class Font : public Resource {
    VN_CLASS(Font, Resource)

public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr size_t kCacheBytes = 8u << 20;  // of line pictures kept per font

    Font();  // without a face: it measures and draws nothing
    ~Font() override;

    // Null, with a line naming source_name, when the bytes are not a font.
    static Ref<Font> create_from_bytes(std::vector<uint8_t> bytes, const std::string& source_name,
                                       int size = 16);
    // DejaVu Sans, the engine's default face.
    static Ref<Font> create_default(int size = 16);
    // The same face with its own size, outline and cache.
    Ref<Font> duplicate() const;

    int get_size() const;
    void set_size(int size);
    int get_outline_size() const;
    void set_outline_size(int outline);
    // Changes with every change of size or outline, so layouts know when to redo themselves.
    uint64_t get_generation() const;

    int get_height() const;     // of one line of glyphs
    int get_line_skip() const;  // from one baseline to the next
    int get_advance(char32_t character) const;
    int get_kerning(char32_t previous, char32_t next) const;

    // One line of UTF-8 text in white, its outline only when outline is set; null for empty
    // text or text the face cannot show.
    Ref<Texture> render_line(std::string_view text, bool outline) const;
    // How many lines were rasterised so far, cached ones not counted.
    uint64_t get_rasterised_count() const;

private:
    struct Face;
    struct LineCache;
    std::shared_ptr<Face> face_;  // shared with duplicates: the file's bytes
    std::unique_ptr<LineCache> cache_;
};

}  // namespace vn
