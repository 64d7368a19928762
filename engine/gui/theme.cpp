/*
 * Stores the items of a look in one map per kind, keyed by control type and item name, and builds
 * the shared default theme. get_default creates that theme on first use: create_builtin fills in a
 * base set, and create_from_settings, when project settings exist, starts from it and overrides
 * what they give in a usable form. Setters go through put and finders through lookup, which must
 * agree on item_key. A missing item comes back as null, and any fallback is left to the caller.
 */
#include "engine/gui/theme.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/gui/style_box_flat.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"

namespace vn {

VN_CLASS_TABLE(Theme) {
    c.property("default_font", &Theme::get_default_font, &Theme::set_default_font);
    c.property("default_font_size", &Theme::get_default_font_size, &Theme::set_default_font_size);
    c.method("set_color", &Theme::set_color);
    c.method("set_constant", &Theme::set_constant);
    c.method("set_font", &Theme::set_font);
    c.method("set_stylebox", &Theme::set_stylebox);
    c.method("set_icon", &Theme::set_icon);
}

namespace {

// The theme's server state: the theme every control falls back to.
Ref<Theme>& default_theme() {
    // Made at the first call, so the order of static construction does not matter. It holds null
    // until get_default or set_default fills it.
    static Ref<Theme> theme;
    return theme;
}

// Type Button and name normal give Button/normal. Without the slash, type AB with name C would
// share a key with type A and name BC.
std::string item_key(std::string_view name, std::string_view type) {
    std::string key(type);
    key += '/';
    key += name;
    return key;
}

template <class Map, class T>
void put(Map& items, std::string_view name, std::string_view type, T value) {
    items.insert_or_assign(item_key(name, type), std::move(value));
}

// The match is exact: an item stored for one type is not found under another. The pointer leads
// into the map, so use it before the map changes.
template <class Map>
auto lookup(const Map& items, std::string_view name, std::string_view type) {
    const auto it = items.find(item_key(name, type));
    return it == items.end() ? nullptr : &it->second;
}

// margin_x goes to the left and right, margin_y to the top and bottom: 8 and 4 inset the content
// by 8 at the sides and by 4 above and below.
Ref<StyleBoxFlat> flat(Color background, double margin_x = 0.0, double margin_y = 0.0) {
    Ref<StyleBoxFlat> style = make_ref<StyleBoxFlat>();
    style->set_bg_color(background);
    style->set_content_margin(SIDE_LEFT, margin_x);
    style->set_content_margin(SIDE_RIGHT, margin_x);
    style->set_content_margin(SIDE_TOP, margin_y);
    style->set_content_margin(SIDE_BOTTOM, margin_y);
    return style;
}

Ref<StyleBoxFlat> outline(Color border, int width) {
    Ref<StyleBoxFlat> style = make_ref<StyleBoxFlat>();
    style->set_draw_center(false);
    style->set_border_color(border);
    style->set_border_width_all(width);
    // The border would otherwise count as the content margin, and an outline 2 wide would push the
    // content in by 2.
    style->set_content_margin_all(0.0);
    return style;
}

// Where the settings' style boxes go: setting name, item name, control class.
struct StyleSetting {
    const char* setting;
    const char* name;
    const char* type;
};
constexpr StyleSetting kStyleSettings[] = {
    {"panel", "panel", ""},
    {"button_normal", "normal", "Button"},
    {"button_hover", "hover", "Button"},
    {"button_pressed", "pressed", "Button"},
    {"button_focus", "focus", "Button"},
    {"button_disabled", "disabled", "Button"},
};

constexpr const char* kColorSettings[] = {"font_color", "font_color_hover", "font_color_pressed",
                                          "font_color_disabled", "font_outline_color"};

constexpr std::string_view kPrefix = "gui/theme/";

// The fields of one style box, which the settings keep flattened under its name.
Dictionary style_fields(const ProjectSettings& settings, std::string_view style) {
    // The closing slash keeps out settings whose names merely begin with the style's name.
    const std::string prefix = std::string(kPrefix) + std::string(style) + "/";
    Dictionary fields;
    for (const auto& [key, value] : settings.values()) {
        if (!key.is_string() || !key.as_string().starts_with(prefix)) continue;
        // For the style button_hover, the setting gui/theme/button_hover/bg_color becomes the
        // field bg_color.
        fields.set(key.as_string().substr(prefix.size()), value);
    }
    return fields;
}

}  // namespace

Ref<Theme> Theme::get_default() {
    Ref<Theme>& theme = default_theme();
    if (!theme) {
        const ProjectSettings* settings = ProjectSettings::singleton();
        theme = settings ? create_from_settings(*settings) : create_builtin();
    }
    return theme;
}

// Null is accepted and makes the next get_default build the theme again. Controls are not told of
// the change here.
void Theme::set_default(const Ref<Theme>& theme) {
    default_theme() = theme;
}

// Sets no font: get_default_font makes one when first asked, in the size set here.
Ref<Theme> Theme::create_builtin() {
    Ref<Theme> theme = make_ref<Theme>();
    Theme& t = *theme;
    t.set_default_font_size(kDefaultFontSize);
    t.set_color("font_color", "", Color(0.88f, 0.88f, 0.88f));
    t.set_color("font_color_hover", "", Color::white());
    t.set_color("font_color_pressed", "", Color::white());
    t.set_color("font_color_disabled", "", Color(0.5f, 0.5f, 0.5f));
    t.set_color("font_outline_color", "", Color::black());
    t.set_constant("separation", "", 4);
    t.set_constant("h_separation", "", 4);
    t.set_constant("v_separation", "", 4);

    t.set_stylebox("panel", "", flat(Color(0.13f, 0.14f, 0.17f)));

    // These four share their margins, so a button's content stays put when its state changes.
    t.set_stylebox("normal", "Button", flat(Color(0.21f, 0.23f, 0.27f), 8, 4));
    t.set_stylebox("hover", "Button", flat(Color(0.28f, 0.31f, 0.36f), 8, 4));
    t.set_stylebox("pressed", "Button", flat(Color(0.12f, 0.13f, 0.16f), 8, 4));
    t.set_stylebox("disabled", "Button", flat(Color(0.17f, 0.18f, 0.2f), 8, 4));
    t.set_stylebox("focus", "", outline(Color(0.6f, 0.75f, 1.0f), 2));

    t.set_stylebox("scroll", "ScrollBar", flat(Color(0.1f, 0.1f, 0.12f)));
    t.set_stylebox("scroll_focus", "ScrollBar", outline(Color(0.6f, 0.75f, 1.0f), 1));
    t.set_stylebox("grabber", "ScrollBar", flat(Color(0.4f, 0.42f, 0.46f)));
    t.set_stylebox("grabber_highlight", "ScrollBar", flat(Color(0.55f, 0.57f, 0.6f)));
    t.set_stylebox("grabber_pressed", "ScrollBar", flat(Color(0.7f, 0.72f, 0.75f)));
    t.set_constant("thickness", "ScrollBar", 10);
    t.set_constant("grabber_min_length", "ScrollBar", 16);

    t.set_stylebox("slider", "Slider", flat(Color(0.1f, 0.1f, 0.12f)));
    t.set_stylebox("grabber_area", "Slider", flat(Color(0.4f, 0.55f, 0.85f)));
    // The same item name as for ScrollBar above; the type in the key keeps the two apart.
    t.set_stylebox("grabber", "Slider", flat(Color(0.85f, 0.85f, 0.9f)));
    t.set_stylebox("grabber_highlight", "Slider", flat(Color(1.0f, 1.0f, 1.0f)));
    t.set_constant("grabber_size", "Slider", 16);
    t.set_constant("track_thickness", "Slider", 6);

    t.set_stylebox("check_box", "CheckButton", outline(Color(0.88f, 0.88f, 0.88f), 2));
    t.set_stylebox("check_mark", "CheckButton", flat(Color(0.6f, 0.75f, 1.0f)));
    t.set_constant("check_size", "CheckButton", 16);
    return theme;
}

Ref<Theme> Theme::create_from_settings(const ProjectSettings& settings) {
    // Starting from the built-in set means that a missing or unusable setting leaves the built-in
    // item in place.
    Ref<Theme> theme = create_builtin();
    const auto setting = [&](std::string_view name) {
        return settings.get(std::string(kPrefix) + std::string(name));
    };
    // Read before the font, whose copy takes its size from the theme.
    const Variant size = setting("font_size");
    if (size.is_number() && size.to_int() > 0) theme->set_default_font_size(int(size.to_int()));
    const Variant font_path = setting("font");
    if (font_path.is_string() && !font_path.as_string().empty()) {
        ResourceLoader* loader = ResourceLoader::singleton();
        const Ref<Font> font = loader ? loader->load_as<Font>(font_path.as_string()) : Ref<Font>();
        if (font) {
            // The loaded font is shared through the loader's cache: size a copy.
            Ref<Font> sized = font->duplicate();
            sized->set_size(theme->get_default_font_size());
            theme->set_default_font(sized);
        } else {
            print_line("gui/theme/font: cannot load the font %s; the built-in font stays",
                       font_path);
        }
    }
    for (const char* name : kColorSettings) {
        const Variant color = setting(name);
        if (color.is_color()) theme->set_color(name, "", color.as_color());
    }
    for (const StyleSetting& style : kStyleSettings) {
        const Dictionary fields = style_fields(settings, style.setting);
        // Once any field is given, the new box replaces the built-in one whole: a lone bg_color
        // does not bring along the built-in margins.
        if (!fields.empty()) {
            theme->set_stylebox(style.name, style.type, StyleBoxFlat::from_dictionary(fields));
        }
    }
    return theme;
}

// Creates the built-in font on the first request when none is set and keeps it, so later calls
// return the same object.
Ref<Font> Theme::get_default_font() const {
    if (!default_font_) default_font_ = Font::create_default(default_font_size_);
    return default_font_;
}

// The font keeps the size it has. The default size reaches it only through a later
// set_default_font_size, so size the font first, as create_from_settings does.
void Theme::set_default_font(const Ref<Font>& font) {
    default_font_ = font;
}

void Theme::set_default_font_size(int size) {
    default_font_size_ = std::max(1, size);
    // Resizes the held font itself, so other holders of the same object see the change. A font not
    // made yet takes the size in get_default_font.
    if (default_font_) default_font_->set_size(default_font_size_);
}

void Theme::set_color(std::string_view name, std::string_view type, Color color) {
    put(colors_, name, type, color);
}
// Returns a pointer so that a missing colour can be told from a stored one.
const Color* Theme::find_color(std::string_view name, std::string_view type) const {
    return lookup(colors_, name, type);
}

void Theme::set_constant(std::string_view name, std::string_view type, int value) {
    put(constants_, name, type, value);
}
const int* Theme::find_constant(std::string_view name, std::string_view type) const {
    return lookup(constants_, name, type);
}

void Theme::set_font(std::string_view name, std::string_view type, const Ref<Font>& font) {
    put(fonts_, name, type, font);
}
Ref<Font> Theme::find_font(std::string_view name, std::string_view type) const {
    const Ref<Font>* font = lookup(fonts_, name, type);
    // A stored null and a missing entry look the same to the caller.
    return font ? *font : Ref<Font>();
}

void Theme::set_stylebox(std::string_view name, std::string_view type, const Ref<StyleBox>& style) {
    put(styles_, name, type, style);
}
Ref<StyleBox> Theme::find_stylebox(std::string_view name, std::string_view type) const {
    const Ref<StyleBox>* style = lookup(styles_, name, type);
    return style ? *style : Ref<StyleBox>();
}

void Theme::set_icon(std::string_view name, std::string_view type, const Ref<Texture>& icon) {
    put(icons_, name, type, icon);
}
// Copies the reference out, as find_font does, so the result outlives later changes to the map.
Ref<Texture> Theme::find_icon(std::string_view name, std::string_view type) const {
    const Ref<Texture>* icon = lookup(icons_, name, type);
    return icon ? *icon : Ref<Texture>();
}

}  // namespace vn
