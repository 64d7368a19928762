#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/print.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"

namespace vn::test {

// The lines printed while it lives.
class PrintedLines {
public:
    PrintedLines();
    // Whether one printed line holds every fragment.
    bool has(std::initializer_list<std::string_view> fragments) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    PrintCapture capture_;
};

// A story project opened as the game opens its content: res:// on the folder, project.yaml
// read, records, scenes and voices loadable. Fixtures live in tests/fixtures/stories/.
class StoryProject {
public:
    explicit StoryProject(const std::string& folder);
    static std::string fixture(std::string_view name);  // the path of a fixture project

    ResourceLoader& loader() { return *loader_; }
    ProjectSettings& settings() { return settings_; }

private:
    ResourceTree tree_;
    std::unique_ptr<ResourceLoader> loader_;
    ProjectSettings settings_;
};

}  // namespace vn::test
