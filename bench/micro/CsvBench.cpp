// CsvBench.cpp - writing the cumulative CSV form of a COUNTLOG with several test cases, source
// analysis and the final code-page conversion included.
#include <benchmark/benchmark.h>

#include "bench/SyntheticFiles.h"
#include "bench/micro/BenchFiles.h"
#include "bench/micro/DiscardingReporter.h"
#include "core/csv/CreateCsvFile.h"
#include "core/platform/FileSystem.h"

namespace qvrnx::bench {
namespace {

constexpr int32_t kLines = 20000;
constexpr int32_t kTestCases = 5;
// Language id used for both the interface language and the user language.
constexpr int kEnglish = 1033;

// Argument 0: the CSV in Shift-JIS (0) or UTF-8 (1).
void BM_CumulativeCsvForm(benchmark::State& state) {
    const std::u16string folder = PrepareBenchFolder(u"csv");
    const std::u16string workFolder = folder + u"/work";
    platform::CreateFolderChain(workFolder);
    const SyntheticProgram program = SingleUnitProgram(kLines);
    const std::u16string sourcePath = folder + u"/BP000001.cob";
    // The source is always Shift-JIS; only the CSV encoding varies with argument 0.
    WriteCobolSource(program, sourcePath, TextEncoding::ShiftJis);
    const auto countLog = CountLogOf(program, kTestCases);

    // One request serves every iteration; only the writer and the reporter are new each time.
    CsvFormRequest request;
    request.formType = CsvFormType::Cumulative;
    // The request holds a raw pointer into countLog, which stays alive until the function returns.
    request.countLog = countLog.get();
    request.csvPath = folder + u"/MR_BP000001.csv";
    request.sourcePath = sourcePath;
    request.workFolder = workFolder;
    request.csvEncoding = state.range(0) != 0 ? TextEncoding::Utf8 : TextEncoding::ShiftJis;
    request.labels = {61215, 20262};  // the table command's label ids
    request.sourceCopyFailure = WorkingCopyFailureReport::ConverterMessageOnly;
    request.uiLanguage = kEnglish;
    request.userLanguage = kEnglish;
    request.creationTime = platform::LocalTime{2026, 12, 12, 9, 0, 0, 0};

    for (auto _ : state) {
        DiscardingReporter reporter;
        CQVRNXCreateCSVFile writer(reporter);
        // A nonzero Run result counts as failure and ends the loop.
        if (writer.Run(request) != 0) {
            state.SkipWithError("the CSV form was not written");
            break;
        }
    }
    // Bytes are the size of the CSV the last iteration wrote, or 0 if it cannot be opened; items
    // are source lines.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(FileSize(request.csvPath)));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(program.sourceLines.size()));
    EmptyFolder(workFolder);
    EmptyFolder(folder);
}
// Runs with a Shift-JIS CSV and with a UTF-8 CSV.
BENCHMARK(BM_CumulativeCsvForm)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvrnx::bench
