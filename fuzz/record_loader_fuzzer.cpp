// Feeds arbitrary bytes to the record loader as a *.yaml file: it must give a record or null
// with a line naming the file, never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/yaml_format_loader.h"
#include "fuzz/resource_fuzz_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vn::fuzz::ResourceFuzzTree tree;
    bool named_the_file = false;
    const vn::PrintCapture capture([&](std::string_view line) {
        named_the_file = named_the_file || line.starts_with("res://fuzz.yaml:");
    });
    vn::YamlFormatLoader format;
    const vn::Ref<vn::Resource> resource =
        format.load("res://fuzz.yaml", std::vector<uint8_t>(data, data + size), tree.loader());
    if (!resource && !named_the_file) __builtin_trap();
    if (resource && !dynamic_cast<vn::DictionaryData*>(resource.get()) &&
        !resource->is_class("PackedScene")) {
        __builtin_trap();
    }
    return 0;
}
