/*
 * Turns anchors, offsets and minimum size into a control's rectangle, finds its theme items, and
 * puts questions of focus and hover to the tree's GuiContext. Layout setters store their input and
 * call update_rect_from_layout, which computes the rectangle and hands it to apply_rect; on a
 * resize that does the same for the child controls, so layout runs down the tree. Changes of
 * minimum size, size flags or visibility run the other way, one step up to the parent's
 * on_child_layout_changed. Theme lookups try the control's own overrides, then the themes up the
 * chain of parent controls, then the default theme.
 */
#include "engine/gui/control.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/class_builder.h"
#include "engine/gui/focus_finder.h"
#include "engine/gui/gui_context.h"
#include "engine/gui/style_box_flat.h"
#include "engine/io/translation_server.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_tree.h"

namespace vn {

// Property setters here are the public ones or thin templates over them, so a value set by name
// triggers the same layout, signals and theme refresh as a call from code.
VN_CLASS_TABLE(Control) {
    c.property("position", &Control::get_position, &Control::set_position);
    c.property("size", &Control::get_size, &Control::set_size);
    c.property("scale", &Control::get_scale, &Control::set_scale);
    c.property("rotation", &Control::get_rotation, &Control::set_rotation);
    c.property("pivot_offset", &Control::get_pivot_offset, &Control::set_pivot_offset);
    // The templates fix the side at compile time, giving each side a getter without arguments and
    // a setter with one.
    c.property("anchor_left", &Control::anchor_at<SIDE_LEFT>, &Control::set_anchor_at<SIDE_LEFT>);
    c.property("anchor_top", &Control::anchor_at<SIDE_TOP>, &Control::set_anchor_at<SIDE_TOP>);
    c.property("anchor_right", &Control::anchor_at<SIDE_RIGHT>,
               &Control::set_anchor_at<SIDE_RIGHT>);
    c.property("anchor_bottom", &Control::anchor_at<SIDE_BOTTOM>,
               &Control::set_anchor_at<SIDE_BOTTOM>);
    c.property("offset_left", &Control::offset_at<SIDE_LEFT>, &Control::set_offset_at<SIDE_LEFT>);
    c.property("offset_top", &Control::offset_at<SIDE_TOP>, &Control::set_offset_at<SIDE_TOP>);
    c.property("offset_right", &Control::offset_at<SIDE_RIGHT>,
               &Control::set_offset_at<SIDE_RIGHT>);
    c.property("offset_bottom", &Control::offset_at<SIDE_BOTTOM>,
               &Control::set_offset_at<SIDE_BOTTOM>);
    // Setting this overwrites all four anchors and offsets, so values given to them earlier are
    // lost. The getter gives -1 for anchors that match no preset, which the setter ignores as out
    // of range.
    c.property("layout_preset", &Control::get_layout_preset,
               &Control::set_anchors_and_offsets_preset);
    c.property("grow_horizontal", &Control::grow_at<HORIZONTAL>, &Control::set_grow_at<HORIZONTAL>);
    c.property("grow_vertical", &Control::grow_at<VERTICAL>, &Control::set_grow_at<VERTICAL>);
    c.property("custom_minimum_size", &Control::get_custom_minimum_size,
               &Control::set_custom_minimum_size);
    c.property("size_flags_horizontal", &Control::size_flags_at<HORIZONTAL>,
               &Control::set_size_flags_at<HORIZONTAL>);
    c.property("size_flags_vertical", &Control::size_flags_at<VERTICAL>,
               &Control::set_size_flags_at<VERTICAL>);
    c.property("size_flags_stretch_ratio", &Control::get_stretch_ratio,
               &Control::set_stretch_ratio);
    c.property("clip_contents", &Control::is_clipping_contents, &Control::set_clip_contents);
    c.property("mouse_filter", &Control::get_mouse_filter, &Control::set_mouse_filter);
    c.property("focus_mode", &Control::get_focus_mode, &Control::set_focus_mode);
    c.property("focus_neighbour_left", &Control::neighbour_at<SIDE_LEFT>,
               &Control::set_neighbour_at<SIDE_LEFT>);
    c.property("focus_neighbour_top", &Control::neighbour_at<SIDE_TOP>,
               &Control::set_neighbour_at<SIDE_TOP>);
    c.property("focus_neighbour_right", &Control::neighbour_at<SIDE_RIGHT>,
               &Control::set_neighbour_at<SIDE_RIGHT>);
    c.property("focus_neighbour_bottom", &Control::neighbour_at<SIDE_BOTTOM>,
               &Control::set_neighbour_at<SIDE_BOTTOM>);
    c.property("focus_next", &Control::get_focus_next, &Control::set_focus_next);
    c.property("focus_previous", &Control::get_focus_previous, &Control::set_focus_previous);
    c.property("theme", &Control::get_theme, &Control::set_theme);
    c.property("theme_overrides", &Control::get_theme_overrides, &Control::set_theme_overrides);

    c.method("get_rect", &Control::get_rect);
    c.method("set_rect", &Control::set_rect);
    c.method("get_global_position", &Control::get_global_position);
    c.method("get_global_rect", &Control::get_global_rect);
    c.method("get_anchor", &Control::get_anchor);
    c.method("set_anchor", &Control::set_anchor);
    c.method("get_offset", &Control::get_offset);
    c.method("set_offset", &Control::set_offset);
    c.method("set_anchors_preset", &Control::set_anchors_preset);
    c.method("set_anchors_and_offsets_preset", &Control::set_anchors_and_offsets_preset);
    c.method("get_parent_control", &Control::get_parent_control);
    c.method("get_minimum_size", &Control::get_minimum_size);
    c.method("get_combined_minimum_size", &Control::get_combined_minimum_size);
    c.method("update_minimum_size", &Control::update_minimum_size);
    c.method("accept_event", &Control::accept_event);
    c.method("is_hovered", &Control::is_hovered);
    c.method("grab_focus", &Control::grab_focus);
    c.method("release_focus", &Control::release_focus);
    c.method("has_focus", &Control::has_focus);
    c.method("get_focus_owner", &Control::get_focus_owner);
    c.method("get_focus_neighbour", &Control::get_focus_neighbour);
    c.method("set_focus_neighbour", &Control::set_focus_neighbour);
    c.method("find_next_valid_focus", &Control::find_next_valid_focus);
    c.method("find_prev_valid_focus", &Control::find_prev_valid_focus);
    c.method("add_color_override", &Control::add_color_override);
    c.method("add_constant_override", &Control::add_constant_override);
    c.method("add_font_override", &Control::add_font_override);
    c.method("add_stylebox_override", &Control::add_stylebox_override);
    c.method("add_icon_override", &Control::add_icon_override);
    c.method("has_color_override", &Control::has_color_override);
    c.method("has_constant_override", &Control::has_constant_override);
    c.method("get_stylebox_override", &Control::get_stylebox_override);
    c.method("get_color", &Control::get_color);
    c.method("get_constant", &Control::get_constant);
    c.method("get_font", &Control::get_font);
    c.method("get_stylebox", &Control::get_stylebox);
    c.method("get_icon", &Control::get_icon);

    c.signal("resized");
    c.signal("item_rect_changed");
    c.signal("minimum_size_changed");
    c.signal("size_flags_changed");
    c.signal("focus_entered");
    c.signal("focus_exited");
    c.signal("mouse_entered");
    c.signal("mouse_exited");
    c.signal("gui_input", {"event"});
}

// Each kind of item has its own map, so one name can be overridden as a color and as a constant at
// the same time.
struct Control::Overrides {
    StringMap<Color> colors;
    StringMap<int> constants;
    StringMap<Ref<Font>> fonts;
    StringMap<Ref<StyleBox>> styles;
    StringMap<Ref<Texture>> icons;
};

namespace {

struct PresetAnchors {
    double left, top, right, bottom;
};
// Indexed by LayoutPreset, so the rows must stay in the order of that enum. The values 0, 0.5 and
// 1 are exact in binary, which lets get_layout_preset compare them with ==.
constexpr PresetAnchors kPresets[] = {
    {0, 0, 0, 0},   {1, 0, 1, 0},   {0, 1, 0, 1},     {1, 1, 1, 1}, {0, .5, 0, .5}, {.5, 0, .5, 0},
    {1, .5, 1, .5}, {.5, 1, .5, 1}, {.5, .5, .5, .5}, {0, 0, 0, 1}, {0, 0, 1, 0},   {1, 0, 1, 1},
    {0, 1, 1, 1},   {.5, 0, .5, 1}, {0, .5, 1, .5},   {0, 0, 1, 1},
};

// Grows a span shorter than its minimum, in the given direction.
void grow_span(double& begin, double& length, double minimum, Control::GrowDirection direction) {
    // For a span from 100 with length 30 and minimum 50, BEGIN gives 80 to 130, END 100 to 150 and
    // BOTH 90 to 140. A negative length, from offsets that cross, is raised to the minimum in the
    // same way.
    if (length >= minimum) return;
    if (direction == Control::GROW_DIRECTION_BEGIN) begin -= minimum - length;
    if (direction == Control::GROW_DIRECTION_BOTH) begin -= (minimum - length) / 2.0;
    length = minimum;
}

// The first item found: for each theme from the control's up, the control's classes from its
// own up to Control, then the fallback class "".
template <class Find>
auto find_in_themes(const Control& control, Find find)
    -> decltype(find(std::declval<const Theme&>(), std::string_view())) {
    // Plain pointers are enough: each parent's theme is held by its theme_ member, and the default
    // one by fallback for as long as the loop runs.
    std::vector<const Theme*> themes;
    for (const Control* at = &control; at; at = at->get_parent_control()) {
        if (const Ref<Theme> theme = at->get_theme()) themes.push_back(theme.get());
    }
    const Ref<Theme> fallback = Theme::get_default();
    themes.push_back(fallback.get());
    for (const Theme* theme : themes) {
        // For a subclass of Container this tries its own name, then Container, then Control. All
        // of them are tried in one theme before the next, so a near theme's entry for Control
        // beats a farther theme's entry for the exact class.
        for (const ClassInfo* info = &control.class_info(); info; info = info->parent()) {
            // Find returns a pointer or a Ref, so the test is for presence: a constant of 0 or a
            // black color still counts as found.
            if (auto found = find(*theme, info->name())) return found;
            // Classes above Control are not theme types, so the walk ends here.
            if (info->name() == "Control") break;
        }
        if (auto found = find(*theme, "")) return found;
    }
    return {};
}

// A pointer rather than a value, so that a stored 0 can be told from a missing entry. It points
// into the map and must not outlive the entry.
template <class T>
const T* find_item(const StringMap<T>& items, std::string_view name) {
    const auto it = items.find(name);
    return it == items.end() ? nullptr : &it->second;
}

}  // namespace

// Constructor and destructor are defined here because overrides_ is a unique_ptr to a type the
// header only declares; deleting it needs the full definition above.
Control::Control() = default;

Control::~Control() {
    // Deleted without leaving the tree first: the context must not keep it.
    if (GuiContext* context = gui()) context->control_removed(*this);
}

// Can be null, so callers check the result. Code that needs the context to exist uses
// GuiContext::of, which takes a tree by reference and so must run inside one.
GuiContext* Control::gui() const {
    return GuiContext::find(get_tree());
}

// --- Rectangle ---------------------------------------------------------------------------

Control* Control::get_parent_control() const {
    // Looks at the direct parent only. A plain node in between cuts the chain: the control below
    // it is laid out against the viewport and inherits no theme from controls farther up.
    return dynamic_cast<Control*>(get_parent());
}

Vec2 Control::get_parent_area_size() const {
    // The parent's size before its scale and rotation, since children live in the parent's own
    // space.
    if (const Control* parent = get_parent_control()) return parent->size_;
    if (const Viewport* viewport = get_viewport()) {
        return {double(viewport->get_size().width), double(viewport->get_size().height)};
    }
    // With no parent control and no viewport the area is empty, so anchors add nothing and the
    // offsets alone give the rectangle until on_enter_tree computes it again.
    return {};
}

// In a parent 400 wide, anchors 0.5 and 1 with offsets 10 and -10 give 210 to 390, a width of 180.
// With a minimum of 200 and the default grow direction it becomes 210 to 410. The stored offsets
// are not changed by this growth.
void Control::update_rect_from_layout() {
    const Vec2 area = get_parent_area_size();
    Vec2 begin(anchors_[SIDE_LEFT] * area.x + offsets_[SIDE_LEFT],
               anchors_[SIDE_TOP] * area.y + offsets_[SIDE_TOP]);
    const Vec2 end(anchors_[SIDE_RIGHT] * area.x + offsets_[SIDE_RIGHT],
                   anchors_[SIDE_BOTTOM] * area.y + offsets_[SIDE_BOTTOM]);
    Vec2 size = end - begin;
    const Vec2 minimum = get_combined_minimum_size();
    grow_span(begin.x, size.x, minimum.x, grow_[HORIZONTAL]);
    grow_span(begin.y, size.y, minimum.y, grow_[VERTICAL]);
    apply_rect(begin, size);
}

// The one place where layout writes position_ and size_. Returning early when nothing differs also
// stops the recursion into children whose rectangle stays the same.
void Control::apply_rect(Vec2 position, Vec2 size) {
    const bool moved = position != position_;
    const bool resized = size != size_;
    if (!moved && !resized) return;
    position_ = position;
    // Must be stored before the loop below, as the children read their parent's size_ to place
    // themselves.
    size_ = size;
    if (resized) {
        queue_redraw();
        // Only a resize reaches the children. After a mere move their positions still hold, being
        // relative to this control.
        for (Node* child : get_children()) {
            if (auto* control = dynamic_cast<Control*>(child)) control->update_rect_from_layout();
        }
        // Runs after the children have followed their anchors, so the hook and the signal see them
        // at their new rectangles.
        on_resized();
        emit_signal("resized");
    } else {
        canvas_changed();
    }
    emit_signal("item_rect_changed");
}

// Solves the layout equation for the offsets, keeping anchors and size. In a parent 200 wide,
// moving a control 50 wide to x 20 with its right anchor at 1 gives a right offset of 20 + 50 -
// 200 = -130, which puts the right edge back at 70.
void Control::set_position(Vec2 position) {
    const Vec2 area = get_parent_area_size();
    offsets_[SIDE_LEFT] = position.x - anchors_[SIDE_LEFT] * area.x;
    offsets_[SIDE_TOP] = position.y - anchors_[SIDE_TOP] * area.y;
    offsets_[SIDE_RIGHT] = position.x + size_.x - anchors_[SIDE_RIGHT] * area.x;
    offsets_[SIDE_BOTTOM] = position.y + size_.y - anchors_[SIDE_BOTTOM] * area.y;
    update_rect_from_layout();
}

// Only the end offsets change, so the left and top ones still decide where the rectangle begins. A
// size below the minimum is accepted into the offsets, and the layout then raises the resulting
// rectangle.
void Control::set_size(Vec2 size) {
    const Vec2 area = get_parent_area_size();
    offsets_[SIDE_RIGHT] = position_.x + size.x - anchors_[SIDE_RIGHT] * area.x;
    offsets_[SIDE_BOTTOM] = position_.y + size.y - anchors_[SIDE_BOTTOM] * area.y;
    update_rect_from_layout();
}

// Writes all four offsets before the single layout pass, so children and listeners see one change
// instead of the two that set_position followed by set_size could cause.
void Control::set_rect(const Rect2& rect) {
    const Vec2 area = get_parent_area_size();
    offsets_[SIDE_LEFT] = rect.position.x - anchors_[SIDE_LEFT] * area.x;
    offsets_[SIDE_TOP] = rect.position.y - anchors_[SIDE_TOP] * area.y;
    offsets_[SIDE_RIGHT] = rect.end().x - anchors_[SIDE_RIGHT] * area.x;
    offsets_[SIDE_BOTTOM] = rect.end().y - anchors_[SIDE_BOTTOM] * area.y;
    update_rect_from_layout();
}

Vec2 Control::get_global_position() const {
    // Transforms the local origin, so with scale or rotation about a pivot this differs from the
    // parent's transform applied to position_.
    return get_global_transform().xform({});
}

Rect2 Control::get_global_rect() const {
    // For a rotated control this box is larger than the control itself: a 100 by 100 square turned
    // by 45 degrees has bounds about 141 wide.
    return get_global_transform().xform_bounds({{}, size_});
}

// Scale and rotation act on drawing and coordinates, not on layout: size_, the offsets and the
// children's rectangles stay as they are.
void Control::set_scale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    canvas_changed();
    emit_signal("item_rect_changed");
}

void Control::set_rotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    canvas_changed();
    emit_signal("item_rect_changed");
}

void Control::set_pivot_offset(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    canvas_changed();
}

Transform2D Control::get_transform() const {
    // Without scale or rotation the pivot terms cancel out, leaving a plain move.
    if (scale_ == Vec2(1.0, 1.0) && rotation_ == 0.0) return Transform2D::translation(position_);
    // Read from right to left: shift the pivot to the origin, scale and rotate, then move it to
    // its place in the parent. With position (10, 0), pivot (50, 50) and scale 2, the pivot lands
    // on (60, 50) as it would unscaled, while the local origin goes to (-40, -50).
    return Transform2D::from_parts(position_ + pivot_, rotation_, scale_) *
           Transform2D::translation(-pivot_);
}

bool Control::has_point(Vec2 local_point) const {
    return Rect2({}, size_).has_point(local_point);
}

// --- Anchors and offsets -----------------------------------------------------------------

void Control::set_anchor(Side side, double anchor) {
    if (anchors_[side] == anchor) return;
    anchors_[side] = anchor;
    update_rect_from_layout();
}

void Control::set_offset(Side side, double offset) {
    if (offsets_[side] == offset) return;
    offsets_[side] = offset;
    update_rect_from_layout();
}

void Control::set_anchors_preset(LayoutPreset preset) {
    // Guards the table index, since a value from outside, such as the -1 of get_layout_preset,
    // need not name a preset.
    if (preset < PRESET_TOP_LEFT || preset > PRESET_FULL_RECT) return;
    const PresetAnchors& a = kPresets[preset];
    // The anchors change together before one layout pass. The offsets are kept, so the rectangle
    // shifts or stretches with the new anchors.
    anchors_[SIDE_LEFT] = a.left;
    anchors_[SIDE_TOP] = a.top;
    anchors_[SIDE_RIGHT] = a.right;
    anchors_[SIDE_BOTTOM] = a.bottom;
    update_rect_from_layout();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset) {
    if (preset < PRESET_TOP_LEFT || preset > PRESET_FULL_RECT) return;
    const Vec2 minimum = get_combined_minimum_size();
    // A control that has not been laid out may still have size 0. Centring that would give offsets
    // of 0, and the control would then grow from the centre towards its end instead of around it.
    const Vec2 size(std::max(size_.x, minimum.x), std::max(size_.y, minimum.y));
    const PresetAnchors& a = kPresets[preset];
    anchors_[SIDE_LEFT] = a.left;
    anchors_[SIDE_TOP] = a.top;
    anchors_[SIDE_RIGHT] = a.right;
    anchors_[SIDE_BOTTOM] = a.bottom;
    // A point anchor keeps the size around the point; a wide one fills the parent.
    const auto place = [&](Side begin, Side end, double length) {
        if (anchors_[begin] == anchors_[end]) {
            // Rounding down keeps the edges of a whole-numbered length on whole offsets. A length
            // of 101 at anchor 0.5 gives -50 and 51; at anchor 1 it gives -101 and 0, and at
            // anchor 0 it gives 0 and 101.
            offsets_[begin] = -std::floor(anchors_[begin] * length);
            offsets_[end] = offsets_[begin] + length;
        } else {
            offsets_[begin] = offsets_[end] = 0.0;
        }
    };
    place(SIDE_LEFT, SIDE_RIGHT, size.x);
    place(SIDE_TOP, SIDE_BOTTOM, size.y);
    update_rect_from_layout();
}

// Compares anchors only, so a control whose offsets were changed after a preset still reports that
// preset. No two rows are equal, so at most one can match.
int Control::get_layout_preset() const {
    for (int preset = PRESET_TOP_LEFT; preset <= PRESET_FULL_RECT; ++preset) {
        const PresetAnchors& a = kPresets[preset];
        if (anchors_[SIDE_LEFT] == a.left && anchors_[SIDE_TOP] == a.top &&
            anchors_[SIDE_RIGHT] == a.right && anchors_[SIDE_BOTTOM] == a.bottom) {
            return preset;
        }
    }
    return -1;
}

void Control::set_grow(Orientation axis, GrowDirection direction) {
    // The direction matters only while anchors and offsets give less than the minimum size;
    // otherwise the layout below finds the same rectangle and apply_rect returns early.
    if (grow_[axis] == direction) return;
    grow_[axis] = direction;
    update_rect_from_layout();
}

// --- Minimum size and size flags ---------------------------------------------------------

void Control::set_custom_minimum_size(Vec2 size) {
    if (size == custom_minimum_size_) return;
    custom_minimum_size_ = size;
    update_minimum_size();
}

// Computed on first use and kept until update_minimum_size, which is why the cache is mutable. A
// subclass whose content changes without that call keeps getting the old value.
Vec2 Control::get_combined_minimum_size() const {
    if (!minimum_size_cache_) {
        const Vec2 own = get_minimum_size();
        minimum_size_cache_ =
            Vec2(std::max(own.x, custom_minimum_size_.x), std::max(own.y, custom_minimum_size_.y));
    }
    return *minimum_size_cache_;
}

void Control::update_minimum_size() {
    // An empty cache means there is no earlier value to compare with, so the update then counts as
    // a change.
    const std::optional<Vec2> before = minimum_size_cache_;
    minimum_size_cache_.reset();
    const Vec2 now = get_combined_minimum_size();
    if (before && *before == now) return;
    // Recomputes the rectangle here only when it has become too small: with size 50 and a new
    // minimum of 60 it grows to 60. The parent is told of the change in either direction.
    if (size_.x < now.x || size_.y < now.y) update_rect_from_layout();
    emit_signal("minimum_size_changed");
    if (Control* parent = get_parent_control()) parent->on_child_layout_changed();
}

void Control::set_size_flags(Orientation axis, int flags) {
    if (size_flags_[axis] == flags) return;
    size_flags_[axis] = flags;
    emit_signal("size_flags_changed");
    if (Control* parent = get_parent_control()) parent->on_child_layout_changed();
}

void Control::set_stretch_ratio(double ratio) {
    if (stretch_ratio_ == ratio) return;
    stretch_ratio_ = ratio;
    // Shares the signal of the size flags, as both tell a container how to divide its space.
    emit_signal("size_flags_changed");
    if (Control* parent = get_parent_control()) parent->on_child_layout_changed();
}

void Control::set_clip_contents(bool clip) {
    if (clip == clip_contents_) return;
    clip_contents_ = clip;
    canvas_changed();
}

std::optional<Rect2> Control::get_children_clip() const {
    // No value means that children may draw outside; the rectangle otherwise returned is in this
    // control's own space.
    if (!clip_contents_) return std::nullopt;
    return Rect2({}, size_);
}

// --- Input and focus ---------------------------------------------------------------------

bool Control::is_hovered() const {
    const GuiContext* context = gui();
    return context && context->get_hovered() == this;
}

void Control::accept_event() {
    if (GuiContext* context = gui()) context->accept_event();
}

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    // Only NONE gives up a focus already held; changing from ALL to CLICK keeps it.
    if (mode == FOCUS_NONE) release_focus();
}

void Control::grab_focus() {
    // The tree check must come first, as the next line dereferences get_tree().
    if (focus_mode_ == FOCUS_NONE || !is_inside_tree()) return;
    GuiContext::of(*get_tree()).set_focus_owner(this);
}

void Control::release_focus() {
    // No null check is needed on gui(), because has_focus() is true only when there is a context.
    // A control that is not the owner leaves the focus alone.
    if (has_focus()) gui()->set_focus_owner(nullptr);
}

bool Control::has_focus() const {
    const GuiContext* context = gui();
    return context && context->get_focus_owner() == this;
}

Control* Control::get_focus_owner() const {
    const GuiContext* context = gui();
    return context ? context->get_focus_owner() : nullptr;
}

void Control::set_focus_neighbour(Side side, const Variant& node_or_path) {
    neighbours_[side].set(node_or_path);
}

// Gives where navigation really leads, whereas get_focus_neighbour gives only the explicit link,
// if there is one.
Control* Control::find_focus_neighbour(Side side) const {
    return FocusFinder::neighbour(*this, side);
}
Control* Control::find_next_valid_focus() const {
    return FocusFinder::next(*this);
}
Control* Control::find_prev_valid_focus() const {
    return FocusFinder::previous(*this);
}

// --- Tree and visibility -----------------------------------------------------------------

void Control::on_enter_tree() {
    GuiContext::of(*get_tree());  // the tree gives controls its input from now on
    // A top-level control can only now learn the size of its viewport, so anchors set before this
    // point get their proper rectangle here.
    update_rect_from_layout();
    if (watches_translations_) {
        connect_translations(true);
        on_translation_changed();  // the locale may have changed while it was away
    }
}

void Control::on_exit_tree() {
    // Pairs with the connection made on entering. The connected lambda captures this, so it should
    // not stay connected while the control is out of the tree.
    if (watches_translations_) connect_translations(false);
    if (GuiContext* context = gui()) context->control_removed(*this);
}

void Control::on_visibility_changed() {
    // The context is told only about hiding, while the parent below is told both ways, because a
    // container leaves out hidden children and takes them in again when shown.
    if (!is_visible_in_tree()) {
        if (GuiContext* context = gui()) context->control_hidden(*this);
    }
    if (Control* parent = get_parent_control()) parent->on_child_layout_changed();
}

// Only sets a flag; the connection is made in on_enter_tree. Call it before the control enters the
// tree, or it takes effect at the next entry.
void Control::watch_translations() {
    watches_translations_ = true;
}

void Control::connect_translations(bool connect) {
    TranslationServer& server = TranslationServer::get_singleton();
    if (connect) {
        server.connect("translation_changed", Callable::function(this, "on_translation_changed",
                                                                 [this](std::span<const Variant>) {
                                                                     on_translation_changed();
                                                                     return Variant();
                                                                 }));
    } else {
        // Names the connection by object and method name without the lambda, so the name must stay
        // the same as the one used to connect.
        server.disconnect("translation_changed", Callable(this, "on_translation_changed"));
    }
}

std::string Control::tr(std::string_view key) {
    return TranslationServer::get_singleton().translate(key);
}

// --- Theme -------------------------------------------------------------------------------

void Control::set_theme(const Ref<Theme>& theme) {
    // Compares references to themes, so this reacts to another theme being assigned.
    if (theme == theme_) return;
    theme_ = theme;
    propagate_theme_changed();
}

void Control::theme_changed() {
    // The minimum size may depend on fonts, constants and style boxes. It is brought up to date
    // first, so that on_theme_changed already sees the new value.
    update_minimum_size();
    queue_redraw();
    on_theme_changed();
}

void Control::propagate_theme_changed() {
    theme_changed();
    // Children with a theme of their own are included, since items missing there are looked up
    // farther along the chain. Plain nodes end the walk, just as they end the lookup.
    for (Node* child : get_children()) {
        if (auto* control = dynamic_cast<Control*>(child)) control->propagate_theme_changed();
    }
}

void Control::add_color_override(const std::string& name, Color color) {
    if (!overrides_) overrides_ = std::make_unique<Overrides>();
    overrides_->colors.insert_or_assign(name, color);
    // Refreshes this control alone: children search their parents' themes but not their parents'
    // overrides.
    theme_changed();
}

void Control::add_constant_override(const std::string& name, int value) {
    if (!overrides_) overrides_ = std::make_unique<Overrides>();
    overrides_->constants.insert_or_assign(name, value);
    theme_changed();
}

void Control::add_font_override(const std::string& name, const Ref<Font>& font) {
    if (!overrides_) overrides_ = std::make_unique<Overrides>();
    if (font) {
        overrides_->fonts.insert_or_assign(name, font);
    } else {
        // Erased rather than stored as null, so an entry in the map is a real font and get_font
        // can return it without another test. Style boxes and icons follow the same rule.
        overrides_->fonts.erase(name);
    }
    theme_changed();
}

void Control::add_stylebox_override(const std::string& name, const Ref<StyleBox>& style) {
    if (!overrides_) overrides_ = std::make_unique<Overrides>();
    if (style) {
        overrides_->styles.insert_or_assign(name, style);
    } else {
        overrides_->styles.erase(name);
    }
    theme_changed();
}

void Control::add_icon_override(const std::string& name, const Ref<Texture>& icon) {
    if (!overrides_) overrides_ = std::make_unique<Overrides>();
    if (icon) {
        overrides_->icons.insert_or_assign(name, icon);
    } else {
        overrides_->icons.erase(name);
    }
    theme_changed();
}

bool Control::has_color_override(std::string_view name) const {
    return (overrides_ ? find_item(overrides_->colors, name) : nullptr) != nullptr;
}

bool Control::has_constant_override(std::string_view name) const {
    return (overrides_ ? find_item(overrides_->constants, name) : nullptr) != nullptr;
}

Ref<StyleBox> Control::get_stylebox_override(std::string_view name) const {
    const Ref<StyleBox>* style = (overrides_ ? find_item(overrides_->styles, name) : nullptr);
    return style ? *style : Ref<StyleBox>();
}

Color Control::get_color(std::string_view name) const {
    if (const Color* color = (overrides_ ? find_item(overrides_->colors, name) : nullptr))
        return *color;
    const Color* found = find_in_themes(*this, [&](const Theme& theme, std::string_view type) {
        return theme.find_color(name, type);
    });
    return found ? *found : Color::black();
}

int Control::get_constant(std::string_view name) const {
    if (const int* value = (overrides_ ? find_item(overrides_->constants, name) : nullptr))
        return *value;
    const int* found = find_in_themes(*this, [&](const Theme& theme, std::string_view type) {
        return theme.find_constant(name, type);
    });
    return found ? *found : 0;
}

Ref<Font> Control::get_font(std::string_view name) const {
    if (const Ref<Font>* font = (overrides_ ? find_item(overrides_->fonts, name) : nullptr))
        return *font;
    const Ref<Font> found = find_in_themes(*this, [&](const Theme& theme, std::string_view type) {
        return theme.find_font(name, type);
    });
    // A named font from any theme, the default one included, comes before any theme's general
    // font.
    if (found) return found;
    for (const Control* at = this; at; at = at->get_parent_control()) {
        // The nearest theme decides alone; the default theme's font is used only when no control
        // up the chain has a theme.
        if (at->theme_) return at->theme_->get_default_font();
    }
    return Theme::get_default()->get_default_font();
}

Ref<StyleBox> Control::get_stylebox(std::string_view name) const {
    if (const Ref<StyleBox> style = get_stylebox_override(name)) return style;
    return find_in_themes(*this, [&](const Theme& theme, std::string_view type) {
        return theme.find_stylebox(name, type);
    });
}

Ref<Texture> Control::get_icon(std::string_view name) const {
    if (const Ref<Texture>* icon = (overrides_ ? find_item(overrides_->icons, name) : nullptr))
        return *icon;
    return find_in_themes(*this, [&](const Theme& theme, std::string_view type) {
        return theme.find_icon(name, type);
    });
}

Dictionary Control::get_theme_overrides() const {
    Dictionary overrides;
    // Reading the overrides does not create the storage, so a control without any stays as it was.
    if (!overrides_) return overrides;
    for (const auto& [name, color] : overrides_->colors) overrides.set(name, color);
    for (const auto& [name, value] : overrides_->constants) overrides.set(name, value);
    for (const auto& [name, font] : overrides_->fonts) overrides.set(name, Variant(font.get()));
    for (const auto& [name, style] : overrides_->styles) overrides.set(name, Variant(style.get()));
    for (const auto& [name, icon] : overrides_->icons) overrides.set(name, Variant(icon.get()));
    return overrides;
}

// Adds to the present overrides: names not in the map keep their values. The type of each value
// picks the kind of item, and types outside this chain are passed over. Each entry applied runs
// theme_changed once.
void Control::set_theme_overrides(const Dictionary& overrides) {
    for (const auto& [key, value] : overrides) {
        const std::string name = key.to_string();
        if (value.is_color()) {
            add_color_override(name, value.as_color());
        } else if (value.is_int()) {
            add_constant_override(name, int(value.as_int()));
        } else if (value.is_dictionary()) {
            // A map is turned into a style box at once, so get_theme_overrides later gives back
            // the style object and not the map.
            add_stylebox_override(name, StyleBoxFlat::from_dictionary(value.as_dictionary()));
        } else if (Font* font = value.to_object<Font>()) {
            add_font_override(name, Ref<Font>(font));
        } else if (StyleBox* style = value.to_object<StyleBox>()) {
            add_stylebox_override(name, Ref<StyleBox>(style));
        } else if (Texture* icon = value.to_object<Texture>()) {
            add_icon_override(name, Ref<Texture>(icon));
        }
    }
}

void Control::draw_style_box(const Ref<StyleBox>& style, const Rect2& rect) {
    // Lets callers pass the result of get_stylebox directly, as it is null when no theme has the
    // item.
    if (!style) return;
    std::vector<CanvasCommand> commands;
    style->build(rect, commands);
    // Commands are drawn in the order the style built them, so later ones cover earlier ones. One
    // without a texture is a plain rectangle, for which region and flip have no use.
    for (const CanvasCommand& command : commands) {
        if (command.texture) {
            draw_texture_rect_region(command.texture, command.rect, command.region, command.color,
                                     command.flip);
        } else {
            draw_rect(command.rect, command.color);
        }
    }
}

}  // namespace vn
