#pragma once

#include <vector>

#include "engine/gui/range.h"
#include "engine/render/image_texture.h"

namespace vn {

// A progress bar or ring of pictures: texture_under, then the part of texture_progress that
// the value fills, then texture_over, each at its own size from the top-left corner and
// tinted by its tint. The fill runs along a side, or around a centre (the picture's centre
// plus radial_center_offset) clockwise or counter-clockwise from radial_initial_angle
// (degrees, 0 pointing up) through radial_fill_degrees at the full value.
class TextureProgress : public Range {
    VN_CLASS(TextureProgress, Range)

public:
    enum FillMode : int {
        FILL_LEFT_TO_RIGHT,
        FILL_RIGHT_TO_LEFT,
        FILL_TOP_TO_BOTTOM,
        FILL_BOTTOM_TO_TOP,
        FILL_CLOCKWISE,
        FILL_COUNTER_CLOCKWISE
    };

    TextureProgress();

    Ref<Texture> get_under_texture() const { return under_; }
    void set_under_texture(const Ref<Texture>& texture);
    Ref<Texture> get_progress_texture() const { return progress_; }
    void set_progress_texture(const Ref<Texture>& texture);
    Ref<Texture> get_over_texture() const { return over_; }
    void set_over_texture(const Ref<Texture>& texture);
    Color get_tint_under() const { return tint_under_; }
    void set_tint_under(Color tint);
    Color get_tint_progress() const { return tint_progress_; }
    void set_tint_progress(Color tint);
    Color get_tint_over() const { return tint_over_; }
    void set_tint_over(Color tint);

    FillMode get_fill_mode() const { return fill_mode_; }
    void set_fill_mode(FillMode mode);
    double get_radial_initial_angle() const { return initial_angle_; }
    void set_radial_initial_angle(double degrees);
    double get_radial_fill_degrees() const { return fill_degrees_; }
    void set_radial_fill_degrees(double degrees);
    Vec2 get_radial_center_offset() const { return center_offset_; }
    void set_radial_center_offset(Vec2 offset);

    Vec2 get_minimum_size() const override;

protected:
    void on_draw() override;

private:
    bool is_radial() const;
    void draw_linear_fill(double ratio);
    // texture_progress with the pixels outside the swept angle cleared.
    Ref<Texture> radial_fill(double ratio);
    void fill_changed();
    const std::vector<float>& pixel_angles(const Ref<Image>& image);

    Ref<Texture> under_;
    Ref<Texture> progress_;
    Ref<Texture> over_;
    Color tint_under_ = Color::white();
    Color tint_progress_ = Color::white();
    Color tint_over_ = Color::white();
    FillMode fill_mode_ = FILL_LEFT_TO_RIGHT;
    double initial_angle_ = 0.0;
    double fill_degrees_ = 360.0;
    Vec2 center_offset_;

    // The angle of each pixel of texture_progress about the centre, clockwise from straight up
    // in degrees, kept while the picture and the centre stay; and the last radial fill, kept
    // while nothing it depends on changes.
    std::vector<float> angles_;
    Ref<Image> angles_image_;
    Ref<ImageTexture> radial_;
    double radial_ratio_ = -1.0;
};

}  // namespace vn
