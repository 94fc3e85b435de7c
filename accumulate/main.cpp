// main.cpp - QVRNXC64, the accumulation command: start-up and exit code.
#include "accumulate/AccumulateCommand.h"
#include "cli/CommandStartUp.h"
#include "cli/ConsoleReporter.h"

int main(int argc, char** argv) {
    if (!qvrnx::StartConsoleCommand("QVK7TRC2")) {
        return qvrnx::EndConsoleCommand(qvrnx::kExitStartUpFailed);
    }
    qvrnx::ConsoleReporter reporter;
    return qvrnx::EndConsoleCommand(
        qvrnx::RunAccumulateCommand(qvrnx::CommandArguments(argc, argv), reporter));
}
