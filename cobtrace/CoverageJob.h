// CoverageJob.h - one COUNT information file in the making: the statement lists of the
// sources, the run counts of each trace, and the writing of the file.
#pragma once

#include <string>
#include <vector>

#include "cobtrace/CobtraceOptions.h"
#include "cobtrace/CompiledSource.h"
#include "cobtrace/ExecutionTally.h"
#include "core/platform/Clock.h"
#include "core/platform/PrivateFolder.h"

namespace qvrnx::cobtrace {

class CoverageJob {
  public:
    // Makes a private work folder and compiles the statement list of every source. Throws
    // CobtraceError.
    explicit CoverageJob(const CobtraceOptions& options);

    // The private work folder, removed with the job.
    std::string WorkFolder() const;

    // Counts one trace of a run at `runTime`. Throws CobtraceError.
    void AddTrace(const std::string& tracePath, const platform::LocalTime& runTime);

    // Writes the COUNT file: per trace, a section for every source. The file appears complete
    // or not at all. Throws CobtraceError.
    void WriteCountFile() const;

  private:
    struct Run {
        RunCounts counts;
        platform::LocalTime time;
    };

    const CobtraceOptions& options_;
    platform::PrivateFolder workFolder_;
    std::vector<CompiledSource> sources_;
    std::vector<Run> runs_;
};

// Writes `text` in `encoding` to `path` through a temporary sibling that replaces `path` only
// when complete. Throws CobtraceError.
void WriteCountFileText(const std::string& path, std::u16string_view text, TextEncoding encoding);

}  // namespace qvrnx::cobtrace
