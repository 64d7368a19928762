#pragma once

#include "engine/render/texture.h"

namespace vn {

class Viewport;

// The live picture of a viewport, drawn wherever the texture is used. It follows the viewport
// (by id, so it never keeps it alive) and shows nothing once the viewport is gone.
class ViewportTexture : public Texture {
    VN_CLASS(ViewportTexture, Texture)

public:
    ViewportTexture() = default;
    explicit ViewportTexture(Viewport* viewport);

    Viewport* get_viewport() const;
    int get_width() const override;
    int get_height() const override;
    // The viewport's current picture, rows top first (unlike Viewport::get_image()).
    Ref<Image> get_image() const override;

protected:
    GpuTexture* gpu_texture(Renderer& renderer) const override;

private:
    ObjectId viewport_ = 0;
};

}  // namespace vn
