// FormSource.h - the analysed COBOL source of a CSV form and the test-case record whose run
// counts it shows.
#pragma once

#include <memory>

#include "core/analysis/AnalyzeCobol.h"
#include "core/csv/CsvFormContext.h"
#include "core/merge/MergeAllTestCase.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {

// Reads the request's source into `analysis` (progress 20309): true, or false after the
// analyser reported why.
bool AnalyzeFormSource(const CsvFormContext& context, CQVRNXAnalyzeCobol& analysis);

// Copies the run counts of `testCase` onto the analysed lines in the COUNTLOG's mode: true,
// or false after the analyser reported why.
bool AttachFormRunCounts(const CsvFormContext& context, const CQVRNXTestCaseInf& testCase,
                         CQVRNXAnalyzeCobol& analysis);

// Sets every analysed line back to "no run count" (-1).
void ResetRunCounts(CQVRNXAnalyzeCobol& analysis);

// The record a cumulative form shows (every test case of `countLog` added together) or an
// individual form (a copy of the chosen test case); null after the failure was reported.
template <class ProgramT>
std::unique_ptr<typename ProgramT::TestCase> BuildFormRecord(const CsvFormContext& context,
                                                             const ProgramT& countLog) {
    CQVRNXMergeAllTestCase merger(context.GetReporter());
    if (context.Request().formType == CsvFormType::Cumulative) {
        return merger.MergeAllTestCases(countLog);
    }
    const auto* chosen = countLog.FindTestCase(context.Request().testCaseName);
    if (chosen == nullptr) {
        context.GetReporter().Report(msg::kTestCaseNotFound);
        return nullptr;
    }
    auto record = std::make_unique<typename ProgramT::TestCase>();
    if (merger.CopyTestCase(*record, *chosen) == 0) {
        return nullptr;
    }
    return record;
}

}  // namespace qvrnx
