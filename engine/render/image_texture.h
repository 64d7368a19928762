#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace vn {

// A texture made from an RGBA8 image. Its copy in a renderer is uploaded on the first draw
// and kept until the texture dies or gets another image.
class ImageTexture : public Texture {
    VN_CLASS(ImageTexture, Texture)

public:
    // Null, with a printed line, for a missing or compressed image (decompress it first).
    static Ref<ImageTexture> create(const Ref<Image>& image,
                                    TextureFilter filter = TextureFilter::Linear);

    void set_image(const Ref<Image>& image);
    int get_width() const override;
    int get_height() const override;
    Ref<Image> get_image() const override { return image_; }
    TextureFilter get_filter() const { return filter_; }
    void set_filter(TextureFilter filter);

protected:
    GpuTexture* gpu_texture(Renderer& renderer) const override;

private:
    Ref<Image> image_;
    TextureFilter filter_ = TextureFilter::Linear;
    mutable GpuTextureCache gpu_;
};

}  // namespace vn
