// BuildProgramCoverage.cpp - builds the coverage model of one COUNTLOG program: chosen test
// case, analysed source, run counts lined up, exclusions and figures.
#include "core/coverage/BuildProgramCoverage.h"

#include "core/merge/MergeAllTestCase.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

void ShowStep(Progress* progress, int messageId) {
    if (progress != nullptr && messageId != 0) {
        progress->SetProgressText(messageId);
    }
}

// A test case chosen for a model: owned when merged or copied, else one the COUNTLOG holds.
template <class TestCase>
struct ChosenTestCase {
    std::unique_ptr<TestCase> owned;
    const TestCase* testCase = nullptr;
};

// Every test case added together, or a copy of the named one: true, or false after reporting
// why not.
template <class Program>
bool MergeOrCopy(const Program& countLog, const TestCaseChoice& choice, Reporter& reporter,
                 ChosenTestCase<typename Program::TestCase>& chosen) {
    using TestCase = typename Program::TestCase;
    CQVRNXMergeAllTestCase merger(reporter);
    if (choice.GetKind() == TestCaseChoice::Kind::All) {
        chosen.owned = merger.MergeAllTestCases(countLog);
    } else {
        const TestCase* named = countLog.FindTestCase(choice.Name());
        if (named == nullptr) {
            reporter.Report(msg::kTestCaseNotFound);
            return false;
        }
        auto copy = std::make_unique<TestCase>();
        if (merger.CopyTestCase(*copy, *named) != 0) {
            chosen.owned = std::move(copy);
        }
    }
    chosen.testCase = chosen.owned.get();
    return chosen.testCase != nullptr;
}

// The COUNTLOG's test case of the choice: true, or false after reporting why not.
bool ChooseTestCase(const CQVRNXProgramInf& countLog, const TestCaseChoice& choice,
                    Reporter& reporter, ChosenTestCase<CQVRNXTestCaseInf>& chosen) {
    if (choice.GetKind() == TestCaseChoice::Kind::Stored) {
        chosen.testCase = choice.StoredTestCase();
        return true;
    }
    return MergeOrCopy(countLog, choice, reporter, chosen);
}

// The companion's test case of the choice; for a stored test case the companion's test case of
// the same name, or none. True, or false after reporting why not.
bool ChooseCopyTestCase(const CQVRNXProgramInfCopyWord& companion, const TestCaseChoice& choice,
                        Reporter& reporter, ChosenTestCase<CQVRNXTestCaseInfCopyWord>& chosen) {
    if (choice.GetKind() == TestCaseChoice::Kind::Stored) {
        chosen.testCase = companion.FindTestCase(choice.Name());
        return true;
    }
    return MergeOrCopy(companion, choice, reporter, chosen);
}

// Whether the model takes the source texts over from an analysis that is discarded after the
// build, or copies them from one that serves further builds.
enum class SourceTexts { Copy, Take };

CoverageLine LineOf(CQVRNXCobolLineInf& analysed, const std::u16string& programName,
                    AccumulationMode mode, const ExclusionMap* exclusions, SourceTexts texts) {
    CoverageLine line;
    line.lineNumber = analysed.GetLineNumber();
    line.sequenceNumber = analysed.GetSequenceNumber();
    line.number = mode == AccumulationMode::Number ? line.sequenceNumber : line.lineNumber;
    line.sourceText =
        texts == SourceTexts::Take ? analysed.ReleaseSourceText() : analysed.GetSourceText();
    line.runCount = analysed.GetRunCount();
    if (const std::u16string* reason = FindExclusionReason(exclusions, line.number, programName)) {
        line.exclusionReason = *reason;
    }
    return line;
}

std::vector<CoverageProgram> ProgramsOf(CQVRNXAnalyzeCobol& analysis, AccumulationMode mode,
                                        const ExclusionMap* exclusions, SourceTexts texts) {
    std::vector<CoverageProgram> programs;
    programs.reserve(analysis.GetPrograms().size());
    for (const auto& analysed : analysis.GetPrograms()) {
        CoverageProgram& program = programs.emplace_back();
        program.name = analysed->GetProgramName();
        program.lines.reserve(analysed->GetLines().size());
        for (const auto& line : analysed->GetLines()) {
            program.lines.push_back(LineOf(*line, program.name, mode, exclusions, texts));
        }
    }
    return programs;
}

std::vector<CopyLine> CopyLinesOf(const CQVRNXTestCaseInfCopyWord* testCase) {
    std::vector<CopyLine> lines;
    if (testCase == nullptr) {
        return lines;
    }
    for (const auto& unit : testCase->GetProgramUnits()) {
        for (const auto& line : unit->GetLines()) {
            lines.push_back({line.GetLineKey(), line.GetStatementText(), line.GetRunCount()});
        }
    }
    return lines;
}

// The figures, lines and COPY lines, once the run counts are on the analysed lines.
void FillFromAnalysis(CQVRNXAnalyzeCobol& analysis, const ExclusionMap* exclusions,
                      SourceTexts texts, ProgramCoverage::Parts& parts) {
    parts.figures = CountSourceFigures(analysis, parts.mode, exclusions);
    parts.programs = ProgramsOf(analysis, parts.mode, exclusions, texts);
    parts.copyLines = CopyLinesOf(parts.copyTestCase);
    parts.figures.inserted = parts.testCase->GetInsertedLines();
    parts.figures.deleted = parts.testCase->GetDeletedLines();
    if (parts.copyTestCase != nullptr) {
        parts.copyFigures = CountCopyFigures(*parts.copyTestCase);
    }
}

}  // namespace

std::unique_ptr<ProgramCoverage> BuildProgramCoverage(const CoverageRequest& request,
                                                      Reporter& reporter, Progress* progress) {
    ProgramCoverage::Parts parts;
    parts.countLog = request.countLog;
    parts.companion = request.companion;
    parts.mode = SourceLineUpModeOf(request.countLog->GetAccumulationMode());
    parts.sourcePath = request.source.path;
    parts.exclusionInUse = request.exclusions != nullptr;

    if (request.testCases.GetKind() == TestCaseChoice::Kind::All) {
        ShowStep(progress, request.progressTexts.merging);
    }
    ChosenTestCase<CQVRNXTestCaseInf> chosen;
    if (!ChooseTestCase(*request.countLog, request.testCases, reporter, chosen)) {
        return nullptr;
    }
    parts.ownedTestCase = std::move(chosen.owned);
    parts.testCase = chosen.testCase;

    std::unique_ptr<CQVRNXAnalyzeCobol> ownAnalysis;
    CQVRNXAnalyzeCobol* analysis = request.analysedSource;
    if (analysis == nullptr) {
        ownAnalysis = AnalyzeSourceFile(request.source, reporter, progress,
                                        request.progressTexts.readingSource);
        if (!ownAnalysis) {
            return nullptr;
        }
        analysis = ownAnalysis.get();
    }
    ShowStep(progress, request.progressTexts.attachingCounts);
    if (analysis->AttachRunCounts(*parts.testCase, parts.mode) != CQVRNXAnalyzeCobol::kAttached) {
        return nullptr;
    }

    if (request.companion != nullptr) {
        ChosenTestCase<CQVRNXTestCaseInfCopyWord> copy;
        if (!ChooseCopyTestCase(*request.companion, request.testCases, reporter, copy)) {
            return nullptr;
        }
        parts.ownedCopyTestCase = std::move(copy.owned);
        parts.copyTestCase = copy.testCase;
    }
    FillFromAnalysis(*analysis, request.exclusions,
                     ownAnalysis ? SourceTexts::Take : SourceTexts::Copy, parts);
    return std::make_unique<ProgramCoverage>(std::move(parts));
}

std::unique_ptr<CQVRNXAnalyzeCobol> AnalyzeSourceFile(const SourceFile& source, Reporter& reporter,
                                                      Progress* progress, int progressText) {
    ShowStep(progress, progressText);
    auto analysis = std::make_unique<CQVRNXAnalyzeCobol>(reporter);
    analysis->SetWorkFolder(source.workFolder);
    analysis->SetSourceEncoding(source.encoding);
    analysis->SetWorkingCopyFailureReport(source.workingCopyFailure);
    if (analysis->AnalyzeSource(source.path) != 0) {
        return nullptr;
    }
    return analysis;
}

}  // namespace qvrnx
