// main.cpp - aclmend: opens up the access rights of a folder tree or a key tree.
//
//   aclmend LOG KIND PATH [n EXT... m FOLDER...]
//
// Writes nothing but failure lines to LOG and shows only a progress bar (none without a display).
#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "permission/program/CommandLine.h"
#include "permission/program/ProgressWindow.h"
#include "permission/program/Tool.h"

namespace {

// The walk keeps one folder open per level of the tree.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace aclmend;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc && static_cast<size_t>(i) < kMaxArguments; ++i) {
        arguments.emplace_back(argv[i]);
    }
    CommandLine commandLine;
    if (!ParseCommandLine(arguments, commandLine)) {
        std::fprintf(stderr,
                     "Usage: aclmend LOG KEY|FILE|CRPFILE|other PATH [n EXT... m FOLDER...]\n");
        return kExitUsage;
    }
    FILE* log = std::fopen(commandLine.logPath.c_str(), "ab");
    if (log == nullptr) {
        std::perror(commandLine.logPath.c_str());
        return kExitUsage;
    }
    if (const std::string failure = StartupFailure(commandLine); !failure.empty()) {
        std::fputs(failure.c_str(), log);
        std::fclose(log);
        return kExitStartupFailure;
    }
    RaiseOpenFileLimit();
    unsigned long failures = 0;
    {
        // Qt sees only the program's name: none of the tool's arguments is a Qt option.
        int windowArgc = 1;
        char* windowArgv[] = {argv[0], nullptr};
        std::unique_ptr<Progress> window = OpenProgressWindow(windowArgc, windowArgv);
        failures = RunPasses(commandLine, log, window.get());
    }
    std::fclose(log);
    return failures == 0 ? kExitDone : kExitObjectFailures;
}
