#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/node_link.h"
#include "engine/gui/side.h"
#include "engine/gui/theme.h"
#include "engine/render/canvas_item.h"

namespace vn {

class GuiContext;

// The base of every user-interface element: a rectangle placed in its parent control (or,
// at the top, in its viewport) by anchors and offsets, with a minimum size, size flags for
// the containers that lay it out, input from the pointer and the focus, and looks from a
// theme. Anchors are fractions of the parent's rectangle; each offset adds pixels to its
// anchor, so the rectangle follows its parent when that one is resized.
//
// Subclasses that override on_enter_tree, on_exit_tree or on_visibility_changed call the
// Control versions too.
class Control : public CanvasItem {
    VN_CLASS(Control, CanvasItem)

public:
    enum LayoutPreset : int {
        PRESET_TOP_LEFT,
        PRESET_TOP_RIGHT,
        PRESET_BOTTOM_LEFT,
        PRESET_BOTTOM_RIGHT,
        PRESET_CENTER_LEFT,
        PRESET_CENTER_TOP,
        PRESET_CENTER_RIGHT,
        PRESET_CENTER_BOTTOM,
        PRESET_CENTER,
        PRESET_LEFT_WIDE,
        PRESET_TOP_WIDE,
        PRESET_RIGHT_WIDE,
        PRESET_BOTTOM_WIDE,
        PRESET_VCENTER_WIDE,
        PRESET_HCENTER_WIDE,
        PRESET_FULL_RECT
    };
    // Where a rectangle smaller than its minimum size grows: from its end back, from its
    // beginning on (the default), or both ways.
    enum GrowDirection : int { GROW_DIRECTION_BEGIN, GROW_DIRECTION_END, GROW_DIRECTION_BOTH };
    // How a container sizes the control along one axis (flags, combined).
    enum SizeFlags : int {
        SIZE_SHRINK_BEGIN = 0,
        SIZE_FILL = 1,
        SIZE_EXPAND = 2,
        SIZE_EXPAND_FILL = 3,
        SIZE_SHRINK_CENTER = 4,
        SIZE_SHRINK_END = 8
    };
    // STOP takes pointer events and keeps them; PASS takes them and lets unused ones go on to
    // the parent control; IGNORE lets them through to what is below.
    enum MouseFilter : int { MOUSE_FILTER_STOP, MOUSE_FILTER_PASS, MOUSE_FILTER_IGNORE };
    // NONE never takes the focus; CLICK takes it when clicked or by code; ALL also by
    // keyboard and gamepad navigation.
    enum FocusMode : int { FOCUS_NONE, FOCUS_CLICK, FOCUS_ALL };

    Control();
    ~Control() override;

    // The rectangle, in the parent's space (before scale and rotation about the pivot).
    Vec2 get_position() const { return position_; }
    void set_position(Vec2 position);
    Vec2 get_size() const { return size_; }
    void set_size(Vec2 size);
    Rect2 get_rect() const { return {position_, size_}; }
    void set_rect(const Rect2& rect);
    Vec2 get_global_position() const;
    Rect2 get_global_rect() const;  // the bounds on the canvas
    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 scale);
    double get_rotation() const { return rotation_; }  // radians, clockwise
    void set_rotation(double radians);
    Vec2 get_pivot_offset() const { return pivot_; }
    void set_pivot_offset(Vec2 pivot);
    Transform2D get_transform() const override;
    // Whether a point of the control's own space lies on it.
    virtual bool has_point(Vec2 local_point) const;

    // Anchors and offsets. Setting an anchor keeps the offsets, so the rectangle moves.
    double get_anchor(Side side) const { return anchors_[side]; }
    void set_anchor(Side side, double anchor);
    double get_offset(Side side) const { return offsets_[side]; }
    void set_offset(Side side, double offset);
    void set_anchors_preset(LayoutPreset preset);
    // The anchors of the preset, with offsets that keep the control's size there (or fill the
    // parent along a wide side).
    void set_anchors_and_offsets_preset(LayoutPreset preset);
    GrowDirection get_grow(Orientation axis) const { return grow_[axis]; }
    void set_grow(Orientation axis, GrowDirection direction);
    Control* get_parent_control() const;
    // The rectangle anchors refer to: the parent control's size, or the viewport's.
    Vec2 get_parent_area_size() const;

    // Minimum size: the control's own (what its content needs), the custom one, and the
    // combined one (the larger of both on each axis), below which the rectangle never goes.
    virtual Vec2 get_minimum_size() const { return {}; }
    Vec2 get_custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vec2 size);
    Vec2 get_combined_minimum_size() const;
    // Subclasses call this when what get_minimum_size gives may have changed.
    void update_minimum_size();

    int get_size_flags(Orientation axis) const { return size_flags_[axis]; }
    void set_size_flags(Orientation axis, int flags);
    double get_stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(double ratio);
    bool is_clipping_contents() const { return clip_contents_; }
    void set_clip_contents(bool clip);
    std::optional<Rect2> get_children_clip() const override;

    // Input.
    MouseFilter get_mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    bool is_hovered() const;  // the pointer is over it
    // Marks the event being delivered as used: it goes no further.
    void accept_event();

    // Focus. Each tree has one focus owner at most.
    FocusMode get_focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    void grab_focus();  // ignored for FOCUS_NONE and outside the tree
    void release_focus();
    bool has_focus() const;
    Control* get_focus_owner() const;
    // Explicit neighbours for navigation: a node or a node path from this control; nil
    // clears. Without one, navigation looks for the nearest control that way.
    Node* get_focus_neighbour(Side side) const { return neighbours_[side].resolve(*this); }
    void set_focus_neighbour(Side side, const Variant& node_or_path);
    Node* get_focus_next() const { return focus_next_.resolve(*this); }
    void set_focus_next(const Variant& node_or_path) { focus_next_.set(node_or_path); }
    Node* get_focus_previous() const { return focus_previous_.resolve(*this); }
    void set_focus_previous(const Variant& node_or_path) { focus_previous_.set(node_or_path); }
    // Where navigation from this control leads (null when nowhere).
    Control* find_focus_neighbour(Side side) const;
    Control* find_next_valid_focus() const;
    Control* find_prev_valid_focus() const;

    // Looks: this control's overrides first, then the theme of the control or of the
    // nearest parent control that has one, then the default theme.
    Ref<Theme> get_theme() const { return theme_; }
    void set_theme(const Ref<Theme>& theme);
    void add_color_override(const std::string& name, Color color);
    void add_constant_override(const std::string& name, int value);
    void add_font_override(const std::string& name, const Ref<Font>& font);
    void add_stylebox_override(const std::string& name, const Ref<StyleBox>& style);
    void add_icon_override(const std::string& name, const Ref<Texture>& icon);
    // A null font, style or icon removes the override.
    bool has_color_override(std::string_view name) const;
    bool has_constant_override(std::string_view name) const;
    Ref<StyleBox> get_stylebox_override(std::string_view name) const;
    Color get_color(std::string_view name) const;     // opaque black when nothing has it
    int get_constant(std::string_view name) const;    // 0 when nothing has it
    Ref<Font> get_font(std::string_view name) const;  // the default font when nothing has it
    Ref<StyleBox> get_stylebox(std::string_view name) const;  // null when nothing has it
    Ref<Texture> get_icon(std::string_view name) const;       // null when nothing has it
    // Every override at once, by value type: a Color, a whole number (constant), a Font, a
    // StyleBox, a Texture, or a map read as a flat style box. How scenes set them.
    Dictionary get_theme_overrides() const;
    void set_theme_overrides(const Dictionary& overrides);

    void on_enter_tree() override;
    void on_exit_tree() override;

protected:
    friend class GuiContext;
    friend class Container;

    // An input event for this control, pointer positions in its own space. Call
    // accept_event() to keep it from going further.
    virtual void on_gui_input(const Ref<InputEvent>&) {}
    virtual void on_resized() {}
    virtual void on_theme_changed() {}
    // The translation of shown texts may have changed (after watch_translations()).
    virtual void on_translation_changed() {}
    // A child control's minimum size, visibility or size flags have changed.
    virtual void on_child_layout_changed() {}
    // A control below this one has taken the focus.
    virtual void on_descendant_focused(Control&) {}
    void on_visibility_changed() override;

    // Shown texts follow the locale: on_translation_changed runs when it changes.
    void watch_translations();
    // The translation of a text key.
    static std::string tr(std::string_view key);
    void draw_style_box(const Ref<StyleBox>& style, const Rect2& rect);

private:
    struct Overrides;

    // Accessors by side and axis for the class table.
    template <Side S>
    double anchor_at() const {
        return anchors_[S];
    }
    template <Side S>
    void set_anchor_at(double anchor) {
        set_anchor(S, anchor);
    }
    template <Side S>
    double offset_at() const {
        return offsets_[S];
    }
    template <Side S>
    void set_offset_at(double offset) {
        set_offset(S, offset);
    }
    template <Side S>
    Node* neighbour_at() const {
        return get_focus_neighbour(S);
    }
    template <Side S>
    void set_neighbour_at(const Variant& node_or_path) {
        set_focus_neighbour(S, node_or_path);
    }
    template <Orientation A>
    int size_flags_at() const {
        return size_flags_[A];
    }
    template <Orientation A>
    void set_size_flags_at(int flags) {
        set_size_flags(A, flags);
    }
    template <Orientation A>
    GrowDirection grow_at() const {
        return grow_[A];
    }
    template <Orientation A>
    void set_grow_at(GrowDirection direction) {
        set_grow(A, direction);
    }
    int get_layout_preset() const;  // the preset whose anchors these are; -1 for none

    void update_rect_from_layout();
    void apply_rect(Vec2 position, Vec2 size);
    void theme_changed();
    void propagate_theme_changed();
    void connect_translations(bool connect);
    GuiContext* gui() const;

    double anchors_[4] = {0.0, 0.0, 0.0, 0.0};
    double offsets_[4] = {0.0, 0.0, 0.0, 0.0};
    Vec2 position_;
    Vec2 size_;
    Vec2 scale_{1.0, 1.0};
    double rotation_ = 0.0;
    Vec2 pivot_;
    Vec2 custom_minimum_size_;
    mutable std::optional<Vec2> minimum_size_cache_;
    GrowDirection grow_[2] = {GROW_DIRECTION_END, GROW_DIRECTION_END};
    int size_flags_[2] = {SIZE_FILL, SIZE_FILL};
    double stretch_ratio_ = 1.0;
    bool clip_contents_ = false;
    bool watches_translations_ = false;
    MouseFilter mouse_filter_ = MOUSE_FILTER_STOP;
    FocusMode focus_mode_ = FOCUS_NONE;
    NodeLink neighbours_[4];
    NodeLink focus_next_;
    NodeLink focus_previous_;
    Ref<Theme> theme_;
    std::unique_ptr<Overrides> overrides_;  // made on the first override
};

}  // namespace vn
