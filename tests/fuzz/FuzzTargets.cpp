// FuzzTargets.cpp - feeds arbitrary bytes to the COUNTLOG loader, the UTF-8 decoder, the COUNT
// information reader, the exclusion file reader and the COBOL source analyser.
#include "tests/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/AnalyzeCobol.h"
#include "core/base/CoreErrors.h"
#include "core/base/Unicode.h"
#include "core/countfile/SysCount.h"
#include "core/countlog/CountLogFile.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/platform/TemporaryFile.h"
#include "core/text/Utf8Decoder.h"

namespace qvrnx::fuzz {
namespace {

// Drops every message, so that the readers' reports cost nothing during fuzzing. The
// using-declaration keeps the base class's other Report overloads visible next to this override.
class DiscardingReporter : public Reporter {
  public:
    using Reporter::Report;
    void Report(const Message&) override {}
};

// A folder of the fuzzing process for the input file and the working copies; made once.
const std::u16string& WorkFolder() {
    // A function-local static is initialised once, so the folder is created on the first call and
    // every later input of the process reuses it.
    static const std::u16string folder = [] {
        std::u16string path = platform::JoinPath(platform::TemporaryFolder(), u"qvrnx-fuzz");
        platform::CreateFolderChain(path);
        return path;
    }();
    return folder;
}

// Writes the input into a fresh file of the work folder; removed by the destructor.
class InputFile {
  public:
    // Failing to create or write the file aborts, so the run stops instead of handing the reader a
    // file that lacks the input. An empty input writes nothing and leaves an empty file, which is
    // still read.
    InputFile(const uint8_t* data, size_t size) {
        platform::File file;
        if (file.CreateUniqueForWriting(WorkFolder(), u"IN", path_) != 0) {
            std::abort();
        }
        if (size > 0 && file.Write(data, size) != 0) {
            std::abort();
        }
        // Closed before the reader opens the file, so every written byte is in the file.
        file.Close();
    }
    // The file is removed when the object leaves scope, also on the early return in
    // FuzzSourceAnalysis.
    ~InputFile() { platform::RemoveFile(path_); }
    const std::u16string& Path() const { return path_; }

  private:
    std::u16string path_;
};

// The first byte chooses the reader's settings; the rest is the file.
struct Settings {
    bool utf8 = false;
    bool copyWord = false;
    bool numberMode = false;
};

// Bits 0, 1 and 2 of the first byte set utf8, copyWord and numberMode, and higher bits are
// ignored. For example, 0x05 gives utf8 and numberMode, and the file then starts at the second
// byte. An empty input leaves all three false and size at zero.
Settings TakeSettings(const uint8_t*& data, size_t& size) {
    Settings settings;
    if (size > 0) {
        settings.utf8 = (data[0] & 1) != 0;
        settings.copyWord = (data[0] & 2) != 0;
        settings.numberMode = (data[0] & 4) != 0;
        ++data;
        --size;
    }
    return settings;
}

}  // namespace

// Both loaders get the same bytes. ArchiveError and FileError are the expected results for
// malformed input and are swallowed, while any other exception leaves the function.
int FuzzCountLog(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        ParseCountLog(bytes);
    } catch (const ArchiveError&) {
    } catch (const FileError&) {
    }
    try {
        ParseCountLogCopyWord(bytes);
    } catch (const ArchiveError&) {
    } catch (const FileError&) {
    }
    return 0;
}

// Runs four times: both byte orders, each with two output capacities. For size 10 these are 20 and
// 6, and size / 2 + 1 keeps the buffer at least one byte long for empty input. written goes in as
// the capacity and comes back as the count written. A count above the capacity, or a result other
// than -1, 0 or 1, aborts.
int FuzzDecodeUtf8(const uint8_t* data, size_t size) {
    for (const bool littleEndian : {true, false}) {
        for (const size_t capacity : {size * 2, size / 2 + 1}) {
            std::vector<unsigned char> out(capacity);
            size_t written = capacity;
            const int result = DecodeUtf8(data, size, out.data(), written, littleEndian);
            if (written > capacity || (result != 0 && result != 1 && result != -1)) {
                std::abort();
            }
        }
    }
    return 0;
}

int FuzzCountReader(const uint8_t* data, size_t size) {
    const Settings settings = TakeSettings(data, size);
    const InputFile input(data, size);
    DiscardingReporter reporter;
    CQVRNXSysCount reader(reporter);
    reader.SetWorkFolder(WorkFolder());
    reader.SetSourceEncoding(settings.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
    reader.SetCopyWordMode(settings.copyWord ? 1 : 0);
    try {
        // The result is ignored, so the check is exercised on every input.
        reader.IsCountFile(input.Path());
        // Merging runs only after a successful read, on the programs that read produced.
        if (reader.ReadCountFile(input.Path()) == CQVRNXSysCount::kReadOk) {
            reader.MergeRepeatedPrograms();
        }
    } catch (const FileError&) {
    }
    // Placed outside the try block, so it also runs after a FileError.
    reader.RemoveAll();
    return 0;
}

int FuzzExclusionReader(const uint8_t* data, size_t size) {
    const Settings settings = TakeSettings(data, size);
    const InputFile input(data, size);
    DiscardingReporter reporter;
    ExclusionMap map;
    // Neither result is examined; only a crash, a hang or a sanitizer report counts against these
    // readers.
    LoadExceptionMap(input.Path(), settings.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis,
                     WorkFolder(), map, ExclusionReasonStyle::Hash, reporter);
    std::u16string programId;
    ReadExceptionProgramId(input.Path(),
                           settings.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis,
                           WorkFolder(), programId, reporter);
    return 0;
}

int FuzzSourceAnalysis(const uint8_t* data, size_t size) {
    const Settings settings = TakeSettings(data, size);
    const InputFile input(data, size);
    DiscardingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    analysis.SetWorkFolder(WorkFolder());
    analysis.SetSourceEncoding(settings.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
    // A failed analysis ends the run here, since there are no programs to line up.
    if (analysis.AnalyzeSource(input.Path()) != 0) {
        return 0;
    }
    // Line the source up with a test case made from its own programs, every other line
    // counted, so that the attachment walks real data.
    CQVRNXTestCaseInf testCase;
    for (const auto& program : analysis.GetPrograms()) {
        // The procedure line and the line numbers below come from the same numbering as the
        // accumulation mode passed to AttachRunCounts.
        const int32_t procedureLine = settings.numberMode ? program->GetProcedureDivisionSequence()
                                                          : program->GetProcedureDivisionLine();
        auto unit =
            std::make_unique<CQVRNXInSideProgramInf>(program->GetProgramName(), procedureLine);
        int32_t count = 0;
        for (const auto& line : program->GetLines()) {
            const int32_t number =
                settings.numberMode ? line->GetSequenceNumber() : line->GetLineNumber();
            if (++count % 2 == 0) {
                unit->AddLine(CQVRNXLineInf(number, count, 0));
            }
        }
        testCase.AddProgramUnit(std::move(unit));
    }
    // numberMode picks AccumulationMode::Number; otherwise AccumulationMode::NoNumber is used.
    analysis.AttachRunCounts(
        testCase, settings.numberMode ? AccumulationMode::Number : AccumulationMode::NoNumber);
    return 0;
}

}  // namespace qvrnx::fuzz
