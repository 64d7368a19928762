// Adding a newly read line to a system record of 5,000 ranges: the merge, and the atomic,
// sealed and flushed write of the whole system file that follows it. It happens on every
// line the player has not read before.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/scratch_folder.h"
#include "engine/core/print.h"
#include "game/persistence/system_record.h"

namespace vn {
namespace {

using bench::ScratchFolder;

constexpr int kRanges = 5000;
constexpr int kRangeSpacing = 10;  // ranges (10 i, 10 i + 1): room for 8 new ids behind each

void SystemRecordAddReadedWith5000Ranges(benchmark::State& state) {
    const PrintCapture quiet([](std::string_view) {});  // the trace lines of the first start
    ScratchFolder folder;
    SystemRecord system;
    system.load_or_create(RecordFile(folder.path() / "system.sav", "bench pepper"));
    Array ranges = system.record()->data().get("readed_line").to_array();
    for (int i = 0; i < kRanges; ++i) {
        ranges.push_back(Vec2(i * kRangeSpacing, i * kRangeSpacing + 1));
    }
    system.save();

    // Each new id grows one range at its end, so the set keeps its 5,000 ranges while every
    // lookup scans them; ids are taken round the ranges, from the far end first.
    int64_t added = 0;
    for (auto _ : state) {
        const int64_t range = kRanges - 1 - added % kRanges;
        const int64_t grown = added / kRanges;
        if (grown >= kRangeSpacing - 2) {
            state.SkipWithError("ran out of new ids");
            break;
        }
        system.add_readed(static_cast<double>(range * kRangeSpacing + 2 + grown));
        ++added;
    }
    if (ranges.size() != kRanges) state.SkipWithError("the set did not keep its 5,000 ranges");
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(folder.path() / "system.sav"));
}
BENCHMARK(SystemRecordAddReadedWith5000Ranges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn
