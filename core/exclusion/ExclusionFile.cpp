// ExclusionFile.cpp - reading exclusion statement number direction files into exclusion maps.
#include "core/exclusion/ExclusionFile.h"
#include "core/base/AsciiCase.h"

#include "core/exclusion/ExclusionHeader.h"
#include "core/exclusion/ExclusionLines.h"
#include "core/exclusion/ExclusionWorkCopy.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageFormat.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

constexpr std::u16string_view kHashPrefix = u"# ";
// Used when the running program's catalogue has no label text.
constexpr std::u16string_view kExcludedLabelFallback = u"Excluded:%s";

std::u16string ExcludedLabel() {
    const MessageCatalogue& catalogue = Catalogue();
    return catalogue.Contains(msg::kExclusionReasonLabel)
               ? catalogue.Text(msg::kExclusionReasonLabel)
               : std::u16string(kExcludedLabelFallback);
}

// Builds the display texts of one map: the label is looked up once per file.
class ReasonText {
  public:
    explicit ReasonText(ExclusionReasonStyle style)
        : style_(style),
          label_(style == ExclusionReasonStyle::ExcludedLabel ? ExcludedLabel()
                                                              : std::u16string()) {}

    std::u16string operator()(std::u16string_view reason) const {
        if (style_ == ExclusionReasonStyle::Hash) {
            std::u16string text(kHashPrefix);
            text += reason;
            return text;
        }
        return FormatStringArgument(label_, reason);
    }

  private:
    ExclusionReasonStyle style_;
    std::u16string label_;
};

// Fills the map from the lines after the header.
class MapFiller {
  public:
    MapFiller(ExclusionMap& map, ExclusionReasonStyle style) : map_(map), reasonText_(style) {}

    void TakeLine(std::u16string_view line) {
        if (line.size() < kMinimumExclusionLineLength) {
            return;
        }
        if (std::optional<std::u16string> programId = MarkerProgramId(line)) {
            programId_ = std::move(*programId);
            return;
        }
        TakeStatementLine(line);
    }

  private:
    void TakeStatementLine(std::u16string_view line) {
        const std::u16string_view numberField = line.substr(0, kNumberFieldWidth);
        if (ReadNumberField(numberField) == 0 || !programId_) {
            return;
        }
        std::u16string key(numberField);
        key += *programId_;
        map_[key] = reasonText_(CutReason(line.substr(kNumberFieldWidth)));
    }

    ExclusionMap& map_;
    ReasonText reasonText_;
    std::optional<std::u16string> programId_;  // none before the first marker
};

// Reads the file's lines into `map`; the header has been checked.
int FillMap(ExclusionWorkCopy& file, ExclusionMap& map, ExclusionReasonStyle style) {
    MapFiller filler(map, style);
    std::u16string line;
    while (file.ReadLine(line)) {
        filler.TakeLine(line);
    }
    if (file.ReadFailed()) {
        map.clear();
        file.ReportReadError();
        return -1;
    }
    return 0;
}

// The first marker's PROGRAM-ID after the header; empty when the file ends first. False
// after a reported read error.
bool FindFirstProgramId(ExclusionWorkCopy& file, std::u16string& programId) {
    std::u16string line;
    while (file.ReadLine(line)) {
        if (line.size() < kMinimumExclusionLineLength) {
            continue;
        }
        if (std::optional<std::u16string> found = MarkerProgramId(line)) {
            programId = std::move(*found);
            return true;
        }
    }
    if (file.ReadFailed()) {
        file.ReportReadError();
        return false;
    }
    return true;
}

// What the first line of a file says.
enum class Header {
    Failed,     // the file could not be converted, opened or read (reported)
    NoLine,     // the file has no line
    Other,      // the first line is not an exclusion file header
    Exclusion,  // an exclusion file header; the file stands at its second line
};

Header OpenAndReadHeader(ExclusionWorkCopy& file, std::u16string_view path, TextEncoding encoding,
                         std::u16string_view workFolder) {
    if (!file.Open(path, encoding, workFolder)) {
        return Header::Failed;
    }
    std::u16string header;
    if (!file.ReadLine(header)) {
        if (file.ReadFailed()) {
            file.ReportReadError();
            return Header::Failed;
        }
        return Header::NoLine;
    }
    return IsExclusionHeader(header) ? Header::Exclusion : Header::Other;
}

}  // namespace

int LoadExceptionMap(std::u16string_view path, TextEncoding encoding,
                     std::u16string_view workFolder, ExclusionMap& map, ExclusionReasonStyle style,
                     Reporter& reporter) {
    map.clear();
    ExclusionWorkCopy file(reporter);
    switch (OpenAndReadHeader(file, path, encoding, workFolder)) {
        case Header::Failed:
            return -1;
        case Header::NoLine:
            return 0;  // a file without any line gives an empty map
        case Header::Other:
            reporter.Report(msg::kNotAnExclusionFile);
            return -1;
        case Header::Exclusion:
            break;
    }
    return FillMap(file, map, style);
}

int ReadExceptionProgramId(std::u16string_view path, TextEncoding encoding,
                           std::u16string_view workFolder, std::u16string& programId,
                           Reporter& reporter) {
    programId.clear();
    ExclusionWorkCopy file(reporter);
    switch (OpenAndReadHeader(file, path, encoding, workFolder)) {
        case Header::Failed:
        case Header::NoLine:
            return -1;
        case Header::Other:
            return 0;
        case Header::Exclusion:
            break;
    }
    return FindFirstProgramId(file, programId) ? 1 : -1;
}

int CheckExclusionFileProgram(std::u16string_view path, TextEncoding encoding,
                              std::u16string_view workFolder, std::u16string_view countLogProgramId,
                              Reporter& reporter) {
    std::u16string programId;
    if (ReadExceptionProgramId(path, encoding, workFolder, programId, reporter) != 1) {
        reporter.Report(msg::kNotAnExclusionFile);
        return msg::kNotAnExclusionFile;
    }
    if (!EqualsIgnoringCase(programId, countLogProgramId)) {
        reporter.Report(msg::kExclusionProgramIdMismatch, std::u16string(countLogProgramId),
                        programId);
        return msg::kExclusionProgramIdMismatch;
    }
    return 0;
}

}  // namespace qvrnx
