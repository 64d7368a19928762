/*
 * Times parsing a formula and executing it separately: the second benchmark parses once before its
 * loop. Inputs match the names by position, so pts is 3 and the result is 7.
 */
#include "engine/io/expression.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string names[] = {"pts"};

void BM_ExpressionParse(benchmark::State& state) {
    for (auto _ : state) {
        vn::Expression expression;
        benchmark::DoNotOptimize(expression.parse("pts * 2 + 1", names));
    }
}
BENCHMARK(BM_ExpressionParse);

void BM_ExpressionExecute(benchmark::State& state) {
    vn::Expression expression;
    expression.parse("pts * 2 + 1", names);
    const vn::Variant inputs[] = {vn::Variant(3)};
    for (auto _ : state) benchmark::DoNotOptimize(expression.execute(inputs));
}
BENCHMARK(BM_ExpressionExecute);

}  // namespace
