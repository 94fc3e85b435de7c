// ExecutionTally.h - counts how often each statement of the statement list ran, from the lines
// of one runtime trace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cobtrace/CompiledSource.h"
#include "cobtrace/TraceLine.h"

namespace qvrnx::cobtrace {

// Run counts: [source][unit][statement], in the order of the statement list.
using RunCounts = std::vector<std::vector<std::vector<uint64_t>>>;

// One tally per trace: its counts start at 0.
class ExecutionTally {
  public:
    // `sources` must outlive the tally. Throws CobtraceError when two sources define a program
    // of the same name (the trace could not tell them apart).
    explicit ExecutionTally(const std::vector<CompiledSource>& sources);

    // Takes one line of a trace. Throws CobtraceError, naming `traceName` and `lineNumber`, for
    // a line that is no trace line, a program that no source defines, and a statement that the
    // program's statement list lacks.
    void Take(std::string_view line, const std::string& traceName, size_t lineNumber);

    // Reads a whole trace file through Take. Throws CobtraceError also for a trace that is
    // empty or cut short.
    void TakeFile(const std::string& path);

    const RunCounts& Counts() const { return counts_; }

  private:
    struct UnitIndex {
        const ProgramUnit* unit = nullptr;
        size_t source = 0;
        std::vector<uint64_t>* counts = nullptr;
        // (file key, line) -> indices into unit->items, ascending.
        std::unordered_map<uint64_t, std::vector<int>> itemsAt;
        // Index of the last matched item, -1 before the first.
        int cursor = -1;
    };
    int FileKey(std::string_view fileName);
    UnitIndex& UnitNamed(std::string_view program, const std::string& traceName, size_t lineNumber);
    void TakeLocated(const TraceLine& line, const std::string& traceName, size_t lineNumber);

    const std::vector<CompiledSource>& sources_;
    // File names as the trace names them are matched by their last path component.
    std::unordered_map<std::string, int> fileKeys_;
    std::vector<UnitIndex> units_;
    std::unordered_map<std::string, size_t> unitsByProgram_;
    RunCounts counts_;

    // The trace's current source file (a file key, -1 when not among the statement list's).
    int currentFile_ = -1;
    std::string currentFileName_;
    bool sourceSeen_ = false;
    // The unit of the last located line, to spare the lookup by name.
    std::string lastProgram_;
    UnitIndex* lastUnit_ = nullptr;
};

}  // namespace qvrnx::cobtrace
