// Writing the system file (sealed, atomic and flushed to the disk) and reading it back, for a
// value of 64 KiB: the write happens after every newly read line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/scratch_folder.h"
#include "engine/io/encrypted_file.h"

namespace vn {
namespace {

using Objects = ValueCodec::Objects;
using bench::ScratchFolder;

// 3,855 ranges of 17 bytes each: 64 KiB in the stored form.
Variant value_of_64_kib() {
    Array ranges;
    for (int i = 0; i < 3855; ++i) ranges.push_back(Vec2(i * 3.0, i * 3.0 + 1.0));
    return ranges;
}

void EncryptedFileWrite64KiB(benchmark::State& state) {
    ScratchFolder folder;
    const EncryptedFile file(folder.path() / "system.dat", "bench pepper");
    const Variant value = value_of_64_kib();
    for (auto _ : state) {
        const IoStatus status = file.store_value(value, Objects::Refused);
        if (!status.ok()) state.SkipWithError(status.message().c_str());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file.path()));
}
BENCHMARK(EncryptedFileWrite64KiB)->Unit(benchmark::kMicrosecond);

void EncryptedFileRead64KiB(benchmark::State& state) {
    ScratchFolder folder;
    const EncryptedFile file(folder.path() / "system.dat", "bench pepper");
    if (!file.store_value(value_of_64_kib(), Objects::Refused).ok()) {
        state.SkipWithError("cannot write the file");
    }
    for (auto _ : state) {
        const auto value = file.load_value(Objects::Refused);
        benchmark::DoNotOptimize(value.ok());
    }
}
BENCHMARK(EncryptedFileRead64KiB)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vn
