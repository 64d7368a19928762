/*
 * Wraps an image as a texture and asks the renderer for its copy only when it is needed for
 * drawing. create() and set_image() both check with is_drawable(), so image_ is either null or
 * RGBA8. gpu_ remembers the uploaded copy, so whatever changes the image or the filter has to
 * clear it, or the old picture would still be drawn.
 */
#include "engine/render/image_texture.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {

VN_CLASS_TABLE(ImageTexture) {
    c.method("set_image", &ImageTexture::set_image);
}

namespace {

bool is_drawable(const Ref<Image>& image) {
    if (!image) {
        print_line("Cannot make a texture: no image");
        return false;
    }
    if (image->format() != Image::Format::RGBA8) {
        print_line("Cannot make a texture of %s: the image is %s, decompress it first",
                   image->get_path().empty() ? std::string("an image") : image->get_path(),
                   Image::format_name(image->format()));
        return false;
    }
    return true;
}

}  // namespace

Ref<ImageTexture> ImageTexture::create(const Ref<Image>& image, TextureFilter filter) {
    if (!is_drawable(image)) return {};
    Ref<ImageTexture> texture = make_ref<ImageTexture>();
    texture->image_ = image;
    texture->filter_ = filter;
    return texture;
}

void ImageTexture::set_image(const Ref<Image>& image) {
    // A refused image leaves the current one and its uploaded copy in use.
    if (!is_drawable(image)) return;
    image_ = image;
    gpu_.clear();
}

int ImageTexture::get_width() const {
    return image_ ? image_->width() : 0;
}
int ImageTexture::get_height() const {
    return image_ ? image_->height() : 0;
}

void ImageTexture::set_filter(TextureFilter filter) {
    // Setting the same filter again keeps the copy and saves an upload.
    if (filter == filter_) return;
    filter_ = filter;
    gpu_.clear();
}

GpuTexture* ImageTexture::gpu_texture(Renderer& renderer) const {
    if (!image_) return nullptr;
    return renderer.texture_for(*image_, filter_, gpu_);
}

}  // namespace vn
