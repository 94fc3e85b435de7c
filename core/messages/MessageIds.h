// MessageIds.h - names for the numbered messages that the core raises.
//
// Every id here has a text in the catalogue source that all three message libraries share
// (catalogue/shared_messages.txt).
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

// Exclusion statement number direction files.
inline constexpr int kExclusionWriteFileError = 10021;
inline constexpr int kExclusionCreateMemory = 10022;
inline constexpr int kExclusionOpenError = 10023;
inline constexpr int kExclusionCreateFailed = 10025;
inline constexpr int kExclusionNoUnexecutedLines = 10026;
inline constexpr int kExclusionReadFileError = 10053;
inline constexpr int kNotAnExclusionFile = 10062;
inline constexpr int kExclusionProgramIdMismatch = 10064;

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
// A program, unit or test case name that cannot become part of a file name (%1: the name).
inline constexpr int kNameNotUsableInFileName = 10112;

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

}  // namespace qvrnx::msg
