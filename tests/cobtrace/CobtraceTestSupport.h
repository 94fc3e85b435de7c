// CobtraceTestSupport.h - running qvrnx-cobtrace, the traced test programs and QVRNXC64 as
// child processes, with a controlled environment.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::cobtracetest {

using testsupport::ProcessResult;
using testsupport::ScratchFolder;

// The folder of the test sources (TESTMAIN.cob, TESTSUB.cob, copy/TESTCPY.cpy, ...) and of the
// expected COUNT files.
std::string FixturePath(const std::string& name);

// Runs qvrnx-cobtrace with `arguments` in the fixture folder; its work files go below
// `scratch`.
ProcessResult RunCobtrace(const std::vector<std::string>& arguments, const ScratchFolder& scratch);

// Runs the prebuilt traced program `program` ("testmain", "retcode") in `scratch`, writing its
// trace to `tracePath`.
ProcessResult RunTracedProgram(const std::string& program, const std::string& tracePath,
                               const ScratchFolder& scratch);

// The path of a prebuilt traced program.
std::string ProgramPath(const std::string& program);

// Runs QVRNXC64 /OUT `countLogFolder` /MODE `mode` /CODE UTF8 `countFile` with the COPY-phrase
// mode on.
ProcessResult RunAccumulation(const std::string& countFile, const std::string& countLogFolder,
                              const std::string& mode, const ScratchFolder& scratch);

}  // namespace qvrnx::cobtracetest
