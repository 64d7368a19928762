#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/resource.h"
#include "engine/gui/style_box.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace vn {

class ProjectSettings;

// The looks that controls take unless they override them: colours, whole numbers
// (constants), fonts, style boxes and icons, each by item name for a control class. The
// class "" holds what every class falls back to; a control asks for its own class first,
// then its parents', then "".
//
// The default theme is built in and takes what the project settings give under gui/theme/
// (see create_from_settings); controls use it unless they or a parent have one of their own.
class Theme : public Resource {
    VN_CLASS(Theme, Resource)

public:
    static constexpr int kDefaultFontSize = 16;

    // The theme controls fall back to; made from the project settings alive (or the built-in
    // looks alone) on first use.
    static Ref<Theme> get_default();
    static void set_default(const Ref<Theme>& theme);

    // The built-in looks: light text on dark flat boxes.
    static Ref<Theme> create_builtin();
    // The built-in looks with these of the settings over them:
    //   gui/theme/font (a font file), gui/theme/font_size, gui/theme/font_color,
    //   gui/theme/font_color_hover, font_color_pressed, font_color_disabled,
    //   gui/theme/font_outline_color, and the flat style boxes gui/theme/panel,
    //   gui/theme/button_normal, button_hover, button_pressed, button_focus and
    //   button_disabled, each a map as StyleBoxFlat::from_dictionary reads it.
    // A font that cannot be loaded is reported and the built-in one stays.
    static Ref<Theme> create_from_settings(const ProjectSettings& settings);

    // The font of controls that name none, at the default size.
    Ref<Font> get_default_font() const;
    void set_default_font(const Ref<Font>& font);
    int get_default_font_size() const { return default_font_size_; }
    void set_default_font_size(int size);

    // Items. find_* gives nothing when this theme lacks the item for exactly that class.
    void set_color(std::string_view name, std::string_view type, Color color);
    const Color* find_color(std::string_view name, std::string_view type) const;
    void set_constant(std::string_view name, std::string_view type, int value);
    const int* find_constant(std::string_view name, std::string_view type) const;
    void set_font(std::string_view name, std::string_view type, const Ref<Font>& font);
    Ref<Font> find_font(std::string_view name, std::string_view type) const;
    void set_stylebox(std::string_view name, std::string_view type, const Ref<StyleBox>& style);
    Ref<StyleBox> find_stylebox(std::string_view name, std::string_view type) const;
    void set_icon(std::string_view name, std::string_view type, const Ref<Texture>& icon);
    Ref<Texture> find_icon(std::string_view name, std::string_view type) const;

private:
    // Keyed by "type/name".
    template <class T>
    using Items = std::map<std::string, T, std::less<>>;

    mutable Ref<Font> default_font_;
    int default_font_size_ = kDefaultFontSize;
    Items<Color> colors_;
    Items<int> constants_;
    Items<Ref<Font>> fonts_;
    Items<Ref<StyleBox>> styles_;
    Items<Ref<Texture>> icons_;
};

}  // namespace vn
