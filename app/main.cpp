// Huebreaker: settles the command line, then runs the wired program and the
// event loop.
#include "CommandLine.h"
#include "Program.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // A write past a file size limit (ulimit -f) then fails with EFBIG, which
    // the settings' save, the history and the export report as they report a
    // full disk; by default the signal would end the program in the middle
    // of the write, with the game and the settings lost.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // --help, --version and a missing display are answered before any window.
    if (const auto status = hb::settleBeforeWindows(argc, argv))
        return *status;
    // Each image Qt hands the X server through shared memory comes back as a
    // completion event, which wakes Qt's X reader thread and then the main
    // thread: a timed game changing one label a second made five wake-ups a
    // second instead of one. The program's windows are small, and an image
    // sent through the X connection itself asks for no answer.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    hb::setUpApplication();
    hb::Program program;
    program.start();
    return QApplication::exec();
}
