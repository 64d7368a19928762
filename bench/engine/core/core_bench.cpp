// Costs of the mechanisms every frame leans on: signals, calls by name, the deferred queue.
#include <benchmark/benchmark.h>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"

namespace vn {

class BenchTarget : public Object {
    VN_CLASS(BenchTarget, Object)

public:
    void hit(int64_t amount) { total += amount; }
    int64_t total = 0;
};
// The benchmarks below reach hit and fired only through these strings, in Callable, call and
// emit_signal. The compiler does not check them, so a rename has to be made in both places.
VN_CLASS_TABLE(BenchTarget) {
    c.method("hit", &BenchTarget::hit);
    c.signal("fired", {"amount"});
}

namespace {

void SignalEmissionToFourTargets(benchmark::State& state) {
    BenchTarget emitter;
    BenchTarget targets[4];
    // Each target is connected once, so one emission makes four calls by name and the time per
    // iteration covers all four.
    for (BenchTarget& target : targets) emitter.connect("fired", Callable(&target, "hit"));
    for (auto _ : state) emitter.emit_signal("fired", 1);
    benchmark::DoNotOptimize(targets[0].total);
}
BENCHMARK(SignalEmissionToFourTargets);

void CallByName(benchmark::State& state) {
    BenchTarget target;
    for (auto _ : state) target.call("hit", 1);
    benchmark::DoNotOptimize(target.total);
}
BENCHMARK(CallByName);

void DeferredQueueOf10000Calls(benchmark::State& state) {
    BenchTarget target;
    MessageQueue& queue = MessageQueue::main();
    // One iteration fills the queue and empties it, so the reported time is for the whole batch:
    // 500 microseconds would mean 50 nanoseconds per call for push and flush together.
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) queue.push(Callable(&target, "hit"), {1});
        queue.flush();
    }
    benchmark::DoNotOptimize(target.total);
}
BENCHMARK(DeferredQueueOf10000Calls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vn
