// TraceLine.h - one line of a GnuCOBOL runtime trace (COB_SET_TRACE=Y, default
// COB_TRACE_FORMAT "%P %S Line: %L"), taken apart.
#pragma once

#include <string_view>

namespace qvrnx::cobtrace {

enum class TraceLineKind {
    SourceFile,  // Source: 'MAINP.cob'                 (the file of the lines that follow)
    Program,     // Program-Id:  MAINP                  (the program of the lines that follow)
    Statement,   // Program-Id:  MAINP    ADD   Line: 16
    Entry,       // ...  Entry: MAINP  Line: 7
    Exit,        // ...   Exit: MAINP  Line: 25
    Section,     // ...Section: MAIN-SEC  Line: 13
    Paragraph,   // ...Paragraph: LOOP-PARA  Line: 15
    Unrecognised,
};

struct TraceLine {
    TraceLineKind kind = TraceLineKind::Unrecognised;
    // The program of a Program line and of the located lines.
    std::string_view program;
    // The file of a SourceFile line; the verb of a statement; the name of an entry, exit,
    // section or paragraph (the runtime cuts long names).
    std::string_view text;
    int line = 0;
};

// The views point into `line`, which is given without its line end.
TraceLine ParseTraceLine(std::string_view line);

}  // namespace qvrnx::cobtrace
