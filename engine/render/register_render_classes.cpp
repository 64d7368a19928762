/*
 * Runs class_static() for the classes of the render module in one fixed sequence, in which Node2D
 * follows CanvasItem, Sprite follows Node2D and SubViewport follows Viewport, so these bases come
 * before the classes derived from them.
 */
#include "engine/render/register_render_classes.h"

#include "engine/render/camera2d.h"
#include "engine/render/display_server.h"
#include "engine/render/font.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sub_viewport.h"
#include "engine/render/viewport_texture.h"

namespace vn {

void register_render_classes() {
    CanvasItem::class_static();
    Node2D::class_static();
    Sprite::class_static();
    Camera2D::class_static();
    Viewport::class_static();
    SubViewport::class_static();
    Texture::class_static();
    ImageTexture::class_static();
    ViewportTexture::class_static();
    Font::class_static();
    DisplayServer::class_static();
}

}  // namespace vn
