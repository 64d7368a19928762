#pragma once

#include <memory>
#include <string>

#include "engine/io/io_result.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"

namespace vn {

// Opens a project folder for a command of the vn program: res:// on the folder, its
// project.yaml read, and the loaders of every file format the engine reads (records, scenes,
// audio streams, pictures, fonts) registered. While it lives, its tree, loader and settings
// are the engine's servers. status() says why a folder could not be opened, naming it.
class ProjectSetup {
public:
    explicit ProjectSetup(const std::string& folder);
    ProjectSetup(const ProjectSetup&) = delete;
    ProjectSetup& operator=(const ProjectSetup&) = delete;

    const IoStatus& status() const { return status_; }
    bool ok() const { return status_.ok(); }

    ResourceTree& tree() { return tree_; }
    ResourceLoader& loader() { return loader_; }
    ProjectSettings& settings() { return settings_; }

private:
    ResourceTree tree_;
    ResourceLoader loader_;
    ProjectSettings settings_;
    IoStatus status_;
};

}  // namespace vn
