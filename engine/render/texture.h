#pragma once

#include "engine/core/resource.h"
#include "engine/core/vec2.h"
#include "engine/image/image.h"

namespace vn {

class GpuTexture;
class Renderer;

// A picture that can be drawn: made from an image (ImageTexture) or the live picture of a
// viewport (ViewportTexture).
class Texture : public Resource {
    VN_CLASS(Texture, Resource)

public:
    virtual int get_width() const = 0;
    virtual int get_height() const = 0;
    Vec2 get_size() const { return {double(get_width()), double(get_height())}; }
    // The picture, rows top first; null when there is none.
    virtual Ref<Image> get_image() const = 0;

protected:
    friend class Renderer;
    // Its copy in that renderer, made on first use; null when it cannot be drawn there.
    virtual GpuTexture* gpu_texture(Renderer& renderer) const = 0;
};

}  // namespace vn
