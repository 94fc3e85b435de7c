// main.cpp - QVK7TT64, the table command: start-up and exit code.
#include "cli/CommandStartUp.h"
#include "table/TableCommand.h"

int main(int argc, char** argv) {
    if (!qvrnx::StartConsoleCommand("QVK7TRC3")) {
        return qvrnx::EndConsoleCommand(qvrnx::kExitStartUpFailed);
    }
    return qvrnx::EndConsoleCommand(qvrnx::RunTableCommand(qvrnx::CommandArguments(argc, argv)));
}
