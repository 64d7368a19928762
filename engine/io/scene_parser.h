#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref_counted.h"
#include "engine/io/scene_template.h"
#include "engine/io/yaml_event_stream.h"

namespace vn {

class PackedScene;
class ResourceLoader;
class YamlValueReader;

// Reads the body of a scene file, the keys after "type: PackedScene":
//
//   root:                          a node: type (a registered class) or instance (a scene
//     type: VNProps                path), and optionally name, properties, groups, children
//     name: rain                   and animations (an AnimationPlayer's, kept as a map)
//     properties: {one_time: false, target: !node "Anim"}
//     children: [{instance: "res://Objects/UI/button.scene", name: Back}]
//   connections:
//     - {signal: pressed, from: Back, to: ., method: close, binds: [], flags: [one_shot]}
//
// A property tagged !node takes the node at that path, relative to the node that has the
// property. Instanced scenes are loaded here, through the loader. A file of the wrong shape is
// an error that names the line and column; names of classes, properties and nodes are only
// resolved when the scene is instanced.
class SceneParser {
public:
    static constexpr int kMaxNodeDepth = 64;

    SceneParser(YamlEventStream& stream, YamlValueReader& values, ResourceLoader& loader)
        : stream_(stream), values_(values), loader_(loader) {}

    // Null after an error, which the stream then holds.
    Ref<PackedScene> read();

private:
    using KeyReader = std::function<bool(const std::string& key, const YamlMark& mark)>;

    bool read_map(const char* what, const KeyReader& read_value);
    bool read_list(const char* what, const std::function<bool()>& read_item);
    std::optional<std::string> read_text(const char* what);
    bool read_node(SceneNodeTemplate& node, int depth);
    bool read_properties(SceneNodeTemplate& node);
    void load_instance(SceneNodeTemplate& node);
    bool read_connection(SceneConnectionTemplate& connection);
    bool fail(const YamlMark& mark, const std::string& message);

    YamlEventStream& stream_;
    YamlValueReader& values_;
    ResourceLoader& loader_;
};

}  // namespace vn
