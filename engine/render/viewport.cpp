/*
 * Draws the canvas below a viewport into its own render target, and skips the work while neither
 * the dirty flag nor the tree's structure version has changed. update() collects the canvas,
 * updates the nested viewports and then draws; get_image() runs it before reading the pixels back.
 * The current camera is remembered by id and checked on each lookup.
 */
#include "engine/render/viewport.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/render/camera2d.h"
#include "engine/render/display_server.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport_texture.h"
#include "engine/scene/scene_tree.h"

namespace vn {

VN_CLASS_TABLE(Viewport) {
    c.property("clear_color", &Viewport::get_clear_color, &Viewport::set_clear_color);
    c.method("get_texture", &Viewport::get_texture);
    c.method("get_image", &Viewport::get_image);
    c.method("get_camera", &Viewport::get_camera);
}

Viewport::Viewport() = default;
Viewport::~Viewport() = default;

// The target keeps its old size until the next update(), which sees the mismatch and makes a new
// one.
void Viewport::set_size(Size2i size) {
    if (size == size_) return;
    size_ = size;
    mark_dirty();
}

void Viewport::set_clear_color(Color color) {
    if (color == clear_color_) return;
    clear_color_ = color;
    mark_dirty();
}

bool Viewport::is_dirty() const {
    return dirty_ ||
           (get_tree() && get_tree()->get_structure_version() != drawn_structure_version_);
}

void Viewport::mark_dirty() {
    dirty_ = true;
    // The viewports above show this one's picture somewhere on their canvas.
    for (Node* node = get_parent(); node; node = node->get_parent()) {
        if (auto* outer = dynamic_cast<Viewport*>(node)) {
            // The outer viewport carries the mark further up itself, so this walk ends at the
            // nearest one.
            outer->mark_dirty();
            return;
        }
    }
}

Camera2D* Viewport::get_camera() const {
    auto* camera = dynamic_cast<Camera2D*>(ObjectDB::get(camera_));
    // The remembered camera counts only while it is still current and still belongs to this
    // viewport; otherwise it is forgotten and a search may follow.
    if (camera && camera->current_ && camera->get_viewport() == this) return camera;
    camera_ = 0;
    // Search again only after the tree has changed.
    const uint64_t version = get_tree() ? get_tree()->get_structure_version() : 0;
    if (camera_search_version_ == version) return nullptr;
    camera_search_version_ = version;
    camera = find_current_camera();
    camera_ = camera ? camera->get_instance_id() : 0;
    return camera;
}

Camera2D* Viewport::find_current_camera() const {
    // The stack is filled in reverse so that the first child is popped first, which gives tree
    // order.
    std::vector<Node*> pending(get_children().rbegin(), get_children().rend());
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        // Cameras below a nested viewport belong to that one, so its whole branch is skipped.
        if (dynamic_cast<Viewport*>(node)) continue;
        auto* camera = dynamic_cast<Camera2D*>(node);
        if (camera && camera->current_) return camera;
        pending.insert(pending.end(), node->get_children().rbegin(), node->get_children().rend());
    }
    return nullptr;
}

void Viewport::set_camera(Camera2D* camera) {
    auto* previous = dynamic_cast<Camera2D*>(ObjectDB::get(camera_));
    // Without this, two cameras would ask to be current and a later search could pick the old one.
    if (previous && previous != camera) previous->current_ = false;
    camera_ = camera ? camera->get_instance_id() : 0;
    camera_search_version_ = UINT64_MAX;  // without a camera, look for another that asks
    mark_dirty();
}

Transform2D Viewport::get_canvas_transform() const {
    const Camera2D* camera = get_camera();
    if (!camera) return {};
    return camera->get_view_transform({double(size_.width), double(size_.height)});
}

Ref<ViewportTexture> Viewport::get_texture() {
    if (!texture_) texture_ = make_ref<ViewportTexture>(this);
    return texture_;
}

bool Viewport::update(Renderer& renderer) {
    if (size_.is_empty()) return false;
    const bool target_usable =
        target_ && target_->size() == size_ && renderer.texture_of(*target_) != nullptr;
    if (target_usable && !is_dirty()) return false;
    // Cleared before the drawing, so that a change marked while it runs stays pending for the next
    // update.
    dirty_ = false;
    drawn_structure_version_ = get_tree() ? get_tree()->get_structure_version() : 0;

    canvas_.collect(*this);
    const std::vector<Viewport*> nested = canvas_.get_nested_viewports();
    // Nested pictures must be ready before this canvas shows them. Their updates also switch the
    // renderer's target and reset it, so they have to run before this one sets its own.
    for (Viewport* viewport : nested) viewport->update(renderer);

    if (!target_usable) {
        target_ = renderer.create_target(size_);
        // With no target the next update() tries again, even though dirty_ is already false.
        if (!target_) return false;
    }
    renderer.set_target(target_.get());
    renderer.clear(clear_color_);
    canvas_.draw(renderer, get_canvas_transform());
    renderer.set_target(nullptr);
    return true;
}

Ref<Image> Viewport::get_image() {
    DisplayServer* display = DisplayServer::get_singleton();
    if (!display) {
        print_line("Cannot read back viewport %s: there is no display", get_name());
        return {};
    }
    Renderer& renderer = display->get_renderer();
    update(renderer);
    // update() returns false both when nothing changed and when it could not draw, so the target
    // itself is tested.
    if (!target_ || !renderer.texture_of(*target_)) return {};
    renderer.set_target(target_.get());
    Ref<Image> image = renderer.read_pixels();
    renderer.set_target(nullptr);
    return image;
}

}  // namespace vn
