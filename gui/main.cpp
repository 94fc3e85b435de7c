// main.cpp - QVRNX64, the desktop GUI of LUMORAN QV-RUNTALLIX.
#include <QApplication>

#include "gui/QvrnxApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    // Drops the program name so InitInstance sees only the user's arguments.
    arguments.removeFirst();
    int exitCode = 0;
    {
        // The block destroys app before `application`, and the event loop's code is kept in
        // exitCode.
        qvrnx::CQvrnxApp app;
        if (!app.InitInstance(arguments))
            return app.ExitCode();
        exitCode = QApplication::exec();
    }
    return exitCode;
}
