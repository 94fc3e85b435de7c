// MessageIds.h - names for the numbered messages that the code raises.
#pragma once

namespace qvrnx::msg {

// Requests for correct input.
inline constexpr int kCountFileNotUsable = 10001;

// COBOL source reading and analysis.
inline constexpr int kSourceReadFileError = 10003;
inline constexpr int kSourceReadMemory = 10004;
inline constexpr int kSourceNoIdentificationDivision = 10005;
inline constexpr int kSourceNoProcedureDivision = 10006;
inline constexpr int kSourceNoProgramId = 10007;
inline constexpr int kSourceOpenError = 10008;
inline constexpr int kSourceReadError = 10066;

// Merging test cases.
inline constexpr int kMergeMemory = 10009;
inline constexpr int kLineInfoNotFound = 10010;
inline constexpr int kNoInnerProgramInfo = 10011;
inline constexpr int kMergeTestCasesMemory = 10032;
inline constexpr int kTestCaseNotFound = 10033;

// COUNTLOG reading and writing.
inline constexpr int kCountLogReadFileError = 10012;
inline constexpr int kCountLogReadMemory = 10013;
inline constexpr int kCountLogReadArchiveError = 10014;
inline constexpr int kCountLogOpenForWriteError = 10015;
inline constexpr int kCountLogWriteFileError = 10016;
inline constexpr int kCountLogWriteMemory = 10017;
inline constexpr int kCountLogWriteArchiveError = 10018;
inline constexpr int kCountLogFormatNotSupported = 10500;

// CSV forms.
inline constexpr int kCsvWriteFileError = 10019;
inline constexpr int kCsvOpenError = 10020;
inline constexpr int kCsvCreateFailed = 10024;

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
inline constexpr int kCopyCountLogFileSuffix = 20357;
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

// Exclusion statement number direction files.
inline constexpr int kExclusionWriteFileError = 10021;
inline constexpr int kExclusionCreateMemory = 10022;
inline constexpr int kExclusionOpenError = 10023;
inline constexpr int kExclusionCreateFailed = 10025;
inline constexpr int kExclusionNoUnexecutedLines = 10026;
inline constexpr int kExclusionReadFileError = 10053;
inline constexpr int kNotAnExclusionFile = 10062;
inline constexpr int kExclusionProgramIdMismatch = 10064;

// Exclusion files: header texts, the source viewer's reason label and the writer's progress.
inline constexpr int kExclusionHeaderTitle = 59411;
inline constexpr int kExclusionHeaderNameEnglish = 20250;
inline constexpr int kExclusionHeaderName = 20251;
inline constexpr int kExclusionReasonLabel = 20356;
inline constexpr int kExclusionProgressMerging = 61213;
inline constexpr int kExclusionProgressReadingSource = 20309;
inline constexpr int kExclusionProgressCreating = 61214;

// Accumulation check against the previous information.
inline constexpr int kProgramCountMismatch = 10027;
inline constexpr int kProgramNameMismatch = 10028;
inline constexpr int kLineInfoMismatch = 10029;
inline constexpr int kProcedureLineMismatch = 10030;

// COUNTLOG against the COBOL source.
inline constexpr int kSourceProgramCountMismatch = 10034;
inline constexpr int kSourceProgramIdMismatch = 10035;
inline constexpr int kSourceProcedureLineMismatch = 10036;

// Starting outside programs; 10041 has one printf-style "%s" instead of "%1".
inline constexpr int kProgramStartFailed = 10041;

// COUNT information files.
inline constexpr int kCountFileError = 10043;
inline constexpr int kNotACountFile = 10044;
inline constexpr int kCountFileBadDate = 10045;
inline constexpr int kCountFileNoLineInfo = 10046;
inline constexpr int kCountFileNoProgramInfo = 10047;
inline constexpr int kCountFileBadTime = 10048;
inline constexpr int kCountFileOpenError = 10049;
inline constexpr int kCountFileReadFileError = 10050;
inline constexpr int kCountFileReadMemory = 10051;
inline constexpr int kCountFileParseError = 10052;

// Names longer than 255 bytes.
inline constexpr int kCountLogNameTooLong = 10100;
inline constexpr int kCountFileNameTooLong = 10101;
inline constexpr int kSourceNameTooLong = 10102;
inline constexpr int kExclusionNameTooLong = 10104;
inline constexpr int kCsvNameTooLong = 10105;
inline constexpr int kFolderNameTooLong = 10106;
inline constexpr int kFileNameTooLong = 10107;
inline constexpr int kTestCaseNameTooLong = 10108;

// Folder and file names that cannot be used.
inline constexpr int kFolderCannotBeUsed = 10400;
inline constexpr int kFileCannotBeUsed = 10401;
inline constexpr int kFolderNotFound = 10402;
inline constexpr int kFileNotFound = 10403;
inline constexpr int kDriveRootCannotBeUsed = 10404;

// Cause texts: base + cause number.
inline constexpr int kFileCauseBase = 11000;
inline constexpr int kArchiveCauseBase = 12000;

// Internal and work-folder errors.
inline constexpr int kInternalError = 13000;
inline constexpr int kWorkFolderError = 13001;
inline constexpr int kSelectCorrectFile = 13002;

// Accumulation command (QVRNXC64). Its library gives 10066 the meaning "unrecognised option";
// 12013 is a printf-style text with two "%d" (programs written, programs failed).
inline constexpr int kUnrecognisedOption = 10066;
inline constexpr int kCountLogFolderNotFound = 10067;
inline constexpr int kCountLogFolderNotAFolder = 10068;
inline constexpr int kWorkFolderNotFound = 10069;
inline constexpr int kWorkFolderNotAFolder = 10070;
inline constexpr int kNoCountLogFolderGiven = 10109;
inline constexpr int kNoCountFileGiven = 10110;
inline constexpr int kCountFileNameMatchesNothing = 10111;
inline constexpr int kAccumulationResult = 12013;
inline constexpr int kUsageHeading = 12014;
inline constexpr int kUsageHeadingSecond = 12015;
inline constexpr int kUsageOut = 12018;
inline constexpr int kUsageNew = 12028;
inline constexpr int kUsageMode = 12019;
inline constexpr int kUsageTestCase = 12020;
inline constexpr int kUsageCode = 12021;
inline constexpr int kUsageTemp = 12022;
inline constexpr int kUsageCountFiles = 12023;
inline constexpr int kUsageExample = 12016;
inline constexpr int kUsageExitCodes = 12024;
inline constexpr int kProcessingCountFile = 12025;
inline constexpr int kProcessingFailed = 12026;
inline constexpr int kProcessingSucceeded = 12027;
inline constexpr int kAccumulationBanner = 20261;

// Table command (QVK7TT64). Its library gives several ids below 10110 its own meaning; 30001
// is a printf-style text with two "%d" (COUNTLOG files taken up, CSV files written).
inline constexpr int kTableNoInput = 10000;
inline constexpr int kTableBadCountLogFile = 10001;
inline constexpr int kTableBadInputFolder = 10002;
inline constexpr int kTableInputFileConflict = 10005;
inline constexpr int kTableSourceEncodingTwice = 10021;
inline constexpr int kTableCsvEncodingTwice = 10022;
inline constexpr int kTableSecondFormOption = 10023;
inline constexpr int kTableInputFolderConflict = 10025;
inline constexpr int kTableNoSourceFile = 10026;
inline constexpr int kTableExclusionFileNotFound = 10041;
inline constexpr int kTableExclusionFolderNotFound = 10042;
inline constexpr int kTablePathSplitFailed = 10055;
inline constexpr int kTableUnknownOption = 10101;
inline constexpr int kTableNameTooLong = 10109;
inline constexpr int kTableSummary = 30001;
inline constexpr int kTableProgramIdAmbiguous = 30002;
inline constexpr int kTableSourceCopyFailed = 30003;
inline constexpr int kTableLogLine = 30004;
inline constexpr int kTableBadOutputFolder = 30005;
inline constexpr int kTableBadSourceFolder = 30006;
inline constexpr int kTableProcessingCountLog = 30007;
inline constexpr int kTableCumulativeWritten = 30008;
inline constexpr int kTableIndividualWritten = 30009;
inline constexpr int kTableTestCaseListWritten = 30010;
inline constexpr int kTableCsvFailed = 30011;
inline constexpr int kTableNoCountLogFound = 30012;
inline constexpr int kTableBadCsvFile = 30013;
inline constexpr int kTableBadSourceFile = 30014;
inline constexpr int kTableNoExclusionFile = 30020;
inline constexpr int kTableInputFolderIsOption = 30021;
inline constexpr int kTableProgramTableFull = 30022;
inline constexpr int kTableSourceMissing = 30023;
inline constexpr int kTableLogFolderFailed = 30025;
inline constexpr int kTableSourceOpenFailed = 30026;
inline constexpr int kTableSourceReadFailed = 30027;
inline constexpr int kTableSourceNoProgramId = 30028;
inline constexpr int kTableEndLine = 30029;
inline constexpr int kTableExclusionAmbiguous = 30031;
inline constexpr int kTableStartFailed = 30033;
inline constexpr int kTableRunFailed = 30036;
inline constexpr int kTableSomeFailed = 30037;
inline constexpr int kTableAllWritten = 30038;
inline constexpr int kTableUsageFirst = 30041;
inline constexpr int kTableUsageSecond = 30043;
inline constexpr int kTableUsageLast = 30056;
inline constexpr int kTableLogClosingFailed = 30060;
inline constexpr int kTableLogClosingSucceeded = 30061;

// Parts of COUNTLOG file names: ".clg", the path separator, "___COPY.clg".
inline constexpr int kCountLogExtension = 20258;
inline constexpr int kPathSeparator = 20259;
inline constexpr int kCopyCountLogSuffix = 20262;

}  // namespace qvrnx::msg
