#pragma once

#include "engine/gui/control.h"
#include "engine/gui/texture_stretch.h"
#include "engine/render/texture.h"

namespace vn {

// Shows a picture in its rectangle as its stretch mode says, mirrored when asked. Unless it
// expands, its minimum size is the picture's size.
class TextureRect : public Control {
    VN_CLASS(TextureRect, Control)

public:
    TextureRect();

    Ref<Texture> get_texture() const { return texture_; }
    void set_texture(const Ref<Texture>& texture);
    TextureStretch::Mode get_stretch_mode() const { return stretch_mode_; }
    void set_stretch_mode(TextureStretch::Mode mode);
    bool is_expanding() const { return expand_; }
    void set_expand(bool expand);
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip);
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool flip);

    Vec2 get_minimum_size() const override;

protected:
    void on_draw() override;

private:
    Ref<Texture> texture_;
    TextureStretch::Mode stretch_mode_ = TextureStretch::STRETCH_SCALE;
    bool expand_ = false;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace vn
