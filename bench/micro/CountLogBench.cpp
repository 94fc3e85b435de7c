// CountLogBench.cpp - storing and loading COUNTLOG files, in memory and through real files.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/micro/BenchFiles.h"
#include "core/countlog/CountLogFile.h"

namespace qvrnx::bench {
namespace {

// The same record of 20,000 lines with 10 test cases serves all four benchmarks, so their byte and
// line rates compare.
constexpr int32_t kLines = 20000;
constexpr int32_t kTestCases = 10;

// Counts line records over every program unit of every test case, so the items rate covers all
// test cases, not just one.
int64_t LineRecords(const CQVRNXProgramInf& program) {
    int64_t lines = 0;
    for (const auto& testCase : program.GetTestCases()) {
        for (const auto& unit : testCase->GetProgramUnits()) {
            lines += unit->GetLineCount();
        }
    }
    return lines;
}

// Both counters are totals over all iterations.
void SetThroughput(benchmark::State& state, int64_t bytes, int64_t lines) {
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_SerializeCountLog(benchmark::State& state) {
    const auto program = CountLogOf(SingleUnitProgram(kLines), kTestCases);
    // Serialised once before the loop only to learn its size; the timed loop serialises again each
    // time.
    const int64_t bytes = static_cast<int64_t>(SerializeCountLog(*program).size());
    for (auto _ : state) {
        // DoNotOptimize keeps the serialised bytes from being dropped.
        benchmark::DoNotOptimize(SerializeCountLog(*program));
    }
    SetThroughput(state, bytes, LineRecords(*program));
}
BENCHMARK(BM_SerializeCountLog)->Unit(benchmark::kMillisecond);

void BM_ParseCountLog(benchmark::State& state) {
    const auto program = CountLogOf(SingleUnitProgram(kLines), kTestCases);
    // Each iteration parses the same bytes, produced once outside the loop.
    const std::string bytes = SerializeCountLog(*program);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseCountLog(bytes));
    }
    SetThroughput(state, static_cast<int64_t>(bytes.size()), LineRecords(*program));
}
BENCHMARK(BM_ParseCountLog)->Unit(benchmark::kMillisecond);

void BM_StoreCountLog(benchmark::State& state) {
    const std::u16string folder = PrepareBenchFolder(u"countlog");
    const std::u16string path = folder + u"/BP000001.clg";
    const auto program = CountLogOf(SingleUnitProgram(kLines), kTestCases);
    for (auto _ : state) {
        // Each iteration overwrites the same file, and the store result is not checked.
        StoreCountLog(path, *program);
    }
    // The byte count is the size of the file the last iteration left.
    SetThroughput(state, static_cast<int64_t>(FileSize(path)), LineRecords(*program));
    EmptyFolder(folder);
}
BENCHMARK(BM_StoreCountLog)->Unit(benchmark::kMillisecond);

void BM_LoadCountLog(benchmark::State& state) {
    // Shares the "countlog" folder with BM_StoreCountLog; PrepareBenchFolder empties it first.
    const std::u16string folder = PrepareBenchFolder(u"countlog");
    const std::u16string path = folder + u"/BP000001.clg";
    const auto program = CountLogOf(SingleUnitProgram(kLines), kTestCases);
    // Stored once, so the timed loop only loads.
    StoreCountLog(path, *program);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadCountLog(path));
    }
    SetThroughput(state, static_cast<int64_t>(FileSize(path)), LineRecords(*program));
    EmptyFolder(folder);
}
BENCHMARK(BM_LoadCountLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvrnx::bench
