/*
 * Answers questions about a scene's nodes from their templates alone. A lookup starts at one
 * template and, when that does not settle the question, moves on to the root of the scene it
 * instances, so the outermost answer wins. find() goes down a path with child(), which compares
 * name_of(), so a node without a name of its own can still be matched. The pointers handed out
 * lead into the templates and are not owned.
 */
#include "app/lint/scene_outline.h"

#include "engine/io/packed_scene.h"

namespace vn {

namespace {

constexpr int kMaxInstanceDepth = 64;  // scenes instanced within scenes, as the loader allows

}  // namespace

const SceneNodeTemplate& SceneOutline::root() const {
    return scene_.root();
}

std::string SceneOutline::name_of(const SceneNodeTemplate& node) {
    if (!node.name.empty()) return node.name;
    if (node.instance) return name_of(node.instance->root());
    return node.type;
}

const SceneNodeTemplate* SceneOutline::child(const SceneNodeTemplate& node, std::string_view name) {
    const SceneNodeTemplate* at = &node;
    for (int depth = 0; at && depth < kMaxInstanceDepth; ++depth) {
        for (const SceneNodeTemplate& c : at->children) {
            if (name_of(c) == name) return &c;
        }
        at = at->instance ? &at->instance->root() : nullptr;
    }
    return nullptr;
}

const SceneNodeTemplate* SceneOutline::find(std::string_view path) const {
    const SceneNodeTemplate* node = &root();
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // With no slash left, name has taken the whole rest and path becomes empty, which ends the
        // loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Such parts stay on the same node, so "./Body//Face" finds what "Body/Face" finds.
        if (name.empty() || name == ".") continue;
        node = child(*node, name);
    }
    return node;
}

std::string SceneOutline::type_of(const SceneNodeTemplate& node) const {
    const SceneNodeTemplate* at = &node;
    for (int depth = 0; at && depth < kMaxInstanceDepth; ++depth) {
        if (!at->type.empty()) return at->type;
        at = at->instance ? &at->instance->root() : nullptr;
    }
    return {};
}

Variant SceneOutline::property(const SceneNodeTemplate& node, std::string_view name) const {
    const SceneNodeTemplate* at = &node;
    for (int depth = 0; at && depth < kMaxInstanceDepth; ++depth) {
        // Read from the back, so the last of several settings with one name wins.
        for (auto it = at->properties.rbegin(); it != at->properties.rend(); ++it) {
            if (it->name == name) return it->value;
        }
        for (auto it = at->node_paths.rbegin(); it != at->node_paths.rend(); ++it) {
            if (it->name == name) return it->path;
        }
        at = at->instance ? &at->instance->root() : nullptr;
    }
    return {};
}

}  // namespace vn
