/*
 * Draws up to three tinted layers, the middle one cut to the range's current ratio. A linear fill
 * draws a part of the progress picture; a radial fill copies its image, clears the alpha of pixels
 * outside the swept angle and draws the copy. The radial path keeps two caches: the pixel angles,
 * which rest on the image and the centre, and the finished texture, which rests on the ratio and
 * the fill settings as well. A setter must drop the caches that depend on what it changes.
 */
#include "engine/gui/texture_progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(TextureProgress) {
    c.property("texture_under", &TextureProgress::get_under_texture,
               &TextureProgress::set_under_texture);
    c.property("texture_progress", &TextureProgress::get_progress_texture,
               &TextureProgress::set_progress_texture);
    c.property("texture_over", &TextureProgress::get_over_texture,
               &TextureProgress::set_over_texture);
    c.property("tint_under", &TextureProgress::get_tint_under, &TextureProgress::set_tint_under);
    c.property("tint_progress", &TextureProgress::get_tint_progress,
               &TextureProgress::set_tint_progress);
    c.property("tint_over", &TextureProgress::get_tint_over, &TextureProgress::set_tint_over);
    c.property("fill_mode", &TextureProgress::get_fill_mode, &TextureProgress::set_fill_mode);
    c.property("radial_initial_angle", &TextureProgress::get_radial_initial_angle,
               &TextureProgress::set_radial_initial_angle);
    c.property("radial_fill_degrees", &TextureProgress::get_radial_fill_degrees,
               &TextureProgress::set_radial_fill_degrees);
    c.property("radial_center_offset", &TextureProgress::get_radial_center_offset,
               &TextureProgress::set_radial_center_offset);
}

TextureProgress::TextureProgress() {
    set_mouse_filter(MOUSE_FILTER_PASS);
}

// Ratios that reach radial_fill are above zero, so -1 matches none and the next radial fill is
// built anew.
void TextureProgress::fill_changed() {
    radial_ratio_ = -1.0;
    queue_redraw();
}

void TextureProgress::set_under_texture(const Ref<Texture>& texture) {
    under_ = texture;
    update_minimum_size();
    queue_redraw();
}

void TextureProgress::set_progress_texture(const Ref<Texture>& texture) {
    progress_ = texture;
    // The angles were measured on the old image. fill_changed below also queues the redraw.
    angles_image_ = {};
    update_minimum_size();
    fill_changed();
}

void TextureProgress::set_over_texture(const Ref<Texture>& texture) {
    over_ = texture;
    update_minimum_size();
    queue_redraw();
}

void TextureProgress::set_tint_under(Color tint) {
    tint_under_ = tint;
    queue_redraw();
}

// Tints are applied while drawing, so the cached radial fill stays valid.
void TextureProgress::set_tint_progress(Color tint) {
    tint_progress_ = tint;
    queue_redraw();
}

void TextureProgress::set_tint_over(Color tint) {
    tint_over_ = tint;
    queue_redraw();
}

void TextureProgress::set_fill_mode(FillMode mode) {
    if (mode < FILL_LEFT_TO_RIGHT || mode > FILL_COUNTER_CLOCKWISE || mode == fill_mode_) return;
    fill_mode_ = mode;
    fill_changed();
}

void TextureProgress::set_radial_initial_angle(double degrees) {
    if (!std::isfinite(degrees)) return;
    // Brings the angle into one turn: 450 becomes 90, and -90, whose sign fmod keeps, becomes 270.
    // radial_fill counts on this when it corrects by a single 360.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    initial_angle_ = degrees;
    fill_changed();
}

void TextureProgress::set_radial_fill_degrees(double degrees) {
    if (!std::isfinite(degrees)) return;
    fill_degrees_ = std::clamp(degrees, 0.0, 360.0);
    fill_changed();
}

void TextureProgress::set_radial_center_offset(Vec2 offset) {
    center_offset_ = offset;
    // The centre moved, so the pixel angles must be measured again.
    angles_image_ = {};
    fill_changed();
}

Vec2 TextureProgress::get_minimum_size() const {
    // Width and height are compared separately: pictures of 100x20 and 40x50 give 100x50.
    Vec2 size;
    for (const Ref<Texture>& texture : {under_, progress_, over_}) {
        if (texture)
            size = {std::max(size.x, texture->get_size().x),
                    std::max(size.y, texture->get_size().y)};
    }
    return size;
}

bool TextureProgress::is_radial() const {
    return fill_mode_ == FILL_CLOCKWISE || fill_mode_ == FILL_COUNTER_CLOCKWISE;
}

void TextureProgress::draw_linear_fill(double ratio) {
    const Vec2 size = progress_->get_size();
    // The same rectangle serves as target and source, so the fill uncovers the picture instead of
    // squeezing it. A picture 64 wide at ratio 0.3 shows round(19.2) = 19 pixels; filled from the
    // right, they start at 45.
    Rect2 part({}, size);
    switch (fill_mode_) {
        case FILL_LEFT_TO_RIGHT:
            part.size.x = std::round(size.x * ratio);
            break;
        case FILL_RIGHT_TO_LEFT:
            part.size.x = std::round(size.x * ratio);
            part.position.x = size.x - part.size.x;
            break;
        case FILL_TOP_TO_BOTTOM:
            part.size.y = std::round(size.y * ratio);
            break;
        case FILL_BOTTOM_TO_TOP:
            part.size.y = std::round(size.y * ratio);
            part.position.y = size.y - part.size.y;
            break;
        default:
            break;
    }
    // Rounding can leave nothing to draw: 20 pixels at ratio 0.02 give 0.
    if (part.has_area()) draw_texture_rect_region(progress_, part, part, tint_progress_);
}

const std::vector<float>& TextureProgress::pixel_angles(const Ref<Image>& image) {
    // Compares the image reference, not its pixels; clearing angles_image_ forces a new
    // measurement.
    if (angles_image_ == image) return angles_;
    angles_image_ = image;
    const int width = image->width();
    const int height = image->height();
    const Vec2 center = Vec2(width / 2.0, height / 2.0) + center_offset_;
    angles_.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured at the pixel's centre; atan2(x, -y) turns clockwise from up.
            const double angle =
                std::atan2(x + 0.5 - center.x, -(y + 0.5 - center.y)) * 180.0 / std::numbers::pi;
            // atan2 gives -180 to 180, so the left half is moved up by 360. In a 4x4 image without
            // offset, pixel (3, 0) gives 45 and pixel (0, 0) gives -45, stored as 315.
            angles_[size_t(y) * size_t(width) + size_t(x)] =
                float(angle < 0.0 ? angle + 360.0 : angle);
        }
    }
    return angles_;
}

Ref<Texture> TextureProgress::radial_fill(double ratio) {
    if (radial_ && radial_ratio_ == ratio) return radial_;
    const Ref<Image> source = progress_->get_image();
    // Without pixels to edit the result is null, and on_draw leaves the fill out.
    if (!source || source->is_compressed() || source->is_empty()) return {};
    const std::vector<float>& angles = pixel_angles(source);
    // Works on a copy, since the clearing below would otherwise eat into the progress picture
    // itself.
    Ref<Image> image = source->duplicate();
    const float swept = float(ratio * fill_degrees_);
    const float start = float(initial_angle_);
    const bool clockwise = fill_mode_ == FILL_CLOCKWISE;
    std::vector<uint8_t>& pixels = image->data();
    for (size_t i = 0; i < angles.size(); ++i) {
        // How far the pixel lies from the start in the direction of the fill, 0 to 360.
        float from_start = clockwise ? angles[i] - start : start - angles[i];
        // One correction is enough, as both angles lie within one turn. Clockwise from 350, a
        // pixel at 10 gives -340, then 20; a quarter of 360 degrees sweeps 90, so that pixel
        // stays.
        if (from_start < 0.0f) from_start += 360.0f;
        // Pixels are taken as four bytes each in row order, alpha last; the colour bytes stay as
        // they were.
        if (from_start >= swept) pixels[i * 4 + 3] = 0;
    }
    if (radial_) {
        radial_->set_image(image);
    } else {
        radial_ = ImageTexture::create(image);
    }
    radial_ratio_ = ratio;
    return radial_;
}

void TextureProgress::on_draw() {
    if (under_) draw_texture(under_, {}, tint_under_);
    const double ratio = get_as_ratio();
    if (progress_ && ratio > 0.0) {
        if (!is_radial()) {
            draw_linear_fill(ratio);
        } else if (const Ref<Texture> fill = radial_fill(ratio)) {
            draw_texture(fill, {}, tint_progress_);
        }
    }
    if (over_) draw_texture(over_, {}, tint_over_);
}

}  // namespace vn
