#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref_counted.h"
#include "engine/core/variant.h"

namespace vn {

class PackedScene;

// What a scene file says about one node, as read; PackedScene instances it.
struct SceneNodeTemplate {
    // A property set by name; line is where the file sets it.
    struct Property {
        std::string name;
        Variant value;
        int line = 0;
    };
    // A property that takes the node at path, relative to this node, once the tree is built.
    struct NodePathProperty {
        std::string name;
        std::string path;
        int line = 0;
    };

    int line = 0;
    std::string type;                  // the registered class; empty for an instanced scene
    std::string instance_path;         // the scene instanced here; empty for a class
    Ref<PackedScene> instance;         // that scene, or null when it could not be loaded
    std::string name;                  // empty: the class name, or the instanced root's
    std::vector<Property> properties;  // in file order; an AnimationPlayer's animations too
    std::vector<NodePathProperty> node_paths;
    std::vector<std::string> groups;
    std::vector<SceneNodeTemplate> children;
};

// A signal connection made when the scene is instanced; from and to are node paths relative
// to the scene's root ("." for the root itself).
struct SceneConnectionTemplate {
    int line = 0;
    std::string signal;
    std::string from;
    std::string to;
    std::string method;
    Array binds;
    uint32_t flags = 0;  // ConnectFlags
};

}  // namespace vn
