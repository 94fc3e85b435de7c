// QvrnxcmdAccu.h - CQvrnxcmdAccu, which accumulates one COUNT information file into COUNTLOG
// files for the command.
#pragma once

#include <cstdint>
#include <string_view>

#include "accumulate/QvrnData.h"
#include "core/base/Reporter.h"
#include "core/countfile/SysCount.h"

namespace qvrnx {

class CQvrnxcmdAccu {
  public:
    // `options` (checked folders, mode, encoding) and `reporter` must outlive the driver.
    CQvrnxcmdAccu(const CQvrnData& options, Reporter& reporter);
    virtual ~CQvrnxcmdAccu();
    CQvrnxcmdAccu(const CQvrnxcmdAccu&) = delete;
    CQvrnxcmdAccu& operator=(const CQvrnxcmdAccu&) = delete;

    // Reads the COUNT file at `path` and files every program found in it; prints progress,
    // the counts and the outcome. `copyWordMode` is the COPY-phrase mode of the run. Returns
    // the exit code: 0 when every program was written, else 1.
    int Process(std::u16string_view path, int32_t copyWordMode);

  private:
    void ConfigureReader(int32_t copyWordMode);
    // Checks and reads the file and merges repeated programs; false (reported, lists empty)
    // when the file cannot be used.
    bool ReadCountData(std::u16string_view path);
    // ReadCountFile, with a read fault reported as 10050; false on any failure.
    bool ParseCountFile(std::u16string_view path);
    // New mark, dates and times of every new test case; mode and name of every program.
    void PrepareForAccumulation();
    // Runs the accumulation engine and prints its counters; returns the failed count.
    int32_t Accumulate();

    const CQvrnData& options_;
    Reporter& reporter_;
    CQVRNXSysCount reader_;
};

}  // namespace qvrnx
