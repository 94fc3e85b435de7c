// QvrnData.h - CQvrnData, the option record of the accumulation command.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/RecordModes.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

struct CQvrnData {
    // Folder that receives the COUNTLOG files (/OUT); absolute and canonical once checked.
    std::u16string countLogFolder;
    // /NEW was given; every run creates new COUNTLOG files in any case.
    int32_t newFlag = 0;
    // /MODE NUMBER or NONUMBER.
    AccumulationMode accumulationMode = AccumulationMode::NoNumber;
    // The programs' stored type; the command always files COBOL sources (0).
    int32_t formatWord = 0;
    // /TCASE; emptied before the COUNT file is processed.
    std::u16string testCaseName;
    // The COUNT information file being processed.
    std::u16string countFile;
    // /CODE SJIS or UTF8: the encoding of the COUNT file.
    TextEncoding countFileEncoding = TextEncoding::ShiftJis;
    // Folder for the UTF-16 working copies (/TEMP); the temporary folder unless given.
    std::u16string workFolder;
};

}  // namespace qvrnx
