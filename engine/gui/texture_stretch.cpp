/*
 * Works out, without drawing anything, where a picture goes in a rectangle and which part of it
 * shows there. Rects are relative to the rectangle's top-left corner and regions to the texture's,
 * and callers draw the returned pieces in turn. An empty result means there is nothing to draw.
 */
#include "engine/gui/texture_stretch.h"

#include <algorithm>
#include <cmath>

namespace vn {

namespace {

// Enough tiles for any picture on screen; a tiny texture on a huge rectangle stops there.
constexpr size_t kMaxTiles = 65536;

}  // namespace

std::vector<TextureStretch::Piece> TextureStretch::pieces(Mode mode, Vec2 texture_size,
                                                          Vec2 rect_size) {
    // The texture size is a divisor below and the step of the tile loops, which would never
    // advance on zero.
    if (texture_size.x <= 0.0 || texture_size.y <= 0.0 || !Rect2({}, rect_size).has_area()) {
        return {};
    }
    const Rect2 whole_texture({}, texture_size);
    switch (mode) {
        case STRETCH_SCALE:
            return {{{{}, rect_size}, whole_texture}};
        case STRETCH_TILE: {
            std::vector<Piece> tiles;
            for (double y = 0.0; y < rect_size.y; y += texture_size.y) {
                for (double x = 0.0; x < rect_size.x && tiles.size() < kMaxTiles;
                     x += texture_size.x) {
                    // The last column and row are cut: tiles 64 wide in 150 start at 0, 64 and
                    // 128, the last one 22 wide.
                    const Vec2 size(std::min(texture_size.x, rect_size.x - x),
                                    std::min(texture_size.y, rect_size.y - y));
                    tiles.push_back({{{x, y}, size}, {{}, size}});
                }
            }
            return tiles;
        }
        case STRETCH_KEEP: {
            const Vec2 size(std::min(texture_size.x, rect_size.x),
                            std::min(texture_size.y, rect_size.y));
            return {{{{}, size}, {{}, size}}};
        }
        case STRETCH_KEEP_CENTERED: {
            // Centred; a picture larger than the rectangle shows its middle.
            const Vec2 offset((rect_size.x - texture_size.x) / 2.0,
                              (rect_size.y - texture_size.y) / 2.0);
            // floor puts the picture on whole pixels: 33 in 50 starts at 8, not 8.5. A picture 100
            // wide in 60 starts at -20; the intersection leaves 0 to 60, and taking off the start
            // gives the region 20 to 80.
            const Rect2 placed = Rect2({std::floor(offset.x), std::floor(offset.y)}, texture_size)
                                     .intersection({{}, rect_size});
            return {{placed,
                     {placed.position - Vec2(std::floor(offset.x), std::floor(offset.y)),
                      placed.size}}};
        }
        case STRETCH_KEEP_ASPECT:
        case STRETCH_KEEP_ASPECT_CENTERED: {
            // The smaller ratio fits both sides: 100x50 in 200x200 takes min(2, 4) = 2 and becomes
            // 200x100, centred at (0, 50).
            const double scale =
                std::min(rect_size.x / texture_size.x, rect_size.y / texture_size.y);
            const Vec2 size = texture_size * scale;
            const Vec2 corner = mode == STRETCH_KEEP_ASPECT ? Vec2() : (rect_size - size) / 2.0;
            return {{{corner, size}, whole_texture}};
        }
        case STRETCH_KEEP_ASPECT_COVERED: {
            // The larger ratio leaves no gap: 100x50 in 200x200 scales by 4, so 50x50 texture
            // pixels are shown, read from (25, 0).
            const double scale =
                std::max(rect_size.x / texture_size.x, rect_size.y / texture_size.y);
            const Vec2 shown = rect_size / scale;  // the part of the texture that covers it
            return {{{{}, rect_size}, {(texture_size - shown) / 2.0, shown}}};
        }
    }
    // A mode outside the enum draws nothing.
    return {};
}

}  // namespace vn
