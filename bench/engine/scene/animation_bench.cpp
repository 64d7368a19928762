// Costs of the per-frame animation work: tweened fades and parameters, and animation players
// with value and method tracks, stepped at 60 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"

namespace vn {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One tween driving a real property of each of n nodes along an elastic curve.
void TweenStep(benchmark::State& state) {
    SceneTree tree;
    auto* tween = new Tween();
    tree.get_root()->add_child(tween);
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* target = new Timer();
        tree.get_root()->add_child(target);
        tween->interpolate_property(target, "wait_time", 0.0, 1.0, 1e9, Tween::Transition::Elastic,
                                    Tween::Ease::InOut);
    }
    tween->start();
    for (auto _ : state) tree.step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweenStep)->Arg(16)->Arg(256);

Dictionary looping_animation(int tracks) {
    Array list;
    for (int i = 0; i < tracks; ++i) {
        list.push_back(Dictionary{{"type", "value"},
                                  {"path", "Node" + std::to_string(i) + ":wait_time"},
                                  {"keys", Array{Dictionary{{"time", 0.0}, {"value", 0.0}},
                                                 Dictionary{{"time", 0.5}, {"value", 2.0}},
                                                 Dictionary{{"time", 1.0}, {"value", 0.0}}}}});
    }
    Array calls;
    for (double time : {0.0, 0.25, 0.5, 0.75}) {
        calls.push_back(Dictionary{{"time", time}, {"method", "is_stopped"}});
    }
    list.push_back(Dictionary{{"type", "method"}, {"path", "Node0"}, {"keys", calls}});
    return Dictionary{{"length", 1.0}, {"loop", true}, {"tracks", list}};
}

// A looping animation of n value tracks and a method track with four keys a second.
void AnimationPlayerStep(benchmark::State& state) {
    const int tracks = static_cast<int>(state.range(0));
    SceneTree tree;
    auto* root = new Node();
    for (int i = 0; i < tracks; ++i) {
        auto* node = new Timer();
        node->set_name("Node" + std::to_string(i));
        root->add_child(node);
    }
    auto* player = new AnimationPlayer();
    player->set_animations(Dictionary{{"idle", looping_animation(tracks)}});
    root->add_child(player);
    tree.get_root()->add_child(root);
    player->play("idle");
    for (auto _ : state) tree.step(kFrame);
    state.SetItemsProcessed(state.iterations() * tracks);
}
BENCHMARK(AnimationPlayerStep)->Arg(8)->Arg(64);

// Reading the library of a scene's player: the cost paid when the scene is instanced.
void AnimationFromDictionary(benchmark::State& state) {
    const Dictionary data = looping_animation(16);
    std::vector<std::string> problems;
    for (auto _ : state) {
        Ref<Animation> animation = Animation::from_dictionary(data, problems);
        benchmark::DoNotOptimize(animation.get());
    }
}
BENCHMARK(AnimationFromDictionary);

}  // namespace
}  // namespace vn
