// Route: the walk of a load from the start node to a line at the far end of a long route.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "game/story/route.h"

namespace vn {
namespace {

// 2,000 nodes in a chain: every tenth a choice of two answers, both leading on to the next
// dialog node; every fifth dialog node leaves an operation node behind.
Ref<DictionaryData> long_route(int node_count, Dictionary& choice_record) {
    Dictionary nodes;
    Array connections;
    std::string previous = "Start";
    int64_t first_id = 0;
    for (int i = 0; nodes.size() < static_cast<size_t>(node_count); ++i) {
        const std::string name = "n" + std::to_string(i);
        if (i % 10 == 9) {
            nodes.set(name, Dictionary{{"type", 1}, {"value", i}});
            choice_record.set(name, i % 2);
        } else {
            nodes.set(name, Dictionary{{"type", 0}, {"value", Vec2(first_id, first_id + 9)}});
            first_id += 10;
        }
        if (i % 5 == 4) {
            const std::string operation = "op" + std::to_string(i);
            nodes.set(operation, Dictionary{{"type", 4}, {"value", "pts + 1"}});
            connections.push_back(Dictionary{{"from", name}, {"from_port", 0}, {"to", operation}});
        }
        const bool after_choice = i > 0 && (i - 1) % 10 == 9;
        for (int port = 0; port < (after_choice ? 2 : 1); ++port) {
            connections.push_back(
                Dictionary{{"from", previous}, {"from_port", port}, {"to", name}});
        }
        previous = name;
    }
    return make_ref<DictionaryData>(
        Dictionary{{"nodes", nodes}, {"connections", connections}, {"variables", Array{"pts"}}});
}

void ResumeThroughARouteOf2000Nodes(benchmark::State& state) {
    Dictionary choice_record;
    const Ref<DictionaryData> record = long_route(2000, choice_record);
    const int64_t last_line = [&] {
        int64_t last = 0;
        for (const auto& [name, node] : record->data().get("nodes").as_dictionary()) {
            if (node.as_dictionary().get("type") == Variant(0)) {
                last = static_cast<int64_t>(node.as_dictionary().get("value").as_vec2().y);
            }
        }
        return last;
    }();
    const PrintCapture quiet([](std::string_view) {});
    for (auto _ : state) {
        const Ref<Route> route = make_ref<Route>(record);
        const ResumeResult result = route->resume(last_line, choice_record);
        if (!result.reached()) state.SkipWithError(result.message().c_str());
    }
}
BENCHMARK(ResumeThroughARouteOf2000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn
