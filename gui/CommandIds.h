// CommandIds.h - the command ids of the main window: each menu item, tool bar button, command
// bar button and accelerator sends one; the prompt of a command is the catalogue text of its id.
#pragma once

namespace qvrnx::command {

inline constexpr int kNewCountLog = 32790;
inline constexpr int kOpenCountLog = 57601;
inline constexpr int kOpenCsv = 32778;
inline constexpr int kOpenExclusion = 32777;
inline constexpr int kSourceLocation = 32792;
inline constexpr int kCsvDestination = 32793;
inline constexpr int kExclusionLocation = 32794;
inline constexpr int kRecentFile1 = 57616;
inline constexpr int kRecentFileCount = 5;
inline constexpr int kExit = 57665;
inline constexpr int kAccumulate = 32773;
inline constexpr int kViewer = 32791;
inline constexpr int kFormOutput = 130;
inline constexpr int kExclusionNumber = 131;
inline constexpr int kToolBar = 59392;
inline constexpr int kCommandBar = 114;
inline constexpr int kStatusBar = 59393;
inline constexpr int kSettings = 136;
inline constexpr int kHelp = 32781;
inline constexpr int kHelpF1 = 57670;
inline constexpr int kAbout = 57664;
inline constexpr int kTreeViewer = 32789;
inline constexpr int kChange = 139;
// Standard commands of the accelerator table.
inline constexpr int kEditCopy = 57634;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;

}  // namespace qvrnx::command
