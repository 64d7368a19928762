#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/print.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "engine/scene/scene_tree.h"

namespace vn::test {

// A project folder opened as res:// (the stage fixture, tests/fixtures/stage/, unless another
// is given), its project.yaml read when it has one, a scene tree that tests step with exact
// times, and the lines printed meanwhile.
class StageFixture {
public:
    explicit StageFixture(const std::string& folder = VN_STAGE_FIXTURE);
    ~StageFixture();

    // Instances the scene at path and adds it under the tree's root; null if it cannot.
    template <class T>
    T* add(std::string_view path) {
        return dynamic_cast<T*>(add_scene(path));
    }
    Node* add_scene(std::string_view path);
    Node* root() const { return tree_->get_root(); }
    SceneTree& tree() { return *tree_; }

    // One frame of seconds, or whole seconds in frames of dt.
    void step(double seconds) { tree_->step(seconds); }
    void run(double seconds, double dt);

    const std::vector<std::string>& printed() const { return printed_; }
    bool printed_line(std::string_view line) const;
    void clear_printed() { printed_.clear(); }

private:
    std::vector<std::string> printed_;
    PrintCapture capture_;
    ResourceTree files_;
    ResourceLoader loader_;
    ProjectSettings settings_;
    std::unique_ptr<SceneTree> tree_;
};

}  // namespace vn::test
