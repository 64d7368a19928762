#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/rect2.h"
#include "engine/render/transform2d.h"

namespace vn {

class CanvasItem;
class Node;
class Renderer;
class Viewport;

// Draws the canvas of one viewport: its visible items in tree order, then by z index (a
// stable sort, so equal z keeps tree order), each with its transform, its inherited tint and
// the clips of the items above it. Viewports nested in the canvas are not entered: they draw
// their own canvas, and collect() lists them so that they can be drawn first.
class CanvasRenderer {
public:
    void collect(Viewport& viewport);
    const std::vector<Viewport*>& get_nested_viewports() const { return nested_; }
    // Draws what collect() found into the renderer's current target, mapping the canvas to
    // its pixels through canvas_transform.
    void draw(Renderer& renderer, const Transform2D& canvas_transform);

private:
    struct Inherited {
        Transform2D transform;
        Color modulate = Color::white();
        int z = 0;
        std::optional<Rect2> clip;  // in canvas space
    };
    struct Entry {
        CanvasItem* item;
        Inherited state;  // of the item itself: self_modulate included, its own clip not
    };

    void visit(Node* node, const Inherited& from);

    std::vector<Entry> entries_;
    std::vector<Viewport*> nested_;
};

}  // namespace vn
