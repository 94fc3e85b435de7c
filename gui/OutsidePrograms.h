// OutsidePrograms.h - starting the CSV viewer and the exclusion-file editor on a file.
#pragma once

#include <QString>

class QWidget;

namespace qvrnx {

enum class OutsideProgram { CsvViewer, ExclusionEditor };

struct OutsideProgramRequest {
    OutsideProgram kind = OutsideProgram::CsvViewer;
    bool countLogLoaded = false;
    // The file to open: the CSV file name or the exclusion file name of the program record.
    QString file;
    // The program of the settings; empty uses the default (catalogue text 58112, "xdg-open",
    // looked up on the search path).
    QString configuredProgram;
};

// Starts the program with the file as its one argument, detached. Refusals are shown as
// message boxes of `owner` with the product title: no COUNTLOG 10031 (warning), no file
// 10037/10039, no program and no default 10038/10040, a start that fails 10041. True when the
// program was started.
bool StartOutsideProgram(QWidget* owner, const OutsideProgramRequest& request);

}  // namespace qvrnx
