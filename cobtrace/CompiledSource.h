// CompiledSource.h - the statement list of one source file: its programs (one unit per
// PROCEDURE DIVISION) with every traced statement in source order, each placed in the source
// or in the expansion of a COPY statement.
#pragma once

#include <string>
#include <vector>

#include "cobtrace/ExpansionLayout.h"
#include "cobtrace/GeneratedCode.h"

namespace qvrnx::cobtrace {

struct UnitItem {
    CodeItemKind kind = CodeItemKind::Statement;
    // The verb of a statement, the name of an entry, section or paragraph.
    std::string name;
    // Index into CompiledSource::files, physical line in that file, and the COPY statement
    // whose expansion holds the line (0: the source itself).
    int file = 0;
    int line = 0;
    int expansion = 0;
    // Number of the statement among the unit's statements; -1 for entries, sections and
    // paragraphs, which are never listed but tell the trace where control went.
    int statement = -1;
};

struct ProgramUnit {
    std::string name;
    // Physical line of the PROCEDURE DIVISION header in the source.
    int procedureLine = 0;
    // In source order.
    std::vector<UnitItem> items;
    int statementCount = 0;
};

struct CompiledSource {
    // The path as given on the command line (cobc names the source so too).
    std::string path;
    // File names as cobc spells them; the source itself is the first.
    std::vector<std::string> files;
    // In source order; the first (outermost) program names the whole section.
    std::vector<ProgramUnit> units;
};

// Places every item of the generated programs in the preprocessed layout and orders them by
// source position. Throws CobtraceError for a program without an entry in the source.
CompiledSource BuildCompiledSource(const std::string& path,
                                   const std::vector<GeneratedProgram>& programs,
                                   const ExpansionLayout& layout);

}  // namespace qvrnx::cobtrace
