#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/resource.h"
#include "engine/io/resource_format_loader.h"

namespace vn {

class ResourceTree;

// Loads resources by path through the format loaders registered with it, choosing the
// loader by the file's extension (the first registered that takes it). Records and scenes
// (*.yaml, *.scene) are read by the built-in YAML loader. A loaded resource is cached by its
// normalised path for as long as something holds it, so loading the same path again gives
// the same object. Loading a folder, a missing file, a file no loader takes or a broken file
// gives null with one printed line; a file that refers back to itself through !res gets null
// in place of the reference. This is the engine's loading server, for the main thread; mount
// the resource packs before the first load, as the cache does not watch the tree.
class ResourceLoader {
public:
    explicit ResourceLoader(ResourceTree& tree);
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;
    ~ResourceLoader();

    static ResourceLoader* singleton();  // the loader alive, or null

    void add_format_loader(std::unique_ptr<ResourceFormatLoader> format_loader);

    Ref<Resource> load(std::string_view path);
    template <class T>
    Ref<T> load_as(std::string_view path) {
        return Ref<T>(dynamic_cast<T*>(load(path).get()));
    }
    // Whether a file that some format loader takes is at path, without loading it.
    bool exists(std::string_view path) const;

    ResourceTree& tree() const { return tree_; }

private:
    ResourceFormatLoader* format_loader_for(const std::string& extension) const;
    Ref<Resource> cached(const std::string& path) const;
    void remember(const std::string& path, const Ref<Resource>& resource);

    ResourceTree& tree_;
    std::vector<std::unique_ptr<ResourceFormatLoader>> format_loaders_;
    std::unordered_map<std::string, ObjectId> cache_;  // weak: ids of live resources
    size_t sweep_at_ = kFirstSweep;                    // cache size that triggers a sweep
    std::vector<std::string> loading_;                 // paths being loaded, outermost first

    static constexpr size_t kFirstSweep = 256;
    static constexpr size_t kMaxNesting = 64;  // files loading one another at once
};

}  // namespace vn
