// CountFileBench.cpp - reading a COUNT information file of a few MB into program records,
// working copy included.
#include <benchmark/benchmark.h>

#include "bench/micro/BenchFiles.h"
#include "bench/micro/DiscardingReporter.h"
#include "core/countfile/SysCount.h"
#include "core/platform/FileSystem.h"

namespace qvrnx::bench {
namespace {

// 40 programs of 1000 lines each, 40,000 statement lines in all, give a COUNT file of a few MB.
constexpr uint64_t kPrograms = 40;
constexpr int32_t kLinesPerProgram = 1000;

// Argument 0: Shift-JIS, 1: UTF-8. Argument 1: COPY-phrase mode.
void BM_ReadCountFile(benchmark::State& state) {
    const bool utf8 = state.range(0) != 0;
    const std::u16string folder = PrepareBenchFolder(u"countfile");
    const std::u16string workFolder = folder + u"/work";
    platform::CreateFolderChain(workFolder);
    // The COUNT file is written once, and each iteration reads the same file.
    const GeneratedCountFile file = WriteGeneratedCountFile(
        folder, utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis, kPrograms, kLinesPerProgram);
    for (auto _ : state) {
        DiscardingReporter reporter;
        // A new reader per iteration is configured before reading; argument 1 becomes the
        // copy-word mode as given.
        CQVRNXSysCount reader(reporter);
        reader.SetWorkFolder(workFolder);
        reader.SetSourceEncoding(utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
        reader.SetCopyWordMode(static_cast<int32_t>(state.range(1)));
        // Both the read and the merge are timed; the read must return kReadOk and the merge must
        // return 0.
        if (reader.ReadCountFile(file.path) != CQVRNXSysCount::kReadOk ||
            reader.MergeRepeatedPrograms() != 0) {
            state.SkipWithError("the COUNT file was not read");
            break;
        }
        // Using the program count keeps the read from being discarded.
        benchmark::DoNotOptimize(reader.GetPrograms().size());
        // RemoveAll is timed as part of the iteration.
        reader.RemoveAll();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.bytes));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(file.lineRecords));
    // File size in MiB, reported once for the run rather than per iteration.
    state.counters["file_MB"] = static_cast<double>(file.bytes) / (1024.0 * 1024.0);
    EmptyFolder(workFolder);
    EmptyFolder(folder);
}
// Four runs: each encoding with copy-word mode 0 and with mode 1.
BENCHMARK(BM_ReadCountFile)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"utf8", "copyword"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvrnx::bench
