// CompiledSource.cpp - orders cobc's statement list by source position.
//
// The generated code follows the source except where cobc moves code (DECLARATIVES come
// before the entry). Each item is looked up in the preprocessed layout from the position of
// the item before it, so that the lines of a COPY member that is copied more than once are
// given to the expansion that follows, in the source, the code just placed.
#include "cobtrace/CompiledSource.h"

#include <algorithm>
#include <optional>

#include "cobtrace/CobtraceError.h"
#include "cobtrace/Messages.h"

namespace qvrnx::cobtrace {
namespace {

struct PlacedItem {
    size_t position;
    size_t order;
    UnitItem item;
};

// The line of the entry named after the program (the PROCEDURE DIVISION header; ENTRY
// statements add further entries), else of the first entry.
std::optional<int> ProcedureLine(const GeneratedProgram& program,
                                 const std::vector<PlacedItem>& placed) {
    const PlacedItem* first = nullptr;
    for (const PlacedItem& entry : placed) {
        if (entry.item.kind != CodeItemKind::Entry || entry.item.expansion != 0) {
            continue;
        }
        if (entry.item.name == program.name) {
            return entry.item.line;
        }
        if (first == nullptr) {
            first = &entry;
        }
    }
    return first != nullptr ? std::optional<int>(first->item.line) : std::nullopt;
}

ProgramUnit BuildUnit(const std::string& path, const GeneratedProgram& program,
                      const ExpansionLayout& layout, size_t& cursor) {
    std::vector<PlacedItem> placed;
    for (const CodeItem& item : program.items) {
        std::optional<size_t> position = layout.Find(item.file, item.line, cursor);
        if (!position) {
            continue;
        }
        cursor = *position;
        const SourcePlace& place = layout.PlaceAt(*position);
        placed.push_back(PlacedItem{
            *position, placed.size(),
            UnitItem{item.kind, item.name, place.file, place.line, place.expansion, -1}});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedItem& a, const PlacedItem& b) {
        return a.position < b.position;
    });

    ProgramUnit unit;
    unit.name = program.name;
    std::optional<int> procedureLine = ProcedureLine(program, placed);
    if (!procedureLine) {
        throw CobtraceError(messages::NoProcedureDivision(path, program.name));
    }
    unit.procedureLine = *procedureLine;
    for (PlacedItem& entry : placed) {
        if (entry.item.kind == CodeItemKind::Statement) {
            entry.item.statement = unit.statementCount++;
        }
        unit.items.push_back(std::move(entry.item));
    }
    return unit;
}

}  // namespace

CompiledSource BuildCompiledSource(const std::string& path,
                                   const std::vector<GeneratedProgram>& programs,
                                   const ExpansionLayout& layout) {
    CompiledSource source;
    source.path = path;
    source.files = layout.Files();
    size_t cursor = 0;
    for (const GeneratedProgram& program : programs) {
        source.units.push_back(BuildUnit(path, program, layout, cursor));
    }
    if (source.units.empty()) {
        throw CobtraceError(messages::NoPrograms(path));
    }
    return source;
}

}  // namespace qvrnx::cobtrace
