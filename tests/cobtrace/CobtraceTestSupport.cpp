// CobtraceTestSupport.cpp - child processes with only PATH, TEMP and the locale inherited.
#include "CobtraceTestSupport.h"

#include <cstdlib>
#include <filesystem>

namespace qvrnx::cobtracetest {
namespace {

using testsupport::ProcessRequest;
using testsupport::RunProcess;

// Only these three variables reach the child. PATH falls back to "/usr/bin:/bin" when it is unset,
// TEMP points into the scratch folder, and LANG is fixed to C.UTF-8 so the results do not depend
// on the machine's locale.
std::map<std::string, std::string> BaseEnvironment(const ScratchFolder& scratch) {
    const char* path = std::getenv("PATH");
    return {{"PATH", path != nullptr ? path : "/usr/bin:/bin"},
            {"TEMP", scratch.Path()},
            {"LANG", "C.UTF-8"}};
}

}  // namespace

std::string FixturePath(const std::string& name) {
    return std::string(QVRNX_TEST_FIXTURES) + "/" + name;
}

std::string ProgramPath(const std::string& program) {
    return std::string(QVRNX_COBOL_PROGRAMS) + "/" + program;
}

ProcessResult RunCobtrace(const std::vector<std::string>& arguments, const ScratchFolder& scratch) {
    ProcessRequest request;
    request.program = std::string(QVRNX_BIN_DIR) + "/qvrnx-cobtrace";
    request.arguments = arguments;
    request.environment = BaseEnvironment(scratch);
    // The tool starts in the fixture folder, so relative --source names and "-I copy" resolve
    // there.
    request.workingFolder = QVRNX_TEST_FIXTURES;
    return RunProcess(request);
}

ProcessResult RunTracedProgram(const std::string& program, const std::string& tracePath,
                               const ScratchFolder& scratch) {
    ProcessRequest request;
    request.program = ProgramPath(program);
    request.environment = BaseEnvironment(scratch);
    // These GnuCOBOL runtime variables turn statement tracing on and send the trace to tracePath.
    request.environment["COB_SET_TRACE"] = "Y";
    request.environment["COB_TRACE_FILE"] = tracePath;
    // The program runs in the scratch folder, so any files it creates land there.
    request.workingFolder = scratch.Path();
    return RunProcess(request);
}

ProcessResult RunAccumulation(const std::string& countFile, const std::string& countLogFolder,
                              const std::string& mode, const ScratchFolder& scratch) {
    // The output folder is created first, so QVRNXC64 always finds it.
    std::filesystem::create_directories(countLogFolder);
    const std::string settings = scratch.At("settings.reg");
    // The settings file sets UseCopyWord to 1. QVRNXC64 is pointed to it through
    // QVRNX_SETTINGS_FILE, which turns COPY mode on for this run.
    testsupport::WriteFileBytes(
        settings,
        "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n\"UseCopyWord\"=dword:00000001\n");
    ProcessRequest request;
    request.program = std::string(QVRNX_BIN_DIR) + "/QVRNXC64";
    request.arguments = {"/OUT", countLogFolder, "/MODE", mode, "/CODE", "UTF8", countFile};
    request.environment = BaseEnvironment(scratch);
    request.environment["QVRNX_SETTINGS_FILE"] = settings;
    request.workingFolder = scratch.Path();
    return RunProcess(request);
}

}  // namespace qvrnx::cobtracetest
