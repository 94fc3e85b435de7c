// GeneratedCode.h - the statement list that cobc announces in the C it generates with
// -ftraceall: per program, every traced statement, entry, section and paragraph with the
// source file and line that the generated comments name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvrnx::cobtrace {

enum class CodeItemKind { Statement, Entry, Section, Paragraph };

struct CodeItem {
    CodeItemKind kind = CodeItemKind::Statement;
    // As the runtime trace names it: the statement's verb ("ADD", "STOP RUN") or the name of
    // the entry, section or paragraph.
    std::string name;
    // The source file as cobc names it, and the physical line in it.
    std::string file;
    int line = 0;
};

struct GeneratedProgram {
    // The PROGRAM-ID as the runtime names the program.
    std::string name;
    // In the order of the generated code.
    std::vector<CodeItem> items;
};

// Reads the generated C (`code`, the file given to -o) and its header of string constants
// (`header`, the ".c.h" beside it). Only items whose trace call follows their location
// comment are taken: exactly those that can appear in a trace. Programs come in the order of
// the generated code.
std::vector<GeneratedProgram> ScanGeneratedCode(std::string_view code, std::string_view header);

}  // namespace qvrnx::cobtrace
