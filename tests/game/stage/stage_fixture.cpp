/*
 * Builds the small engine the stage tests run in: captured output, project files, a loader and a
 * scene tree. Classes and the texture format are registered in the constructor, before a test can
 * load a scene.
 */
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/io/packed_scene.h"
#include "engine/register_classes.h"
#include "engine/render/texture_format_loader.h"
#include "game/stage/register_stage_classes.h"

namespace vn::test {

StageFixture::StageFixture(const std::string& folder)
    : capture_([this](std::string_view line) { printed_.emplace_back(line); }),
      files_(folder),
      loader_(files_),
      tree_(std::make_unique<SceneTree>()) {
    register_engine_classes();
    register_stage_classes();
    loader_.add_format_loader(std::make_unique<TextureFormatLoader>());
    // Settings are optional, and a file that is there but fails to load marks the test as failed.
    if (files_.exists("res://project.yaml")) {
        const IoStatus status = settings_.load(files_);
        EXPECT_TRUE(status.ok()) << status.message();
    }
}

StageFixture::~StageFixture() {
    // The tree goes first, while the loader, files and print capture still exist for its nodes.
    tree_.reset();
}

Node* StageFixture::add_scene(std::string_view path) {
    const Ref<PackedScene> scene = loader_.load_as<PackedScene>(path);
    if (!scene) {
        ADD_FAILURE() << "cannot load " << path;
        return nullptr;
    }
    Node* node = scene->instantiate();
    root()->add_child(node);
    return node;
}

void StageFixture::run(double seconds, double dt) {
    // Rounding guards against inexact division: 0.3 / 0.1 comes out just under 3, and cutting it
    // off would lose a frame.
    const auto frames = static_cast<long>(std::llround(seconds / dt));
    for (long i = 0; i < frames; ++i) tree_->step(dt);
}

bool StageFixture::printed_line(std::string_view line) const {
    return std::find(printed_.begin(), printed_.end(), line) != printed_.end();
}

}  // namespace vn::test
