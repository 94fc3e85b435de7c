// TableMessageIds.h - names for the texts of the table command QVK7TT64.
//
// Their texts are in its own library QVK7TRC3 (resources/table_messages.txt).
#pragma once

namespace qvrnx::msg {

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
// A folder of the COUNTLOG, source or exclusion search that could not be read (%1: the folder,
// %2: the system's error text).
inline constexpr int kTableFolderUnreadable = 30032;
// The log file could not be written (%1: its path, %2: the system's error text).
inline constexpr int kTableLogWriteFailed = 30034;
inline constexpr int kTableStartFailed = 30033;
inline constexpr int kTableRunFailed = 30036;
inline constexpr int kTableSomeFailed = 30037;
inline constexpr int kTableAllWritten = 30038;
inline constexpr int kTableUsageFirst = 30041;
inline constexpr int kTableUsageSecond = 30043;
inline constexpr int kTableUsageLast = 30056;
inline constexpr int kTableLogClosingFailed = 30060;
inline constexpr int kTableLogClosingSucceeded = 30061;

// Form texts that this library numbers its own way (the CSV writer's label ids).
inline constexpr int kTableCsvCreationTimeLabel = 61215;
inline constexpr int kTableCsvNoneValue = 20262;

}  // namespace qvrnx::msg
