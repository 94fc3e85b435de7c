// FormHeader.h - the header rows that open every CSV form and its COPY section.
#pragma once

#include <string>

#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"
#include "core/model/ProgramInf.h"

namespace qvrnx {

// The accumulation dates and times a header shows: of one test case, or of a COUNTLOG as a
// whole.
struct AccumulationPeriod {
    std::u16string firstDate;
    std::u16string firstTime;
    std::u16string lastDate;
    std::u16string lastTime;

    template <class Record>
    static AccumulationPeriod Of(const Record& record) {
        return {record.GetFirstDate(), record.GetFirstTime(), record.GetLastDate(),
                record.GetLastTime()};
    }
};

// What the label and value rows of a header name.
struct HeaderSubject {
    std::u16string programName;
    bool withTestCaseName = false;
    std::u16string testCaseName;
    AccumulationPeriod period;
    // The COBOL source, or the VexaCOBOL project file when `isProjectFile`.
    std::u16string sourcePath;
    bool isProjectFile = false;
};

// The subject of a form about `countLog` as a whole: its name, its period and `sourcePath`.
HeaderSubject CountLogSubject(const CQVRNXProgramInf& countLog, std::u16string sourcePath);

// Row 1: product, form name, creation time label with the time stamp.
void WriteTitleRow(const CsvFormContext& context, int formNameId, CsvRowWriter& writer);

// Rows 2 and 3: the labels and the values of `subject`.
void WriteSubjectRows(const CsvFormContext& context, const HeaderSubject& subject,
                      CsvRowWriter& writer);

}  // namespace qvrnx
