// TableData.h - CVKTABData, the settings of one table command run and its file lists.
#pragma once

#include <string>
#include <vector>

#include "core/csv/CreateCsvFile.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

// Filled once from the options (table/TableOptions.h), then read by the batch.
struct CVKTABData {
    using PathList = std::vector<std::u16string>;

    // COUNTLOG files to process, source files found, exclusion files found, working folders to
    // remove at the end.
    PathList countLogFiles;
    PathList sourceFiles;
    PathList exclusionFiles;
    PathList workingFolders;

    std::u16string inputFile;      // "/IF": one COUNTLOG file
    std::u16string sourceFile;     // "/SF": its COBOL source
    std::u16string csvFile;        // "/OF": the CSV file to write
    std::u16string testCaseName;   // "/MK" value
    std::u16string sourceFolder;   // "/SD"
    std::u16string outputFolder;   // "/OD"
    std::u16string inputFolder;    // "/ID"
    std::u16string exclusionPath;  // "/EX" value: a file ("/IF") or a folder ("/ID")

    // The parts of the "/OF" path: folder (with its trailing separator) and name without
    // extension. The POSIX build has no drive; the drive part stays empty.
    std::u16string csvDrive;
    std::u16string csvFolder;
    std::u16string csvName;

    CsvFormType formType = CsvFormType::Cumulative;        // "/MR" (the default), "/MK" or "/TI"
    TextEncoding sourceEncoding = TextEncoding::ShiftJis;  // "/IS" (the default) or "/IU"
    TextEncoding csvEncoding = TextEncoding::ShiftJis;     // "/OS" (the default) or "/OU"
    bool shdGiven = false;        // "/SHD": accepted and kept; changes nothing
    bool exclusionInUse = false;  // "/EX"
    bool noLog = false;           // "/NOLOG"

    // Folder mode ("/ID") rather than one COUNTLOG ("/IF").
    bool IsFolderMode() const { return !inputFolder.empty(); }
};

}  // namespace qvrnx
