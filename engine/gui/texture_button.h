#pragma once

#include "engine/gui/base_button.h"
#include "engine/gui/texture_stretch.h"
#include "engine/render/texture.h"

namespace vn {

// A button drawn as a picture of its state: texture_normal, texture_hover, texture_pressed
// and texture_disabled (each falling back to texture_normal), with texture_focused over it
// while it has the focus. Unless it expands, its minimum size is the normal picture's.
class TextureButton : public BaseButton {
    VN_CLASS(TextureButton, BaseButton)

public:
    Ref<Texture> get_normal_texture() const { return normal_; }
    void set_normal_texture(const Ref<Texture>& texture);
    Ref<Texture> get_hover_texture() const { return hover_; }
    void set_hover_texture(const Ref<Texture>& texture);
    Ref<Texture> get_pressed_texture() const { return pressed_; }
    void set_pressed_texture(const Ref<Texture>& texture);
    Ref<Texture> get_disabled_texture() const { return disabled_; }
    void set_disabled_texture(const Ref<Texture>& texture);
    Ref<Texture> get_focused_texture() const { return focused_; }
    void set_focused_texture(const Ref<Texture>& texture);

    bool is_expanding() const { return expand_; }
    void set_expand(bool expand);
    TextureStretch::Mode get_stretch_mode() const { return stretch_mode_; }
    void set_stretch_mode(TextureStretch::Mode mode);

    // The picture of the current state.
    Ref<Texture> get_shown_texture() const;
    Vec2 get_minimum_size() const override;

protected:
    void on_draw() override;

private:
    void draw_stretched(const Ref<Texture>& texture);

    Ref<Texture> normal_;
    Ref<Texture> hover_;
    Ref<Texture> pressed_;
    Ref<Texture> disabled_;
    Ref<Texture> focused_;
    bool expand_ = false;
    TextureStretch::Mode stretch_mode_ = TextureStretch::STRETCH_SCALE;
};

}  // namespace vn
