// Huebreaker: wires the real adapters and the windows, runs Main and the
// event loop.
#include "AppWindows.h"
#include "game/Startup.h"
#include "toolkit/EndRequests.h"
#include "toolkit/MixingRandom.h"
#include "toolkit/QtLauncher.h"
#include "toolkit/QtQuestions.h"
#include "toolkit/QtSettingsStore.h"
#include "toolkit/WallClock.h"
#include "toolkit/WindowsDirectory.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Huebreaker");
    // Ties the running program to its menu entry and icon on the desktop.
    QGuiApplication::setDesktopFileName("huebreaker");
    QApplication::setWindowIcon(QIcon(":/huebreaker.svg"));
    // AppWindows ends the program when its last window closes; Qt's rule
    // would not count the tool windows among them.
    QApplication::setQuitOnLastWindowClosed(false);

    hb::WallClock clock;
    hb::MixingRandom random(clock, clock.ticks());
    hb::QtSettingsStore store;
    hb::QtQuestions questions;
    hb::QtLauncher launcher;
    hb::AppWindows windows(store, clock, random, questions, launcher);
    hb::EndRequests endRequests([&windows] { windows.endOnRequest(); });

    hb::Main(windows.services(), hb::windowsDirectory);
    return QApplication::exec();
}
