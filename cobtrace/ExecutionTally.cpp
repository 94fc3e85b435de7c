// ExecutionTally.cpp - each located trace line is matched to the items of its program that lie
// on the same file and line and carry the same verb (or are the same kind of entry, section or
// paragraph). When several do, a COPY member copied more than once or one verb used twice on a
// line, the first one after the program's last matched item is taken, else the first one: the
// trace follows the code in order except where control jumps, and it names every paragraph,
// section and entry control jumps to.
#include "cobtrace/ExecutionTally.h"

#include "cobtrace/CobtraceError.h"
#include "cobtrace/Messages.h"
#include "cobtrace/TraceFileReader.h"

namespace qvrnx::cobtrace {
namespace {

uint64_t Key(int file, int line) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(file)) << 32) | static_cast<uint32_t>(line);
}

std::string_view LastComponent(std::string_view path) {
    size_t separator = path.find_last_of('/');
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool Matches(const UnitItem& item, const TraceLine& line) {
    switch (line.kind) {
        case TraceLineKind::Statement:
            return item.kind == CodeItemKind::Statement && item.name == line.text;
        case TraceLineKind::Entry:
            return item.kind == CodeItemKind::Entry;
        case TraceLineKind::Section:
            return item.kind == CodeItemKind::Section;
        case TraceLineKind::Paragraph:
            return item.kind == CodeItemKind::Paragraph;
        default:
            return false;
    }
}

}  // namespace

ExecutionTally::ExecutionTally(const std::vector<CompiledSource>& sources) : sources_(sources) {
    counts_.resize(sources.size());
    size_t unitTotal = 0;
    for (const CompiledSource& source : sources) {
        unitTotal += source.units.size();
    }
    units_.reserve(unitTotal);
    for (size_t sourceIndex = 0; sourceIndex < sources.size(); ++sourceIndex) {
        const CompiledSource& source = sources[sourceIndex];
        counts_[sourceIndex].resize(source.units.size());
        std::vector<int> keys;
        for (const std::string& file : source.files) {
            keys.push_back(FileKey(LastComponent(file)));
        }
        for (size_t unitIndex = 0; unitIndex < source.units.size(); ++unitIndex) {
            const ProgramUnit& unit = source.units[unitIndex];
            auto [named, added] = unitsByProgram_.emplace(unit.name, units_.size());
            if (!added) {
                const std::string& first = sources[units_[named->second].source].path;
                throw CobtraceError(messages::ProgramDefinedTwice(unit.name, first, source.path));
            }
            std::vector<uint64_t>& counts = counts_[sourceIndex][unitIndex];
            counts.assign(static_cast<size_t>(unit.statementCount), 0);
            UnitIndex index;
            index.unit = &unit;
            index.source = sourceIndex;
            index.counts = &counts;
            for (size_t item = 0; item < unit.items.size(); ++item) {
                const UnitItem& entry = unit.items[item];
                index.itemsAt[Key(keys[static_cast<size_t>(entry.file)], entry.line)].push_back(
                    static_cast<int>(item));
            }
            units_.push_back(std::move(index));
        }
    }
}

int ExecutionTally::FileKey(std::string_view fileName) {
    auto [entry, added] =
        fileKeys_.emplace(std::string(fileName), static_cast<int>(fileKeys_.size()));
    return entry->second;
}

ExecutionTally::UnitIndex& ExecutionTally::UnitNamed(std::string_view program,
                                                     const std::string& traceName,
                                                     size_t lineNumber) {
    if (lastUnit_ != nullptr && program == lastProgram_) {
        return *lastUnit_;
    }
    auto found = unitsByProgram_.find(std::string(program));
    if (found == unitsByProgram_.end()) {
        throw CobtraceError(messages::TraceNamesUnknownProgram(traceName, lineNumber, program));
    }
    lastProgram_ = program;
    lastUnit_ = &units_[found->second];
    return *lastUnit_;
}

void ExecutionTally::Take(std::string_view text, const std::string& traceName, size_t lineNumber) {
    TraceLine line = ParseTraceLine(text);
    switch (line.kind) {
        case TraceLineKind::SourceFile: {
            auto found = fileKeys_.find(std::string(LastComponent(line.text)));
            currentFile_ = found == fileKeys_.end() ? -1 : found->second;
            currentFileName_ = line.text;
            sourceSeen_ = true;
            return;
        }
        case TraceLineKind::Program:
            UnitNamed(line.program, traceName, lineNumber);
            return;
        case TraceLineKind::Exit:
            UnitNamed(line.program, traceName, lineNumber);
            return;
        case TraceLineKind::Unrecognised:
            throw CobtraceError(messages::NotATraceLine(traceName, lineNumber, text));
        default:
            TakeLocated(line, traceName, lineNumber);
    }
}

void ExecutionTally::TakeLocated(const TraceLine& line, const std::string& traceName,
                                 size_t lineNumber) {
    UnitIndex& index = UnitNamed(line.program, traceName, lineNumber);
    if (!sourceSeen_) {
        throw CobtraceError(messages::TraceWithoutSource(traceName, lineNumber));
    }
    const std::vector<int>* candidates = nullptr;
    if (currentFile_ >= 0) {
        auto found = index.itemsAt.find(Key(currentFile_, line.line));
        if (found != index.itemsAt.end()) {
            candidates = &found->second;
        }
    }
    int chosen = -1;
    if (candidates != nullptr) {
        for (int item : *candidates) {
            if (!Matches(index.unit->items[static_cast<size_t>(item)], line)) {
                continue;
            }
            if (chosen < 0) {
                chosen = item;
            }
            if (item > index.cursor) {
                chosen = item;
                break;
            }
        }
    }
    if (chosen < 0) {
        // A statement must be in the list; entries, sections and paragraphs the list lacks are
        // labels cobc adds of its own (the target of NEXT SENTENCE) and only leave the cursor.
        if (line.kind == TraceLineKind::Statement) {
            throw CobtraceError(messages::TraceNamesUnknownStatement(
                traceName, lineNumber, line.program, line.text, currentFileName_, line.line));
        }
        return;
    }
    index.cursor = chosen;
    const UnitItem& item = index.unit->items[static_cast<size_t>(chosen)];
    if (item.statement >= 0) {
        ++(*index.counts)[static_cast<size_t>(item.statement)];
    }
}

void ExecutionTally::TakeFile(const std::string& path) {
    TraceFileReader reader(path);
    std::string_view line;
    while (reader.Next(line)) {
        Take(line, path, reader.LineNumber());
    }
    if (reader.LineNumber() == 0) {
        throw CobtraceError(messages::TraceEmpty(path));
    }
}

}  // namespace qvrnx::cobtrace
