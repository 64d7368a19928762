#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/io/packed_scene.h"
#include "engine/render/register_render_classes.h"
#include "engine/render/texture_format_loader.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/state_animator.h"
#include "engine/scene/tween.h"
#include "game/stage/register_stage_classes.h"

namespace vn::test {

StageFixture::StageFixture()
    : capture_([this](std::string_view line) { printed_.emplace_back(line); }),
      files_(VN_STAGE_FIXTURE),
      loader_(files_),
      tree_(std::make_unique<SceneTree>()) {
    register_render_classes();
    register_stage_classes();
    Tween::class_static();
    AnimationPlayer::class_static();
    StateAnimator::class_static();
    loader_.add_format_loader(std::make_unique<TextureFormatLoader>());
    const IoStatus status = settings_.load(files_);
    EXPECT_TRUE(status.ok()) << status.message();
}

StageFixture::~StageFixture() {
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
    const auto frames = static_cast<long>(std::llround(seconds / dt));
    for (long i = 0; i < frames; ++i) tree_->step(dt);
}

bool StageFixture::printed_line(std::string_view line) const {
    return std::find(printed_.begin(), printed_.end(), line) != printed_.end();
}

}  // namespace vn::test
