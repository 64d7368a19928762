#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/image/image.h"
#include "engine/render/rect2.h"
#include "engine/render/size2i.h"
#include "engine/render/transform2d.h"

namespace vn {

class GpuTexture;  // a picture in one renderer's memory (private to the renderer)
class RenderTarget;
class Texture;

// The copies of one picture in the renderers that drew it. A copy is freed when the picture
// drops it or when its renderer goes, whichever comes first.
using GpuTextureCache = std::vector<std::shared_ptr<GpuTexture>>;

enum class TextureFilter : uint8_t { Nearest, Linear };

// Mirrors of a textured rectangle.
enum DrawFlip : uint8_t { FLIP_NONE = 0, FLIP_H = 1u << 0, FLIP_V = 1u << 1 };

struct RenderStats {
    uint64_t draw_calls = 0;
    uint64_t texture_uploads = 0;
    uint64_t presents = 0;
};

// Draws rectangles and pictures through SDL's 2D renderer. The same drawing code serves two
// outputs: a window (accelerated where available, software otherwise) and, headless, a
// picture in memory that needs no display.
//
// Coordinates are pixels of the current target, x right and y down. read_pixels() gives the
// rows BOTTOM FIRST, as graphics cards read pictures back; flip such a picture vertically
// before saving it, so that saved pictures are upright.
class Renderer {
public:
    static std::unique_ptr<Renderer> create_headless(Size2i output_size);
    // For the window with this SDL window id. Null, with a printed line, when none can be made.
    static std::unique_ptr<Renderer> create_for_window(uint32_t window_id);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    bool is_headless() const;
    const std::string& backend_name() const;  // "software", "opengl", ...
    Size2i get_output_size() const;
    // Headless only: the picture in memory takes this size (a window follows its window).
    void set_output_size(Size2i size);

    // An offscreen picture to draw into; null, with a printed line, when it cannot be made.
    std::unique_ptr<RenderTarget> create_target(Size2i size);

    // Drawing goes to target, or to the output when it is null. Removes the clip.
    void set_target(RenderTarget* target);
    void clear(Color color);
    // Limits drawing to a rectangle of the target; nullopt lifts the limit.
    void set_clip(const std::optional<Rect2>& rect);
    void draw_rect(const Rect2& rect, const Transform2D& xform, Color color);
    // region is the part of the texture to draw, in its pixels; an empty region is all of it.
    void draw_texture(const Texture& texture, const Rect2& rect, const Rect2& region,
                      const Transform2D& xform, Color modulate, uint8_t flip = FLIP_NONE);
    // The current target's picture, rows bottom first. Null, with a printed line, on failure.
    Ref<Image> read_pixels();
    // Shows what was drawn on the output (a window); headless it only counts the frame.
    void present();

    const RenderStats& stats() const;

    // For textures: their copy in this renderer, uploaded into the cache on first use.
    GpuTexture* texture_for(const Image& image, TextureFilter filter, GpuTextureCache& cache);
    // The picture of a target made by this renderer; null for another renderer's target.
    GpuTexture* texture_of(const RenderTarget& target) const;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vn
