/*
 * Flattens a viewport's node tree into a list of entries, then replays that list as draw calls.
 * collect() walks the tree through visit(), which derives each item's transform, tint, z and clip
 * from the state handed down by its parent, and then sorts the list by z. draw() goes through the
 * list without walking the tree again, so collect() has to run first and again after the tree
 * changes. Entries hold plain pointers, so their items must stay alive until drawing is done.
 */
#include "engine/render/canvas_renderer.h"

#include <algorithm>

#include "engine/render/canvas_item.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"

namespace vn {

void CanvasRenderer::collect(Viewport& viewport) {
    entries_.clear();
    nested_.clear();
    for (Node* child : viewport.get_children()) visit(child, {});
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.state.z < b.state.z; });
}

void CanvasRenderer::visit(Node* node, const Inherited& from) {
    if (auto* nested = dynamic_cast<Viewport*>(node)) {
        nested_.push_back(nested);
        return;
    }
    Inherited state = from;
    auto* item = dynamic_cast<CanvasItem*>(node);
    // A node that is not a canvas item passes the state on unchanged, so items below it inherit
    // from the nearest item above.
    if (!item) {
        for (Node* child : node->get_children()) visit(child, state);
        return;
    }
    if (!item->is_visible()) return;  // hides its children too
    state.transform = from.transform * item->get_transform();
    state.modulate = from.modulate * item->get_modulate();
    // Before clamping, an item of index -2 under a parent at z 5 gets 3 when relative and -2 when
    // absolute.
    state.z = std::clamp((item->is_z_relative() ? from.z : 0) + item->get_z_index(),
                         CanvasItem::kZMin, CanvasItem::kZMax);
    // Copied before the clip below is narrowed: the children get that clip but not self_modulate,
    // the item the reverse.
    Entry entry{item, state};
    entry.state.modulate = state.modulate * item->get_self_modulate();
    if (const auto clip = item->get_children_clip()) {
        const Rect2 bounds = state.transform.xform_bounds(*clip);
        state.clip = state.clip ? state.clip->intersection(bounds) : bounds;
    }
    // Children drawn behind the item come first, then the item, then the other children.
    const auto behind = [](const Node* child) {
        const auto* child_item = dynamic_cast<const CanvasItem*>(child);
        return child_item && child_item->is_shown_behind_parent();
    };
    for (Node* child : node->get_children()) {
        if (behind(child)) visit(child, state);
    }
    entries_.push_back(entry);
    for (Node* child : node->get_children()) {
        if (!behind(child)) visit(child, state);
    }
}

void CanvasRenderer::draw(Renderer& renderer, const Transform2D& canvas_transform) {
    std::optional<Rect2> current_clip;
    for (const Entry& entry : entries_) {
        const Inherited& state = entry.state;
        if (state.modulate.a <= 0.0f) continue;
        const std::vector<CanvasCommand>& commands = entry.item->get_draw_commands();
        if (commands.empty()) continue;

        std::optional<Rect2> clip;
        if (state.clip) clip = canvas_transform.xform_bounds(*state.clip);
        // The clip stays set in the renderer between draws, so neighbours with an equal clip share
        // one call.
        if (clip != current_clip) {
            renderer.set_clip(clip);
            current_clip = clip;
        }
        const Transform2D xform = canvas_transform * state.transform;
        for (const CanvasCommand& command : commands) {
            const Color color = state.modulate * command.color;
            if (command.texture) {
                renderer.draw_texture(*command.texture, command.rect, command.region, xform,
                                      color, command.flip);
            } else {
                renderer.draw_rect(command.rect, xform, color);
            }
        }
    }
    if (current_clip) renderer.set_clip(std::nullopt);
}

}  // namespace vn
