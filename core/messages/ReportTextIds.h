// ReportTextIds.h - names for the texts of CSV forms and exclusion files.
//
// Their texts are in catalogue/form_texts.txt and catalogue/exclusion_texts.txt, which the
// message libraries of the programs that write forms and exclusion files include.
#pragma once

namespace qvrnx::msg {

// CSV forms: product line, form names, labels, progress texts and the completion notice.
inline constexpr int kCsvProductName = 61216;
inline constexpr int kCsvCreationTimeLabel = 61217;
inline constexpr int kCsvCumulativeFormName = 61218;
inline constexpr int kCsvIndividualFormName = 61219;
inline constexpr int kCsvTestCaseListFormName = 61220;
inline constexpr int kCsvEventListFormName = 61221;
inline constexpr int kCsvNoneValue = 20261;
inline constexpr int kCsvProgramNameLabel = 20290;
inline constexpr int kCsvTestCaseNameLabel = 20291;
inline constexpr int kCsvFirstDateLabel = 20292;
inline constexpr int kCsvFirstTimeLabel = 20293;
inline constexpr int kCsvLastDateLabel = 20294;
inline constexpr int kCsvLastTimeLabel = 20295;
inline constexpr int kCsvSourceFileLabel = 20296;
inline constexpr int kCsvProjectFileLabel = 20297;
inline constexpr int kCsvCoverageLabel = 20298;
inline constexpr int kCsvTotalLabel = 20299;
inline constexpr int kCsvExecutedLabel = 20300;
inline constexpr int kCsvInsertedLabel = 20301;
inline constexpr int kCsvDeletedLabel = 20302;
inline constexpr int kCsvNotExecutedMarkLabel = 20303;
inline constexpr int kCsvLineNumbersLabel = 20304;
inline constexpr int kCsvExclusionReasonLabel = 20305;
inline constexpr int kCsvRunTimesLabel = 20306;
inline constexpr int kCsvSourceCodeLabel = 20307;
inline constexpr int kCsvProgressMerging = 20308;
inline constexpr int kCsvProgressReadingSource = 20309;
inline constexpr int kCsvProgressAttachingCounts = 20310;
inline constexpr int kCsvProgressWriting = 20311;
inline constexpr int kCsvCreated = 20313;
inline constexpr int kCsvTestCaseCountLabel = 20314;
inline constexpr int kCsvUnexecutedLabel = 20315;
inline constexpr int kCsvCopyCoverageLabel = 20358;
inline constexpr int kCsvCopyTotalLabel = 20359;
inline constexpr int kCsvCopyExecutedLabel = 20360;
inline constexpr int kCsvCopyInsertedLabel = 20361;
inline constexpr int kCsvCopyDeletedLabel = 20362;
inline constexpr int kCsvAllCoverageLabel = 20363;
inline constexpr int kCsvAllTotalLabel = 20364;
inline constexpr int kCsvAllExecutedLabel = 20365;
inline constexpr int kCsvAllInsertedLabel = 20366;
inline constexpr int kCsvAllDeletedLabel = 20367;
inline constexpr int kCsvCopyUnexecutedLabel = 20368;
inline constexpr int kCsvAllUnexecutedLabel = 20369;
inline constexpr int kCopyPhraseSuffix = 20370;
inline constexpr int kCsvAllInformationSuffix = 20371;

// Exclusion files: header texts, the source viewer's reason label and the writer's progress.
inline constexpr int kExclusionHeaderTitle = 59411;
inline constexpr int kExclusionHeaderNameEnglish = 20250;
inline constexpr int kExclusionHeaderName = 20251;
inline constexpr int kExclusionReasonLabel = 20356;
inline constexpr int kExclusionProgressMerging = 61213;
inline constexpr int kExclusionProgressReadingSource = 20309;
inline constexpr int kExclusionProgressCreating = 61214;

}  // namespace qvrnx::msg
