// AnalysisBench.cpp - splitting a COBOL source into its programs and lining the lines up with
// the run counts of a COUNTLOG test case.
#include <benchmark/benchmark.h>

#include "bench/SyntheticFiles.h"
#include "bench/micro/BenchFiles.h"
#include "bench/micro/DiscardingReporter.h"
#include "core/analysis/AnalyzeCobol.h"
#include "core/platform/FileSystem.h"

namespace qvrnx::bench {
namespace {

// Lines of the generated single-program source; the items counter of every benchmark here reports
// these source lines per iteration.
constexpr int32_t kLines = 50000;
// Accumulation mode handed to every AttachRunCounts call below.
constexpr AccumulationMode kSequenceMode = AccumulationMode::Number;

// Everything a benchmark prepares once before its timed loop; program is kept so that its line
// count can be reported after the loop.
struct AnalysisInput {
    std::u16string folder;
    std::u16string workFolder;
    std::u16string sourcePath;
    SyntheticProgram program;
};

// Argument 0: the source in Shift-JIS (0) or UTF-8 (1).
AnalysisInput PrepareSource(const benchmark::State& state) {
    // Argument 0 picks the encoding the source is written in, and Configure derives the source
    // encoding from the same argument, so the analysis reads the file in the encoding it was
    // written in.
    AnalysisInput input;
    // PrepareBenchFolder deletes files left from earlier runs but not the work subfolder, which
    // CreateFolderChain then makes when missing.
    input.folder = PrepareBenchFolder(u"analysis");
    input.workFolder = input.folder + u"/work";
    platform::CreateFolderChain(input.workFolder);
    input.sourcePath = input.folder + u"/BP000001.cob";
    input.program = SingleUnitProgram(kLines);
    WriteCobolSource(input.program, input.sourcePath,
                     state.range(0) != 0 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
    return input;
}

void Configure(CQVRNXAnalyzeCobol& analysis, const AnalysisInput& input,
               const benchmark::State& state) {
    analysis.SetWorkFolder(input.workFolder);
    analysis.SetSourceEncoding(state.range(0) != 0 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
}

void BM_AnalyzeSource(benchmark::State& state) {
    const AnalysisInput input = PrepareSource(state);
    for (auto _ : state) {
        // Reporter and analysis are built inside the loop, so construction, configuration and
        // teardown are timed with each analysis.
        DiscardingReporter reporter;
        CQVRNXAnalyzeCobol analysis(reporter);
        Configure(analysis, input, state);
        // A nonzero result counts as failure, and the loop is left right after SkipWithError.
        if (analysis.AnalyzeSource(input.sourcePath) != 0) {
            state.SkipWithError("the source was not analysed");
            break;
        }
        // Removing the programs is part of the timed work.
        analysis.RemoveAllPrograms();
    }
    // Throughput counters are totals over all iterations; FileSize gives 0 when the source cannot
    // be opened.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(FileSize(input.sourcePath)));
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(input.program.sourceLines.size()));
    // The work folder is emptied before its parent, and both folders themselves stay.
    EmptyFolder(input.workFolder);
    EmptyFolder(input.folder);
}
// Runs once with a Shift-JIS source and once with a UTF-8 source.
BENCHMARK(BM_AnalyzeSource)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

void BM_AnalyzeSourceAndAttachRunCounts(benchmark::State& state) {
    const AnalysisInput input = PrepareSource(state);
    // testCase refers into countLog, which therefore has to live until the loop ends; the log
    // holds one test case, so front() is that one.
    const auto countLog = CountLogOf(input.program, 1);
    const CQVRNXTestCaseInf& testCase = *countLog->GetTestCases().front();
    for (auto _ : state) {
        DiscardingReporter reporter;
        CQVRNXAnalyzeCobol analysis(reporter);
        Configure(analysis, input, state);
        // Both the analysis and the attachment are timed, and either one failing ends the
        // benchmark.
        if (analysis.AnalyzeSource(input.sourcePath) != 0 ||
            analysis.AttachRunCounts(testCase, kSequenceMode) != CQVRNXAnalyzeCobol::kAttached) {
            state.SkipWithError("the run counts were not attached");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(input.program.sourceLines.size()));
    EmptyFolder(input.workFolder);
    EmptyFolder(input.folder);
}
// Only the Shift-JIS source is measured here.
BENCHMARK(BM_AnalyzeSourceAndAttachRunCounts)
    ->Arg(0)
    ->ArgName("utf8")
    ->Unit(benchmark::kMillisecond);

// The attachment alone, on a source analysed once.
void BM_AttachRunCounts(benchmark::State& state) {
    const AnalysisInput input = PrepareSource(state);
    const auto countLog = CountLogOf(input.program, 1);
    const CQVRNXTestCaseInf& testCase = *countLog->GetTestCases().front();
    DiscardingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    Configure(analysis, input, state);
    // Analysis happens once, outside the timed loop, and every iteration attaches the same test
    // case to that one analysis.
    if (analysis.AnalyzeSource(input.sourcePath) != 0) {
        // When SkipWithError is called before the loop, Google Benchmark does not enter the loop,
        // so no attachment is attempted.
        state.SkipWithError("the source was not analysed");
    }
    for (auto _ : state) {
        if (analysis.AttachRunCounts(testCase, kSequenceMode) != CQVRNXAnalyzeCobol::kAttached) {
            state.SkipWithError("the run counts were not attached");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(input.program.sourceLines.size()));
    EmptyFolder(input.workFolder);
    EmptyFolder(input.folder);
}
BENCHMARK(BM_AttachRunCounts)->Arg(0)->ArgName("utf8")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvrnx::bench
