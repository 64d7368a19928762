/*
 * Keeps the display state of a canvas item and its recorded drawing commands. Setters that change
 * how it shows mark the nearest viewport above dirty, and that leaves the recording as it is.
 * queue_redraw() also marks the recording stale, and the next get_draw_commands() clears it and
 * has on_draw() fill it again through the draw functions. Walks up or down the tree stop at a
 * viewport, which bounds what items share, and pass through nodes that are not canvas items.
 */
#include "engine/render/canvas_item.h"

#include <algorithm>

#include "engine/core/class_builder.h"
#include "engine/render/text_layout.h"
#include "engine/render/viewport.h"

namespace vn {

VN_CLASS_TABLE(CanvasItem) {
    c.property("visible", &CanvasItem::is_visible, &CanvasItem::set_visible);
    c.property("modulate", &CanvasItem::get_modulate, &CanvasItem::set_modulate);
    c.property("self_modulate", &CanvasItem::get_self_modulate, &CanvasItem::set_self_modulate);
    c.property("z_index", &CanvasItem::get_z_index, &CanvasItem::set_z_index);
    c.property("z_as_relative", &CanvasItem::is_z_relative, &CanvasItem::set_z_as_relative);
    c.property("show_behind_parent", &CanvasItem::is_shown_behind_parent,
               &CanvasItem::set_show_behind_parent);
    c.method("show", &CanvasItem::show);
    c.method("hide", &CanvasItem::hide);
    c.method("is_visible_in_tree", &CanvasItem::is_visible_in_tree);
    c.method("queue_redraw", &CanvasItem::queue_redraw);
    c.signal("visibility_changed");
}

void CanvasItem::set_visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    canvas_changed();
    propagate_visibility_changed();
}

void CanvasItem::propagate_visibility_changed() {
    on_visibility_changed();
    emit_signal("visibility_changed");
    // Items below change with it, unless they are hidden themselves or in another viewport.
    std::vector<Node*> pending(get_children().rbegin(), get_children().rend());
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        // Leaves out everything below the nested viewport too, since visibility does not cross it.
        if (dynamic_cast<Viewport*>(node)) continue;
        if (auto* item = dynamic_cast<CanvasItem*>(node)) {
            // What lies below an item with its own flag off was hidden before and stays hidden, so
            // nothing changes there.
            if (!item->visible_) continue;
            item->on_visibility_changed();
            item->emit_signal("visibility_changed");
        }
        pending.insert(pending.end(), node->get_children().rbegin(), node->get_children().rend());
    }
}

bool CanvasItem::is_visible_in_tree() const {
    if (!is_inside_tree() || !visible_) return false;
    for (const Node* node = get_parent(); node; node = node->get_parent()) {
        // Reaching the viewport ends the search: a hidden item above it has no effect on this one.
        if (dynamic_cast<const Viewport*>(node)) return true;
        const auto* item = dynamic_cast<const CanvasItem*>(node);
        if (item && !item->visible_) return false;
    }
    return true;
}

void CanvasItem::set_modulate(Color color) {
    if (color == modulate_) return;
    modulate_ = color;
    canvas_changed();
}

void CanvasItem::set_self_modulate(Color color) {
    if (color == self_modulate_) return;
    self_modulate_ = color;
    canvas_changed();
}

void CanvasItem::set_show_behind_parent(bool behind) {
    if (behind == behind_parent_) return;
    behind_parent_ = behind;
    canvas_changed();
}

void CanvasItem::set_z_index(int z) {
    // Clamped before the comparison, so asking for 5000 when the index is already 4096 changes
    // nothing and causes no redraw.
    z = std::clamp(z, kZMin, kZMax);
    if (z == z_index_) return;
    z_index_ = z;
    canvas_changed();
}

void CanvasItem::set_z_as_relative(bool relative) {
    if (relative == z_relative_) return;
    z_relative_ = relative;
    canvas_changed();
}

Transform2D CanvasItem::get_global_transform() const {
    Transform2D global = get_transform();
    for (const Node* node = get_parent(); node; node = node->get_parent()) {
        if (dynamic_cast<const Viewport*>(node)) break;
        if (const auto* item = dynamic_cast<const CanvasItem*>(node)) {
            // The parent's transform goes on the left, because it applies after the child's own.
            // An item shifted by (10, 0) in a parent shifted by (100, 50) ends up at (110, 50).
            global = item->get_transform() * global;
        }
    }
    return global;
}

Viewport* CanvasItem::get_viewport() const {
    for (Node* node = get_parent(); node; node = node->get_parent()) {
        if (auto* viewport = dynamic_cast<Viewport*>(node)) return viewport;
    }
    return nullptr;
}

void CanvasItem::canvas_changed() const {
    if (!is_inside_tree()) return;  // entering the tree redraws its viewport anyway
    if (Viewport* viewport = get_viewport()) viewport->mark_dirty();
}

void CanvasItem::queue_redraw() {
    // Set even outside the tree, where canvas_changed() does nothing, so the request is kept until
    // the commands are next read.
    redraw_queued_ = true;
    canvas_changed();
}

const std::vector<CanvasCommand>& CanvasItem::get_draw_commands() {
    if (redraw_queued_) {
        // Cleared before on_draw(), so a queue_redraw() made while drawing is kept for the next
        // reading and not lost. The flag starts out true, which gets the first recording made.
        redraw_queued_ = false;
        commands_.clear();
        on_draw();
    }
    // This is the item's own list, not a copy; the next recording changes what the caller holds.
    return commands_;
}

void CanvasItem::draw_rect(const Rect2& rect, Color color) {
    // The empty texture reference is what marks the command as a solid rectangle.
    commands_.push_back({{}, rect, {}, color, FLIP_NONE});
}

void CanvasItem::draw_texture(const Ref<Texture>& texture, Vec2 position, Color modulate) {
    // The check comes first because the size is read from the texture; with a null texture nothing
    // is recorded.
    if (texture) draw_texture_rect(texture, {position, texture->get_size()}, modulate);
}

void CanvasItem::draw_texture_rect(const Ref<Texture>& texture, const Rect2& rect, Color modulate,
                                   uint8_t flip) {
    // The empty region stands for the whole texture.
    draw_texture_rect_region(texture, rect, {}, modulate, flip);
}

void CanvasItem::draw_texture_rect_region(const Ref<Texture>& texture, const Rect2& rect,
                                          const Rect2& region, Color modulate, uint8_t flip) {
    // A null texture must not be recorded here, as it would turn into a solid rectangle in the
    // modulate colour.
    if (texture) commands_.push_back({texture, rect, region, modulate, flip});
}

void CanvasItem::draw_text(const TextLayout& layout, Vec2 position, Color color,
                           Color outline_color, int visible_characters) {
    for (const TextRun& run : layout.get_runs(visible_characters)) {
        const Color tint = run.is_outline ? outline_color : color;
        // Fully transparent runs would show nothing, so they add no command; an outline colour
        // with alpha 0 thus leaves the outline out.
        if (tint.a <= 0.0f) continue;
        // Run positions are relative to the layout's corner and are moved to where the text is
        // drawn.
        draw_texture_rect_region(run.texture, {position + run.rect.position, run.rect.size},
                                 run.region, tint);
    }
}

}  // namespace vn
