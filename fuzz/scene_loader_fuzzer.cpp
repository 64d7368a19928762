// Feeds arbitrary bytes to the scene loader as a *.scene file and instances what it gives:
// reading and instancing must report and go on, never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/print.h"
#include "engine/io/packed_scene.h"
#include "engine/io/yaml_format_loader.h"
#include "engine/scene/node.h"
#include "fuzz/resource_fuzz_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vn::fuzz::ResourceFuzzTree tree;
    vn::Node::class_static();
    bool named_the_file = false;
    const vn::PrintCapture capture([&](std::string_view line) {
        named_the_file = named_the_file || line.starts_with("res://fuzz.scene:");
    });
    vn::YamlFormatLoader format;
    const vn::Ref<vn::Resource> resource =
        format.load("res://fuzz.scene", std::vector<uint8_t>(data, data + size), tree.loader());
    if (!resource && !named_the_file) __builtin_trap();
    if (auto* scene = dynamic_cast<vn::PackedScene*>(resource.get())) {
        scene->set_path("res://fuzz.scene");
        vn::Node* root = scene->instantiate();
        if (!root) __builtin_trap();
        root->free();
    }
    return 0;
}
