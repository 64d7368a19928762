#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/image/image.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/size2i.h"
#include "engine/render/transform2d.h"
#include "engine/render/viewport_texture.h"
#include "engine/scene/node.h"

namespace vn {

class Camera2D;
class Renderer;
class RenderTarget;

// A canvas drawn into a picture of its own: the canvas items below it (up to the next
// viewport) and the current camera among them. The tree's root is one, drawn into the
// window; a SubViewport placed in the tree is shown by a ViewportTexture elsewhere.
//
// It draws again only when something on its canvas has changed: an item's drawing, place,
// tint, visibility or z index, its camera, a node entering or leaving the tree, or a nested
// viewport (whose change also marks the viewports above it).
class Viewport : public Node {
    VN_CLASS(Viewport, Node)

public:
    Viewport();
    ~Viewport() override;

    Size2i get_size() const { return size_; }
    void set_size(Size2i size);
    Color get_clear_color() const { return clear_color_; }
    void set_clear_color(Color color);

    // The current camera: the one made current last, else the first in tree order that
    // asks to be; null when none does (the canvas then maps 1:1 onto the picture).
    Camera2D* get_camera() const;
    // From canvas to the pixels of the picture.
    Transform2D get_canvas_transform() const;

    Ref<ViewportTexture> get_texture();
    // The current picture, drawn first when something changed. Rows come BOTTOM FIRST, as
    // every read-back of the renderer; flip it before saving. Null without a display server.
    Ref<Image> get_image();

    bool is_dirty() const;
    void mark_dirty();
    // Draws the canvas into its picture if something changed (nested viewports first).
    // True when it drew.
    bool update(Renderer& renderer);
    // Its picture in the renderer that drew it last; null before the first draw.
    const RenderTarget* get_target() const { return target_.get(); }

private:
    friend class Camera2D;
    void set_camera(Camera2D* camera);
    Camera2D* find_current_camera() const;

    Size2i size_;
    Color clear_color_ = Color::black();
    bool dirty_ = true;
    uint64_t drawn_structure_version_ = 0;
    mutable ObjectId camera_ = 0;
    mutable uint64_t camera_search_version_ = UINT64_MAX;
    std::unique_ptr<RenderTarget> target_;
    CanvasRenderer canvas_;
    Ref<ViewportTexture> texture_;
};

}  // namespace vn
