#pragma once

#include <vector>

#include "engine/core/resource.h"
#include "engine/io/scene_template.h"

namespace vn {

class Node;

// A scene file read into templates: a tree of nodes, each made from a registered class or
// instanced from another scene, with properties, groups and children, and the signal
// connections between them. Every instantiate() builds a new tree; names that do not resolve
// (an unknown class, property, signal, method or node) are reported with the file and line,
// and the rest of the tree is still built: a plain Node stands in for a node that cannot be
// made, so that paths below it still work.
class PackedScene : public Resource {
    VN_CLASS(PackedScene, Resource)

public:
    PackedScene() = default;
    PackedScene(SceneNodeTemplate root, std::vector<SceneConnectionTemplate> connections)
        : root_(std::move(root)), connections_(std::move(connections)) {}

    const SceneNodeTemplate& root() const { return root_; }
    const std::vector<SceneConnectionTemplate>& connections() const { return connections_; }

    // A new tree; the caller owns its root.
    Node* instantiate() const;

private:
    SceneNodeTemplate root_;
    std::vector<SceneConnectionTemplate> connections_;
};

}  // namespace vn
