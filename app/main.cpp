// Huebreaker: wires the real adapters and the windows, runs Main and the
// event loop.
#include "AppWindows.h"
#include "CommandLine.h"
#include "game/HistoryRecorder.h"
#include "game/LanguageChoice.h"
#include "game/Module.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "toolkit/DefaultFont.h"
#include "toolkit/DeferredStyleIcons.h"
#include "toolkit/EndRequests.h"
#include "toolkit/GuessChartModule.h"
#include "toolkit/MixingRandom.h"
#include "toolkit/QtLauncher.h"
#include "toolkit/QtQuestions.h"
#include "toolkit/QtSettingsStore.h"
#include "toolkit/QtUtcClock.h"
#include "toolkit/SqliteHistoryStore.h"
#include "toolkit/SvgArt.h"
#include "toolkit/Translations.h"
#include "toolkit/WallClock.h"
#include "toolkit/WindowsDirectory.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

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
    // The platform's style, but for an icon it loads from image files for a
    // button the program never shows.
    QApplication::setStyle(new hb::DeferredStyleIcons);
    hb::useProportionalDefaultFont();
    QApplication::setApplicationName("Huebreaker");
    // Ties the running program to its menu entry and icon on the desktop.
    QGuiApplication::setDesktopFileName("example.brindlewax.Huebreaker");
    // Pictures rendered while building, at the sizes the window system asks.
    QApplication::setWindowIcon(hb::programIcon());
    // AppWindows ends the program when its last window closes; Qt's rule
    // would not count the tool windows among them.
    QApplication::setQuitOnLastWindowClosed(false);

    hb::WallClock clock;
    hb::MixingRandom random(clock, clock.ticks());
    hb::QtSettingsStore store;
    // The player's language, before any window is made.
    hb::installTranslations(hb::loadLanguage(store));
    hb::QtQuestions questions;
    hb::QtLauncher launcher;
    // The game history, under the application's name; opened by its first
    // read or game, once a window is up.
    hb::SqliteHistoryStore historyStore;
    hb::QtUtcClock utc;
    hb::HistoryRecorder history(historyStore, questions, utc);
    // The statistics window's chart, from a module loaded when first drawn.
    hb::GuessChartModule charts(hb::GuessChartModule::besideProgram());
    // The one record of the shared state, theModule, handed to everything
    // that reads or changes it.
    hb::Module theModule;
    hb::AppWindows windows(theModule, store, clock, random, questions, launcher, history, charts.maker());
    hb::EndRequests endRequests([&windows] { windows.endOnRequest(); });

    hb::Main(theModule, windows.services(), hb::windowsDirectory);
    // A settings file that could not all be read has been kept: the player
    // hears of it once, when the first window is up.
    QTimer::singleShot(0, &app, [&store, &questions] { hb::tellOfKeptSettings(store, questions); });
    return QApplication::exec();
}
