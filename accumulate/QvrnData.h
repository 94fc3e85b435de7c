// QvrnData.h - CQvrnData, the option record of the accumulation command.
#pragma once

#include <cstdint>
#include <string>

namespace qvrnx {

// Accumulation modes of the /MODE option.
inline constexpr int32_t kModeNoNumber = 0;
inline constexpr int32_t kModeNumber = 1;

struct CQvrnData {
    // Folder that receives the COUNTLOG files (/OUT); absolute and canonical once checked.
    std::u16string countLogFolder;
    // /NEW was given; every run creates new COUNTLOG files in any case.
    int32_t newFlag = 0;
    // kModeNumber or kModeNoNumber (/MODE).
    int32_t accumulationMode = kModeNoNumber;
    // The programs' stored type; the command always files COBOL sources (0).
    int32_t formatWord = 0;
    // /TCASE; emptied before the COUNT file is processed.
    std::u16string testCaseName;
    // The COUNT information file being processed.
    std::u16string countFile;
    // 1 when the COUNT file is UTF-8, 0 for Shift-JIS (/CODE).
    int32_t sourceIsUtf8 = 0;
    // Folder for the UTF-16 working copies (/TEMP); the temporary folder unless given.
    std::u16string workFolder;
};

}  // namespace qvrnx
