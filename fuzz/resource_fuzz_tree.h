#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"

namespace vn::fuzz {

// A small content folder for the loader fuzzers: a record and a scene that fuzzed files may
// refer to through !res and instance, with a tree and a loader over it for the whole run.
class ResourceFuzzTree {
public:
    ResourceFuzzTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vn-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        write("a.yaml", "type: DictionaryData\ndata: {name: a, 0: [1, 2.5, !vec2 [1, 2]]}\n");
        write(
            "b.scene",
            "type: PackedScene\nroot: {type: Node, name: B, children: [{type: Node, name: C}]}\n");
        write("loop.scene",
              "type: PackedScene\nroot: {type: Node, children: [{instance: loop.scene}]}\n");
        tree_ = std::make_unique<ResourceTree>(root_.string());
        loader_ = std::make_unique<ResourceLoader>(*tree_);
    }
    ~ResourceFuzzTree() {
        loader_.reset();
        tree_.reset();
        std::filesystem::remove_all(root_);
    }

    ResourceLoader& loader() { return *loader_; }

private:
    void write(const char* name, std::string_view text) {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    std::filesystem::path root_;
    std::unique_ptr<ResourceTree> tree_;
    std::unique_ptr<ResourceLoader> loader_;
};

}  // namespace vn::fuzz
