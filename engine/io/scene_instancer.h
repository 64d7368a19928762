#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/io/scene_template.h"

namespace vn {

class Node;
class PackedScene;

// Builds one node tree from a PackedScene, in three steps: the nodes with their properties,
// groups and children (instanced scenes whole, then their overrides); then the node-path
// properties, once every node is in place; then the signal connections. What does not
// resolve is reported with the scene's path and line and skipped.
class SceneInstancer {
public:
    explicit SceneInstancer(const PackedScene& scene) : scene_(scene) {}

    Node* build();

private:
    Node* make_node(const SceneNodeTemplate& node, Node* root);
    Node* make_class_instance(const SceneNodeTemplate& node);
    void set_properties(Node* node, const SceneNodeTemplate& node_template);
    void resolve_node_paths();
    void connect_signals(Node* root);
    void report(int line, const std::string& message) const;

    const PackedScene& scene_;
    // The nodes made from this scene's templates that took their properties.
    std::vector<std::pair<Node*, const SceneNodeTemplate*>> made_;
};

}  // namespace vn
