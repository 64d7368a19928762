/*
 * Hands out shared resources by path: a request is normalised and looked up in the cache, and only
 * on a miss read from the tree and passed to the format loader for its extension. Format loaders
 * may call back into load for the files they refer to, so load can recurse, and loading_ is the
 * stack of paths in progress. A failure gives null and is not cached, so a later request tries
 * again.
 */
#include "engine/io/resource_loader.h"

#include <algorithm>

#include "engine/core/print.h"
#include "engine/io/resource_path.h"
#include "engine/io/resource_tree.h"
#include "engine/io/yaml_format_loader.h"

namespace vn {

namespace {

ResourceLoader* g_loader = nullptr;

}  // namespace

ResourceLoader::ResourceLoader(ResourceTree& tree) : tree_(tree) {
    // The first match wins, so a loader added later cannot take over an extension that the YAML
    // loader handles.
    add_format_loader(std::make_unique<YamlFormatLoader>());
    g_loader = this;
}

ResourceLoader::~ResourceLoader() {
    if (g_loader == this) g_loader = nullptr;
}

ResourceLoader* ResourceLoader::singleton() {
    return g_loader;
}

void ResourceLoader::add_format_loader(std::unique_ptr<ResourceFormatLoader> format_loader) {
    format_loaders_.push_back(std::move(format_loader));
}

ResourceFormatLoader* ResourceLoader::format_loader_for(const std::string& extension) const {
    for (const auto& format_loader : format_loaders_) {
        if (format_loader->handles_extension(extension)) return format_loader.get();
    }
    return nullptr;
}

// Null means that the path was not loaded yet or that its resource is gone; load treats both as a
// miss.
Ref<Resource> ResourceLoader::cached(const std::string& path) const {
    const auto it = cache_.find(path);
    if (it == cache_.end()) return {};
    return Ref<Resource>(dynamic_cast<Resource*>(ObjectDB::get(it->second)));
}

void ResourceLoader::remember(const std::string& path, const Ref<Resource>& resource) {
    cache_[path] = resource->get_instance_id();
    if (cache_.size() < sweep_at_) return;
    // Entries of resources that nobody holds any more are dropped now and then.
    std::erase_if(cache_, [](const auto& entry) { return !ObjectDB::is_alive(entry.second); });
    // Doubling keeps sweeps rare while many resources live: 200 survivors put the next sweep at
    // 400 entries, while 100 leave it at 256.
    sweep_at_ = std::max(kFirstSweep, cache_.size() * 2);
}

Ref<Resource> ResourceLoader::load(std::string_view text) {
    std::string refusal;
    const std::optional<ResourcePath> parsed = ResourcePath::parse(text, &refusal);
    if (!parsed) {
        print_line("Refused path %s", refusal);
        return {};
    }
    const std::string path = parsed->to_string();
    if (Ref<Resource> resource = cached(path)) return resource;

    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        std::string chain;
        // The chain starts at the earlier request for this path, not at the outermost file: with
        // a, b and c in progress, asking for b prints b -> c -> b.
        for (auto it = std::find(loading_.begin(), loading_.end(), path); it != loading_.end();
             ++it) {
            chain += *it + " -> ";
        }
        print_line("Cannot load %s: it refers to itself (%s%s)", path, chain, path);
        return {};
    }
    if (loading_.size() >= kMaxNesting) {
        print_line("Cannot load %s: resources refer to each other more than %s files deep", path,
                   kMaxNesting);
        return {};
    }
    // Tested before the extension, so a folder called set.png is reported as a folder.
    if (tree_.is_dir(path)) {
        print_line("Cannot load %s: it is a folder", path);
        return {};
    }
    ResourceFormatLoader* format_loader = format_loader_for(parsed->extension());
    if (!format_loader) {
        if (tree_.exists(path)) {
            print_line("Cannot load %s: no loader reads this kind of file", path);
        } else {
            print_line("Cannot load %s: no such file", path);
        }
        return {};
    }
    IoResult<std::vector<uint8_t>> bytes = tree_.read_file(path);
    if (!bytes.ok()) {
        if (bytes.error() == Error::FileNotFound) {
            print_line("Cannot load %s: no such file", path);
        } else {
            print_line("Cannot load %s: %s", path, bytes.message());
        }
        return {};
    }

    // The path must be on the stack while the format loader runs, since nested calls to load look
    // there for cycles. Each nested call takes off its own entry, so pop_back removes this one,
    // also when the result is null.
    loading_.push_back(path);
    Ref<Resource> resource = format_loader->load(path, std::move(bytes.value()), *this);
    loading_.pop_back();
    if (!resource) return {};
    resource->set_path(path);
    remember(path, resource);
    return resource;
}

bool ResourceLoader::exists(std::string_view text) const {
    const std::optional<ResourcePath> path = ResourcePath::parse(text);
    if (!path || !format_loader_for(path->extension())) return false;
    // The tree counts folders as existing too, hence the second test.
    return tree_.exists(path->to_string()) && !tree_.is_dir(path->to_string());
}

}  // namespace vn
