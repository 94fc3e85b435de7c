// CoverageJob.cpp - compile, tally, lay out and write.
#include "cobtrace/CoverageJob.h"

#include "cobtrace/CobtraceError.h"
#include "cobtrace/CountListing.h"
#include "cobtrace/CountPageLayout.h"
#include "cobtrace/Messages.h"
#include "cobtrace/SourceFile.h"
#include "core/base/Unicode.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ReplacingFileWriter.h"

namespace qvrnx::cobtrace {

CoverageJob::CoverageJob(const CobtraceOptions& options) : options_(options) {
    // NUMBER mode reads sequence numbers from columns 1 to 6, so it is refused unless the source
    // format is fixed, before any folder is made.
    if (options.numberMode && !options.FixedFormat()) {
        throw CobtraceError(messages::NumberModeNeedsFixedFormat());
    }
    const std::u16string parent = platform::TemporaryFolder();
    // The folder must exist before the loop below, since each compile is given its path; a nonzero
    // result is an error code, reported with the parent folder.
    if (int error = workFolder_.Create(parent, u"qvrnx-cobtrace-"); error != 0) {
        throw CobtraceError(messages::CannotMakeWorkFolder(Utf16ToUtf8(parent), error));
    }
    for (size_t index = 0; index < options.sources.size(); ++index) {
        sources_.push_back(
            CompileStatementList(options.sources[index], options.compiler, WorkFolder(), index));
    }
    // Checks, before any trace is read, that no program name is defined twice.
    ExecutionTally check(sources_);
}

std::string CoverageJob::WorkFolder() const {
    return Utf16ToUtf8(workFolder_.Path());
}

// A fresh tally per trace keeps the counts of different runs apart; runs_ grows only after the
// whole file is read, so a trace that throws adds no run.
void CoverageJob::AddTrace(const std::string& tracePath, const platform::LocalTime& runTime) {
    ExecutionTally tally(sources_);
    tally.TakeFile(tracePath);
    runs_.push_back(Run{tally.Counts(), runTime});
}

void CoverageJob::WriteCountFile() const {
    ListingOptions listing;
    listing.numberMode = options_.numberMode;
    listing.fixedFormat = options_.FixedFormat();
    listing.sourceEncoding = options_.sourceEncoding;
    listing.outputEncoding = options_.encoding;
    SourceFileCache files;
    std::vector<ListingSection> sections;
    // Sections go run by run, each run listing every source in order: 2 traces of 3 sources make 6
    // sections. run.counts[index] matches sources_[index] because the tally was built from
    // sources_.
    for (const Run& run : runs_) {
        for (size_t index = 0; index < sources_.size(); ++index) {
            sections.push_back(
                BuildListingSection(sources_[index], run.counts[index], files, listing, run.time));
        }
    }
    WriteCountFileText(options_.out, LayOutCountFile(sections), options_.encoding);
}

// Each step runs only if the one before it succeeded; the first error code is the one reported,
// and the partly written temporary is abandoned before the throw.
void WriteCountFileText(const std::string& path, std::u16string_view text, TextEncoding encoding) {
    const std::string bytes = EncodeText(text, encoding);
    platform::ReplacingFileWriter writer;
    int error = writer.Begin(Utf8ToUtf16(path));
    if (error == 0) {
        error = writer.Write(bytes.data(), bytes.size());
    }
    if (error == 0) {
        error = writer.Commit();
    }
    if (error != 0) {
        writer.Abandon();
        throw CobtraceError(messages::CannotWrite(path, error));
    }
}

}  // namespace qvrnx::cobtrace
