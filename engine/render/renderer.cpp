/*
 * Draws rectangles and textures with SDL, either into a window or, headless, into a target texture
 * in memory. A caller picks a target, clears it, draws, and then presents or reads the pixels
 * back; target, clip and blend state persist in SDL between these calls. Images become GpuTexture
 * copies on first use, kept in a cache that the caller owns, while render targets hold theirs
 * directly. Both refer to the SDL renderer weakly, so they may outlive it, and both are checked
 * against it before use.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/print.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace vn {

// ---------------------------------------------------------------------------------------
// A texture in one SDL renderer. It frees itself only while its renderer lives: destroying
// the renderer frees every texture made in it.

class GpuTexture {
public:
    // Takes over the SDL texture, which the destructor frees. The opaque flag is only a hint for
    // draw_texture() to skip blending, so false is the value that is right for unknown contents.
    GpuTexture(SDL_Texture* texture, const std::shared_ptr<SDL_Renderer>& owner, Size2i size,
               bool opaque)
        : texture_(texture), owner_(owner), size_(size), opaque_(opaque) {}
    // A copy would destroy the same SDL texture a second time.
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    // The lock keeps the renderer alive during the call. When it fails, SDL_DestroyRenderer has
    // already freed the texture and the pointer must not be touched.
    ~GpuTexture() {
        if (const auto owner = owner_.lock()) SDL_DestroyTexture(texture_);
    }

    SDL_Texture* get() const { return texture_; }
    Size2i size() const { return size_; }
    // Every pixel has full alpha: drawn untinted it replaces what is below, without blending.
    bool is_opaque() const { return opaque_; }
    void set_opaque(bool opaque) { opaque_ = opaque; }
    bool is_orphan() const { return owner_.expired(); }
    // Compares the control blocks of the two pointers, not the addresses. An expired owner
    // therefore never matches a newer renderer that happens to sit at the same address.
    bool belongs_to(const std::shared_ptr<SDL_Renderer>& renderer) const {
        return !owner_.owner_before(renderer) && !renderer.owner_before(owner_);
    }

private:
    SDL_Texture* texture_;
    // Weak, because a strong reference would keep a renderer alive for as long as some picture
    // still had a copy in it.
    std::weak_ptr<SDL_Renderer> owner_;
    Size2i size_;
    bool opaque_;
};

// ---------------------------------------------------------------------------------------

namespace {

// Every texture is kept in this layout: SDL's software blitters have fast paths for it and
// accelerated renderers take it natively.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Clamps before scaling, since a component above 1 would not fit the byte, and rounds to the
// nearest step: 0.5 gives 127.5 and so 128.
Uint8 to_byte(float component) {
    return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

SDL_Color to_sdl(Color color) {
    return {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
}

SDL_FRect to_sdl(const Rect2& rect) {
    return {float(rect.position.x), float(rect.position.y), float(rect.size.x), float(rect.size.y)};
}

// Rounds the edges and not the size, so that rectangles that touch still touch in pixels. From x
// 0.4 with width 10.2 the edges 0.4 and 10.6 become 0 and 11; a neighbour starting at 10.6 starts
// at 11 too.
SDL_Rect to_sdl_pixels(const Rect2& rect) {
    const int x0 = int(std::lround(rect.position.x));
    const int y0 = int(std::lround(rect.position.y));
    const int x1 = int(std::lround(rect.end().x));
    const int y1 = int(std::lround(rect.end().y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The four corners of a rectangle after a transform, with their texture coordinates.
void quad_vertices(const Rect2& rect, const Transform2D& xform, SDL_Color color, float u0, float v0,
                   float u1, float v1, SDL_Vertex out[4]) {
    // Clockwise from the top left; uvs and kQuadIndices rely on this order.
    const Vec2 corners[4] = {rect.position,
                             {rect.end().x, rect.position.y},
                             rect.end(),
                             {rect.position.x, rect.end().y}};
    const SDL_FPoint uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = xform.xform(corners[i]);
        out[i] = {{float(p.x), float(p.y)}, color, uvs[i]};
    }
}

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_RendererFlip to_sdl_flip(uint8_t flips) {
    return static_cast<SDL_RendererFlip>(((flips & FLIP_H) ? SDL_FLIP_HORIZONTAL : 0) |
                                         ((flips & FLIP_V) ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

// Has two shapes: headless with surface and output set and window null, or for a window with only
// window set. Code that reads output without a check relies on create_headless() giving up when
// the output cannot be made.
struct Renderer::Impl {
    std::shared_ptr<SDL_Renderer> sdl;
    SDL_Surface* surface = nullptr;        // headless: the renderer's own (unused) surface
    std::unique_ptr<RenderTarget> output;  // headless: the picture in memory
    // Not owned: the destructor leaves it alone, and null is what marks the renderer as headless.
    SDL_Window* window = nullptr;
    std::string backend;
    // Not owned; null means the output. A target has to stay alive while it is the current one, as
    // current_size() and clear() read it.
    RenderTarget* current = nullptr;
    RenderStats stats;

    // The software renderer draws on the surface, so the surface goes last. The output goes first,
    // while its texture can still be freed on its own.
    ~Impl() {
        output.reset();
        sdl.reset();
        if (surface) SDL_FreeSurface(surface);
    }

    bool headless() const { return window == nullptr; }

    // The size of whatever is being drawn into, unlike get_output_size(), which ignores an
    // offscreen target.
    Size2i current_size() const {
        if (current) return current->size();
        if (output) return output->size();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl.get(), &w, &h);
        return {w, h};
    }

    std::unique_ptr<RenderTarget> make_target(Size2i size) {
        if (size.is_empty()) {
            print_line("Cannot make a render target of %sx%s pixels", size.width, size.height);
            return {};
        }
        SDL_Texture* texture = SDL_CreateTexture(sdl.get(), kTextureFormat,
                                                 SDL_TEXTUREACCESS_TARGET, size.width, size.height);
        if (!texture) {
            print_line("Cannot make a render target of %sx%s pixels: %s", size.width, size.height,
                       SDL_GetError());
            return {};
        }
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // shown scaled into windows
        // Starts as not opaque because a new target has undefined contents; clear() sets the flag
        // once they are known.
        return std::make_unique<RenderTarget>(
            size, std::make_shared<GpuTexture>(texture, sdl, size, false));
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create_headless(Size2i output_size) {
    auto impl = std::make_unique<Impl>();
    // The software renderer draws on a surface of its own; every frame goes to a target
    // texture instead, so that the output can change size without a new renderer.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kTextureFormat);
    SDL_Renderer* sdl = impl->surface ? SDL_CreateSoftwareRenderer(impl->surface) : nullptr;
    if (!sdl) {
        print_line("Cannot make the headless renderer: %s", SDL_GetError());
        return {};
    }
    // From here the shared pointer owns the renderer, so the early return below releases it
    // through the destructor of Impl.
    impl->sdl = std::shared_ptr<SDL_Renderer>(sdl, SDL_DestroyRenderer);
    impl->backend = "software";
    impl->output = impl->make_target(output_size);
    if (!impl->output) return {};
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(impl)));
    // Points SDL at the output texture. Without this call, drawing would land on the 1x1 surface
    // until somebody set a target.
    renderer->set_target(nullptr);
    return renderer;
}

// Tries an accelerated renderer first and falls back to software, asking for target textures both
// times because create_target() depends on them. The index -1 lets SDL pick the first driver that
// offers the requested flags.
std::unique_ptr<Renderer> Renderer::create_for_window(uint32_t window_id) {
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (!window) {
        print_line("Cannot make a renderer: no window %s (%s)", int64_t{window_id}, SDL_GetError());
        return {};
    }
    SDL_Renderer* sdl =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl) {
        print_line("No accelerated renderer (%s); drawing in software", SDL_GetError());
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!sdl) {
        print_line("Cannot make a renderer for the window: %s", SDL_GetError());
        return {};
    }
    auto impl = std::make_unique<Impl>();
    impl->sdl = std::shared_ptr<SDL_Renderer>(sdl, SDL_DestroyRenderer);
    impl->window = window;
    SDL_RendererInfo info;
    // The name is read only after the call has succeeded, as info is uninitialised before that.
    impl->backend = SDL_GetRendererInfo(sdl, &info) == 0 ? info.name : "unknown";
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

bool Renderer::is_headless() const {
    return impl_->headless();
}
const std::string& Renderer::backend_name() const {
    return impl_->backend;
}
const RenderStats& Renderer::stats() const {
    return impl_->stats;
}

Size2i Renderer::get_output_size() const {
    if (impl_->output) return impl_->output->size();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl.get(), &w, &h);
    return {w, h};
}

// Replaces the output texture, and keeps the old one if the new one cannot be made. The old
// picture is not carried over, so the next frame has to be drawn in full.
void Renderer::set_output_size(Size2i size) {
    if (!impl_->headless() || size == impl_->output->size()) return;
    const bool drawing_to_output = impl_->current == nullptr;
    if (auto output = impl_->make_target(size)) impl_->output = std::move(output);
    // SDL was still directed at the replaced texture, so it must be pointed at the new one; this
    // lifts the clip as well. An offscreen target that is current stays current.
    if (drawing_to_output) set_target(nullptr);
}

std::unique_ptr<RenderTarget> Renderer::create_target(Size2i size) {
    return impl_->make_target(size);
}

// A target of another renderer is refused before SDL is touched, so the earlier target and clip
// stay in force.
void Renderer::set_target(RenderTarget* target) {
    if (target && !texture_of(*target)) {
        print_line("Cannot draw into a render target of another renderer");
        return;
    }
    RenderTarget* drawn = target ? target : impl_->output.get();
    SDL_SetRenderTarget(impl_->sdl.get(), drawn ? drawn->texture()->get() : nullptr);
    // A clip is given in the pixels of the target it was set for and has no meaning in the next
    // one.
    SDL_RenderSetClipRect(impl_->sdl.get(), nullptr);
    impl_->current = target;
}

void Renderer::clear(Color color) {
    // A target cleared opaque stays so: drawing blends over it or copies opaque pictures.
    RenderTarget* drawn = impl_->current ? impl_->current : impl_->output.get();
    // Read by draw_texture() when this target is itself shown as a texture. An alpha of 0.999 is
    // stored as byte 255 but still counts as not opaque, which costs a blend and changes nothing
    // visible. A window has no texture to mark.
    if (drawn) drawn->texture()->set_opaque(color.a >= 1.0f);
    const SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawBlendMode(impl_->sdl.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->sdl.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->sdl.get());
}

void Renderer::set_clip(const std::optional<Rect2>& rect) {
    if (!rect) {
        SDL_RenderSetClipRect(impl_->sdl.get(), nullptr);
        return;
    }
    // SDL takes an empty clip as "no clip": clip to a pixel outside the target instead.
    SDL_Rect clip = to_sdl_pixels(*rect);
    // Rounding can empty a thin rectangle as well: from x 2 with width 0.3 both edges round to 2.
    // Such a clip also has to hide everything.
    if (clip.w == 0 || clip.h == 0) clip = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(impl_->sdl.get(), &clip);
}

void Renderer::draw_rect(const Rect2& rect, const Transform2D& xform, Color color) {
    // Leaves before the counter, so draw_calls counts only draws that are handed to SDL.
    if (color.a <= 0.0f || !rect.has_area()) return;
    SDL_Renderer* sdl = impl_->sdl.get();
    const SDL_Color c = to_sdl(color);
    ++impl_->stats.draw_calls;
    // Without rotation or shear the bounds of the transformed rectangle are the rectangle itself,
    // so a plain fill is enough.
    if (xform.is_axis_aligned()) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        const SDL_FRect dst = to_sdl(xform.xform_bounds(rect));
        SDL_RenderFillRectF(sdl, &dst);
        return;
    }
    SDL_Vertex vertices[4];
    // The texture coordinates are zero because the geometry is drawn without a texture.
    quad_vertices(rect, xform, c, 0, 0, 0, 0, vertices);
    SDL_RenderGeometry(sdl, nullptr, vertices, 4, kQuadIndices, 6);
}

// Picks one of three ways by the shape of the transform: a plain or flipped copy when
// axis-aligned, a rotated copy when the axes stay perpendicular, and two triangles otherwise. The
// first two take whole source pixels and tint through the texture's modulation; the last uses
// fractional coordinates and vertex colours.
void Renderer::draw_texture(const Texture& texture, const Rect2& rect, const Rect2& region,
                            const Transform2D& xform, Color modulate, uint8_t flip) {
    if (modulate.a <= 0.0f || !rect.has_area()) return;
    // May upload the picture. Null means there is no copy for this renderer, and then nothing is
    // drawn or counted.
    const GpuTexture* gpu = texture.gpu_texture(*this);
    if (!gpu) return;
    const Size2i size = gpu->size();
    const Rect2 source = region.has_area() ? region : Rect2(0, 0, size.width, size.height);
    SDL_Renderer* sdl = impl_->sdl.get();
    SDL_Texture* sdl_texture = gpu->get();
    const SDL_Color c = to_sdl(modulate);
    ++impl_->stats.draw_calls;
    // Blend mode and modulation belong to the SDL texture and outlast the draw, so they are set
    // anew for each one.
    const bool copy = gpu->is_opaque() && c.a == 255;
    SDL_SetTextureBlendMode(sdl_texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    if (xform.is_axis_aligned()) {
        // A mirrored transform is a flip of the picture drawn into the plain bounds.
        uint8_t flips = flip;
        // Exclusive or, so that two mirrors cancel out: FLIP_H under a negative x axis ends as
        // FLIP_NONE.
        if (xform.x.x < 0.0) flips ^= FLIP_H;
        if (xform.y.y < 0.0) flips ^= FLIP_V;
        SDL_SetTextureColorMod(sdl_texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(sdl_texture, c.a);
        const SDL_Rect src = to_sdl_pixels(source);
        const SDL_FRect dst = to_sdl(xform.xform_bounds(rect));
        if (flips == FLIP_NONE) {
            SDL_RenderCopyF(sdl, sdl_texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(sdl, sdl_texture, &src, &dst, 0.0, nullptr, to_sdl_flip(flips));
        }
        return;
    }

    // The signed area of the transformed unit square. With perpendicular axes it is the product of
    // both scales, so dividing by scale_x leaves the y scale with its sign: scale (2, -3) at 30
    // degrees gives -6 and then -3.
    const double det = xform.x.x * xform.y.y - xform.x.y * xform.y.x;
    const double scale_x = xform.x.length();
    const bool orthogonal = std::abs(xform.x.x * xform.y.x + xform.x.y * xform.y.y) < 1e-9;
    // The test on scale_x protects the division below; a collapsed x axis goes to the triangles.
    if (orthogonal && scale_x > 0.0) {
        // Rotated: SDL turns the plain rectangle about its centre. A mirror (negative
        // determinant) is a vertical flip before the turn.
        double scale_y = det / scale_x;
        uint8_t flips = flip;
        if (scale_y < 0.0) {
            flips ^= FLIP_V;
            scale_y = -scale_y;
        }
        // A null centre makes SDL turn the rectangle about its own middle, which the turn leaves
        // in place. So only the centre is transformed, and the unturned corner is worked out from
        // it.
        const Vec2 centre = xform.xform(rect.position + rect.size / 2.0);
        const Vec2 size(rect.size.x * scale_x, rect.size.y * scale_y);
        const Vec2 corner = centre - size / 2.0;
        const SDL_FRect dst{float(corner.x), float(corner.y), float(size.x), float(size.y)};
        // With y pointing down a positive angle is clockwise, as SDL expects. A negative x scale
        // shows up as a half turn: scale (-2, 3) at 30 degrees gives -150, which together with the
        // vertical flip equals a horizontal mirror.
        const double degrees = std::atan2(xform.x.y, xform.x.x) * 180.0 / std::numbers::pi;
        SDL_SetTextureColorMod(sdl_texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(sdl_texture, c.a);
        const SDL_Rect src = to_sdl_pixels(source);
        SDL_RenderCopyExF(sdl, sdl_texture, &src, &dst, degrees, nullptr, to_sdl_flip(flips));
        return;
    }

    // Sheared: two textured triangles, tinted through their vertex colours.
    SDL_SetTextureColorMod(sdl_texture, 255, 255, 255);
    // Earlier draws leave their modulation on the texture, so it is put back to neutral.
    SDL_SetTextureAlphaMod(sdl_texture, 255);
    // Coordinates run from 0 to 1 across the texture: a region at x 32, 64 wide, in a texture 128
    // wide gives 0.25 to 0.75.
    float u0 = float(source.position.x / size.width), u1 = float(source.end().x / size.width);
    float v0 = float(source.position.y / size.height), v1 = float(source.end().y / size.height);
    // Only the requested flips are applied here; a mirrored transform already moves the corners
    // themselves.
    if (flip & FLIP_H) std::swap(u0, u1);
    if (flip & FLIP_V) std::swap(v0, v1);
    SDL_Vertex vertices[4];
    quad_vertices(rect, xform, c, u0, v0, u1, v1, vertices);
    SDL_RenderGeometry(sdl, sdl_texture, vertices, 4, kQuadIndices, 6);
}

Ref<Image> Renderer::read_pixels() {
    const Size2i size = impl_->current_size();
    Ref<Image> image = Image::create(size.width, size.height);
    if (!image || size.is_empty()) {
        print_line("Cannot read back a picture of %sx%s pixels", size.width, size.height);
        return {};
    }
    // Four bytes per pixel, without padding between rows.
    const int pitch = size.width * 4;
    std::vector<uint8_t> top_first(image->data().size());
    if (SDL_RenderReadPixels(impl_->sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, top_first.data(),
                             pitch) != 0) {
        print_line("Cannot read back the picture: %s", SDL_GetError());
        return {};
    }
    uint8_t* out = image->data().data();
    for (int row = 0; row < size.height; ++row) {
        // SDL delivers the top row first, so the copy runs from the other end: with 3 rows, row 0
        // takes row 2. Widening to size_t comes before the multiplication, so the offset is not
        // computed in int.
        std::memcpy(out + size_t(row) * pitch,
                    top_first.data() + size_t(size.height - 1 - row) * pitch, pitch);
    }
    return image;
}

void Renderer::present() {
    ++impl_->stats.presents;
    if (!impl_->headless()) SDL_RenderPresent(impl_->sdl.get());
}

// Returns the cached copy for this renderer or uploads one. The cache owns the result, so the
// pointer lasts only as long as its entry. The filter is applied at upload; a copy that already
// exists is returned as it is.
GpuTexture* Renderer::texture_for(const Image& image, TextureFilter filter,
                                  GpuTextureCache& cache) {
    // Copies whose renderer is gone can never be used again and would pile up whenever a renderer
    // is replaced.
    std::erase_if(cache, [](const auto& copy) { return copy->is_orphan(); });
    for (const auto& copy : cache) {
        if (copy->belongs_to(impl_->sdl)) return copy.get();
    }
    // Nothing is printed here; draw_texture() simply skips a picture without a copy.
    if (image.format() != Image::Format::RGBA8 || image.width() == 0 || image.height() == 0) {
        return nullptr;
    }
    const Size2i size{image.width(), image.height()};
    SDL_Texture* texture = SDL_CreateTexture(impl_->sdl.get(), kTextureFormat,
                                             SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (!texture) {
        print_line("Cannot upload a picture of %sx%s pixels%s%s: %s", size.width, size.height,
                   image.get_path().empty() ? "" : " from ", image.get_path(), SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> pixels(image.data().size());
    // Both formats take four bytes per pixel, so the buffer and the pitch are the same on either
    // side.
    SDL_ConvertPixels(size.width, size.height, SDL_PIXELFORMAT_RGBA32, image.data().data(),
                      size.width * 4, kTextureFormat, pixels.data(), size.width * 4);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.width * 4);
    SDL_SetTextureScaleMode(
        texture, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    ++impl_->stats.texture_uploads;
    bool opaque = true;
    // Checks the alpha bytes, at offsets 3, 7, 11 and so on, and stops at the first that is not
    // 255.
    for (size_t i = 3; i < image.data().size() && opaque; i += 4) opaque = image.data()[i] == 255;
    cache.push_back(std::make_shared<GpuTexture>(texture, impl_->sdl, size, opaque));
    return cache.back().get();
}

// Doubles as the ownership test in set_target(), which refuses a target when this gives null.
GpuTexture* Renderer::texture_of(const RenderTarget& target) const {
    const auto& texture = target.texture();
    return texture && texture->belongs_to(impl_->sdl) ? texture.get() : nullptr;
}

}  // namespace vn
