// The system record is encoded after every newly read line; it must stay cheap as the
// read-line set grows.
#include <benchmark/benchmark.h>

#include "engine/io/dictionary_data.h"
#include "engine/io/value_codec.h"

namespace vn {
namespace {

using Objects = ValueCodec::Objects;

// A system record whose read-line set holds `ranges` separate stretches.
Variant system_record(int ranges) {
    Array readed_line;
    // The stretches are (0, 5), (10, 15), (20, 25) and so on. The gaps keep neighbours from
    // touching, so the set really holds as many entries as asked for.
    for (int i = 0; i < ranges; ++i) readed_line.push_back(Vec2(i * 10.0, i * 10.0 + 5.0));
    // The record is a DictionaryData object, not a plain Dictionary, which is why the benchmarks
    // below pass Objects::Allowed to both encode and decode.
    return make_ref<DictionaryData>(Dictionary{
        {"current_page", 3},
        {"last_slot", 2},
        {"readed_line", readed_line},
        {"selected_choice", Dictionary{}},
        {"endings", Array{}},
        {"bgm", Array{true, Variant(), true}},
        {"cg", Array{Variant(), true}},
    });
}

void SystemRecordEncode(benchmark::State& state) {
    const Variant record = system_record(static_cast<int>(state.range(0)));
    // Declared outside the loop so that the encoded size of the last pass is still there for the
    // counter. The record does not change between passes.
    size_t size = 0;
    for (auto _ : state) {
        const auto bytes = ValueCodec::encode(record, Objects::Allowed);
        size = bytes.value().size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(SystemRecordEncode)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SystemRecordDecode(benchmark::State& state) {
    // Encoded once before timing, so the loop measures decoding alone.
    const auto bytes =
        ValueCodec::encode(system_record(static_cast<int>(state.range(0))), Objects::Allowed);
    for (auto _ : state) {
        const auto value = ValueCodec::decode(bytes.value(), Objects::Allowed);
        benchmark::DoNotOptimize(value.ok());
    }
}
BENCHMARK(SystemRecordDecode)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each pass decodes the bytes it has just encoded, so the time covers the full round trip,
// including the release of both results.
void SystemRecordEncodeAndDecode(benchmark::State& state) {
    const Variant record = system_record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto bytes = ValueCodec::encode(record, Objects::Allowed);
        const auto value = ValueCodec::decode(bytes.value(), Objects::Allowed);
        benchmark::DoNotOptimize(value.ok());
    }
}
BENCHMARK(SystemRecordEncodeAndDecode)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vn
