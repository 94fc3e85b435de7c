// FiguresBench.cpp - adding all test cases of a COUNTLOG together.
#include <benchmark/benchmark.h>

#include "bench/micro/BenchFiles.h"
#include "bench/micro/DiscardingReporter.h"
#include "core/merge/MergeAllTestCase.h"

namespace qvrnx::bench {
namespace {

constexpr int32_t kLines = 10000;
constexpr int32_t kTestCases = 50;

void BM_MergeAllTestCases(benchmark::State& state) {
    // A program of 10,000 lines, built once with the same seed value BenchFiles uses.
    const SyntheticProgram program = BuildSyntheticProgram(20261212, 1, ProgramShape{kLines, 100});
    // The 50 test cases are built once, and every iteration merges the same log.
    const auto countLog = CountLogOf(program, kTestCases);
    for (auto _ : state) {
        DiscardingReporter reporter;
        CQVRNXMergeAllTestCase merge(reporter);
        // MergeAllTestCases reports success as a bool; false ends the loop.
        if (!merge.MergeAllTestCases(*countLog)) {
            state.SkipWithError("the test cases were not merged");
            break;
        }
    }
    // Items count every line record in every test case: 50 times the program's line records per
    // iteration.
    state.SetItemsProcessed(state.iterations() * kTestCases *
                            static_cast<int64_t>(LineRecordCount(program)));
}
BENCHMARK(BM_MergeAllTestCases)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvrnx::bench
