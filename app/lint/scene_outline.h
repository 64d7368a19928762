#pragma once

#include <string>
#include <string_view>

#include "engine/core/variant.h"
#include "engine/io/scene_template.h"

namespace vn {

class PackedScene;

// A scene's nodes read from its templates, as instancing would make them but without making
// them: names, classes and properties through instanced scenes, so that a tool can look into
// a scene whose classes it need not build.
class SceneOutline {
public:
    explicit SceneOutline(const PackedScene& scene) : scene_(scene) {}

    const SceneNodeTemplate& root() const;
    // The node at a path of names below the root ("State", "Body/Face"; "." is the root);
    // null when there is none.
    const SceneNodeTemplate* find(std::string_view path) const;
    // The node's class: its own, or the class of the instanced scene's root.
    std::string type_of(const SceneNodeTemplate& node) const;
    // The value the node is given: its own setting, else the instanced scene's; node-path
    // properties give their path. Null when nothing sets it.
    Variant property(const SceneNodeTemplate& node, std::string_view name) const;

private:
    static std::string name_of(const SceneNodeTemplate& node);
    static const SceneNodeTemplate* child(const SceneNodeTemplate& node, std::string_view name);

    const PackedScene& scene_;
};

}  // namespace vn
