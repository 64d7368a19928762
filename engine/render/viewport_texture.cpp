/*
 * Presents a viewport's picture as a texture by looking the viewport up by id on each call, so
 * size and image follow its present state. Without a viewport the size is 0 and the pictures are
 * null.
 */
#include "engine/render/viewport_texture.h"

#include "engine/core/class_builder.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"

namespace vn {

VN_CLASS_TABLE(ViewportTexture) {
    c.method("get_viewport", &ViewportTexture::get_viewport);
}

ViewportTexture::ViewportTexture(Viewport* viewport)
    : viewport_(viewport ? viewport->get_instance_id() : 0) {}

Viewport* ViewportTexture::get_viewport() const {
    return dynamic_cast<Viewport*>(ObjectDB::get(viewport_));
}

int ViewportTexture::get_width() const {
    const Viewport* viewport = get_viewport();
    return viewport ? viewport->get_size().width : 0;
}

int ViewportTexture::get_height() const {
    const Viewport* viewport = get_viewport();
    return viewport ? viewport->get_size().height : 0;
}

Ref<Image> ViewportTexture::get_image() const {
    Viewport* viewport = get_viewport();
    Ref<Image> image = viewport ? viewport->get_image() : Ref<Image>();
    // The read-back has its bottom row first; the flip changes that same image in place.
    if (image) image->flip_vertically();
    return image;
}

// Draws nothing itself: it hands out the target of the viewport's last update(), which is why an
// outer viewport updates its nested ones before drawing.
GpuTexture* ViewportTexture::gpu_texture(Renderer& renderer) const {
    const Viewport* viewport = get_viewport();
    const RenderTarget* target = viewport ? viewport->get_target() : nullptr;
    return target ? renderer.texture_of(*target) : nullptr;
}

}  // namespace vn
