// TextBench.cpp - the whole-file code-page converters on a generated COUNT file of a few MB.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/micro/BenchFiles.h"
#include "core/platform/CodePage.h"
#include "core/platform/File.h"
#include "core/text/ConversionFrame.h"
#include "core/text/TextFileConverters.h"

namespace qvrnx::bench {
namespace {

// Same sizes as in CountFileBench, so each converter works on a COUNT file of a few MB.
constexpr uint64_t kPrograms = 40;
constexpr int32_t kLinesPerProgram = 1000;

using Converter =
    std::function<ConversionResult(const std::u16string& in, const std::u16string& out)>;

// Converts `input` into a new file again and again; bytes are counted on the input side.
void RunConversions(benchmark::State& state, const std::u16string& input,
                    const std::u16string& output, const Converter& convert) {
    // Size read once before the loop; a missing input gives 0 bytes.
    const uint64_t bytes = FileSize(input);
    for (auto _ : state) {
        // Every call writes the same output path; a result whose succeeded flag is false ends the
        // loop.
        if (!convert(input, output).succeeded) {
            state.SkipWithError("the conversion failed");
            break;
        }
    }
    // The byte rate counts input bytes, so the two benchmarks that start from UTF-16 count UTF-16
    // bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_ConvertShiftJisToUtf16(benchmark::State& state) {
    const std::u16string folder = PrepareBenchFolder(u"text");
    // The Shift-JIS COUNT file is generated once, and only the conversion is timed.
    const GeneratedCountFile file =
        WriteGeneratedCountFile(folder, TextEncoding::ShiftJis, kPrograms, kLinesPerProgram);
    // The output path is shared with the UTF-8 benchmark; PrepareBenchFolder empties the folder
    // before each run.
    RunConversions(state, file.path, folder + u"/out.u16", [](const auto& in, const auto& out) {
        return ConvertShiftJisToUtf16(in, out, kLineEndCrLf, kEncodingUtf16LittleEndian, false);
    });
    EmptyFolder(folder);
}
BENCHMARK(BM_ConvertShiftJisToUtf16)->Unit(benchmark::kMillisecond);

void BM_ConvertUtf8ToUtf16(benchmark::State& state) {
    const std::u16string folder = PrepareBenchFolder(u"text");
    const GeneratedCountFile file =
        WriteGeneratedCountFile(folder, TextEncoding::Utf8, kPrograms, kLinesPerProgram);
    RunConversions(state, file.path, folder + u"/out.u16", [](const auto& in, const auto& out) {
        return ConvertUtf8ToUtf16(in, out, kLineEndCrLf, 1, false);
    });
    EmptyFolder(folder);
}
BENCHMARK(BM_ConvertUtf8ToUtf16)->Unit(benchmark::kMillisecond);

// The UTF-16 input is the working copy that the Shift-JIS file gives.
std::u16string MakeUtf16File(const std::u16string& folder) {
    // The generated Shift-JIS file is converted once with the same arguments as in
    // BM_ConvertShiftJisToUtf16, so both UTF-16 benchmarks start from that working copy.
    const GeneratedCountFile file =
        WriteGeneratedCountFile(folder, TextEncoding::ShiftJis, kPrograms, kLinesPerProgram);
    const std::u16string utf16 = folder + u"/in.u16";
    ConvertShiftJisToUtf16(file.path, utf16, kLineEndCrLf, kEncodingUtf16LittleEndian, false);
    return utf16;
}

void BM_ConvertUtf16ToUtf8(benchmark::State& state) {
    const std::u16string folder = PrepareBenchFolder(u"text");
    // The input file is made before RunConversions starts, outside the timed loop.
    RunConversions(state, MakeUtf16File(folder), folder + u"/out.u8",
                   [](const auto& in, const auto& out) {
                       return ConvertUtf16ToUtf8(in, out, kLineEndCrLf, 1, true);
                   });
    EmptyFolder(folder);
}
BENCHMARK(BM_ConvertUtf16ToUtf8)->Unit(benchmark::kMillisecond);

void BM_ConvertUtf16ToShiftJis(benchmark::State& state) {
    const std::u16string folder = PrepareBenchFolder(u"text");
    RunConversions(
        state, MakeUtf16File(folder), folder + u"/out.sjis", [](const auto& in, const auto& out) {
            return ConvertUtf16ToShiftJis(in, out, kLineEndCrLf, kEncodingUtf16LittleEndian);
        });
    EmptyFolder(folder);
}
BENCHMARK(BM_ConvertUtf16ToShiftJis)->Unit(benchmark::kMillisecond);

std::string ReadWholeFile(const std::u16string& path) {
    // The buffer is sized from FileSize, then cut to the byte count Read reports; a file that
    // cannot be opened or read gives an empty string.
    std::string bytes(FileSize(path), '\0');
    platform::File file;
    size_t got = 0;
    if (file.OpenForReading(path) != 0 || file.Read(bytes.data(), bytes.size(), got) != 0) {
        return {};
    }
    bytes.resize(got);
    return bytes;
}

// The platform converter alone, in memory: the whole file in one call (argument 0) or line by
// line as the file converters call it (argument 1). The bound that the file converters work
// against.
void BM_Cp932ToUtf16InMemory(benchmark::State& state) {
    const std::u16string folder = PrepareBenchFolder(u"text");
    const GeneratedCountFile file =
        WriteGeneratedCountFile(folder, TextEncoding::ShiftJis, kPrograms, kLinesPerProgram);
    // Bytes are read once, so the timed loop only converts in memory.
    const std::string bytes = ReadWholeFile(file.path);
    auto converter =
        platform::CodePageConverter::Create(platform::CodePageConverter::Kind::Cp932ToUtf16);
    std::u16string units;
    for (auto _ : state) {
        // units is emptied each iteration, so each iteration converts into an empty string that
        // keeps the capacity of earlier iterations.
        units.clear();
        if (state.range(0) == 0) {
            converter->ToUtf16(bytes, units);
        } else {
            // Splits at '\n' and hands over each piece without it: "ab\ncd" gives "ab" and then
            // "cd", and "ab\n" gives only "ab", because start then equals the size; a '\r' stays
            // in its piece.
            for (size_t start = 0; start < bytes.size();) {
                size_t end = bytes.find('\n', start);
                end = end == std::string::npos ? bytes.size() : end;
                converter->ToUtf16(std::string_view(bytes).substr(start, end - start), units);
                start = end + 1;
            }
        }
        // DoNotOptimize on the data pointer keeps the converted units in use.
        benchmark::DoNotOptimize(units.data());
    }
    // Both modes count the whole file, newlines included, so their rates compare.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    EmptyFolder(folder);
}
BENCHMARK(BM_Cp932ToUtf16InMemory)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("per_line")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qvrnx::bench
