// main.cpp - QVRNXC64, the accumulation command: start-up and exit code.
#include "accumulate/AccumulateCommand.h"
#include "cli/CommandStartUp.h"
#include "cli/ConsoleReporter.h"

int main(int argc, char** argv) {
    if (!qvrnx::StartConsoleCommand("QVK7TRC2")) {
        return 0;
    }
    qvrnx::ConsoleReporter reporter;
    return qvrnx::RunAccumulateCommand(qvrnx::CommandArguments(argc, argv), reporter);
}
