#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/canvas_command.h"
#include "engine/render/transform2d.h"
#include "engine/scene/node.h"

namespace vn {

class TextLayout;
class Viewport;

// The base of everything drawn on a viewport's canvas. An item records what it draws in
// on_draw(); the recording is kept and replayed every frame until queue_redraw() asks for a
// new one, so moving, tinting or hiding an item never draws it anew.
//
// Children inherit the transform, the visibility and the modulate colour, also through plain
// nodes in between; self_modulate tints the item's own drawing only. Items are drawn in tree
// order, then by z index (relative to the parent's unless z_as_relative is off).
class CanvasItem : public Node {
    VN_CLASS(CanvasItem, Node)

public:
    static constexpr int kZMin = -4096;
    static constexpr int kZMax = 4096;

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Inside the tree, visible, and no hidden canvas item above it within its viewport.
    bool is_visible_in_tree() const;

    Color get_modulate() const { return modulate_; }
    void set_modulate(Color color);
    Color get_self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color color);

    // Drawn before its parent, so that the parent covers it (still after the items before).
    bool is_shown_behind_parent() const { return behind_parent_; }
    void set_show_behind_parent(bool behind);

    int get_z_index() const { return z_index_; }
    void set_z_index(int z);
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative);

    // From this item's space to its parent's.
    virtual Transform2D get_transform() const { return {}; }
    // From this item's space to its viewport's canvas.
    Transform2D get_global_transform() const;
    // The nearest viewport above it; null outside one.
    Viewport* get_viewport() const;

    // Records the drawing again before the next frame.
    void queue_redraw();
    // The recorded drawing, recorded first when it is stale (used by the canvas renderer).
    const std::vector<CanvasCommand>& get_draw_commands();

    // The part of this item's space that its children are limited to, if any.
    virtual std::optional<Rect2> get_children_clip() const { return std::nullopt; }

protected:
    // Records the item's drawing with the draw_* functions below.
    virtual void on_draw() {}

    void draw_rect(const Rect2& rect, Color color);
    void draw_texture(const Ref<Texture>& texture, Vec2 position, Color modulate = Color::white());
    void draw_texture_rect(const Ref<Texture>& texture, const Rect2& rect,
                           Color modulate = Color::white(), uint8_t flip = FLIP_NONE);
    void draw_texture_rect_region(const Ref<Texture>& texture, const Rect2& rect,
                                  const Rect2& region, Color modulate = Color::white(),
                                  uint8_t flip = FLIP_NONE);
    // The first visible_characters of a laid-out text (all of it when negative), with its
    // top-left corner at position. An outline shows only when the layout's font has one.
    void draw_text(const TextLayout& layout, Vec2 position, Color color,
                   Color outline_color = Color::black(), int visible_characters = -1);

    // Something that changes how the item shows, other than its drawing, has changed.
    void canvas_changed() const;
    // Its visibility in the tree has changed (its own flag or one above it).
    virtual void on_visibility_changed() {}

private:
    void propagate_visibility_changed();

    bool visible_ = true;
    bool z_relative_ = true;
    bool behind_parent_ = false;
    bool redraw_queued_ = true;
    int z_index_ = 0;
    Color modulate_ = Color::white();
    Color self_modulate_ = Color::white();
    std::vector<CanvasCommand> commands_;
};

}  // namespace vn
