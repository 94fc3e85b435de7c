// AccumulateMessageIds.h - names for the texts of the accumulation command QVRNXC64.
//
// Their texts are in its own library QVK7TRC2 (resources/accumulate_messages.txt).
#pragma once

namespace qvrnx::msg {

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
// A further matching COUNT file that the run does not process (%1: its path).
inline constexpr int kCountFileNotProcessed = 12029;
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

}  // namespace qvrnx::msg
