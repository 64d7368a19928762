// The cost of a frame of the tree itself, without drawing.
#include <benchmark/benchmark.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"

namespace vn {
namespace {

// 5,000 nodes in 50 branches of 100; optionally every tenth one a running timer.
void build(SceneTree& tree, bool with_timers) {
    for (int branch = 0; branch < 50; ++branch) {
        auto* parent = new Node();
        tree.get_root()->add_child(parent);
        for (int i = 0; i < 99; ++i) {
            Node* node = (with_timers && i % 10 == 0) ? new Timer() : new Node();
            parent->add_child(node);
            if (auto* timer = dynamic_cast<Timer*>(node)) timer->start(1e9);
        }
    }
}

void TreeStepOf5000IdleNodes(benchmark::State& state) {
    SceneTree tree;
    build(tree, false);
    for (auto _ : state) tree.step(1.0 / 60);
}
BENCHMARK(TreeStepOf5000IdleNodes)->Unit(benchmark::kMicrosecond);

void TreeStepOf5000NodesWith500Timers(benchmark::State& state) {
    SceneTree tree;
    build(tree, true);
    for (auto _ : state) tree.step(1.0 / 60);
}
BENCHMARK(TreeStepOf5000NodesWith500Timers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vn
