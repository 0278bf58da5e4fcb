#pragma once
// The whole program wired as it runs: the real adapters, the one record of
// the shared state, the windows and the end requests. main() builds one,
// and so does every test driver that starts the real program, so that both
// run the same wiring.
#include "AppWindows.h"

#include "game/HistoryRecorder.h"
#include "game/Module.h"
#include "toolkit/EndRequests.h"
#include "toolkit/GuessChartModule.h"
#include "toolkit/MixingRandom.h"
#include "toolkit/QtLauncher.h"
#include "toolkit/QtQuestions.h"
#include "toolkit/QtSettingsStore.h"
#include "toolkit/QtUtcClock.h"
#include "toolkit/SqliteHistoryStore.h"
#include "toolkit/WallClock.h"

#include <memory>

namespace hb {

// What the running application shows of itself: its style, default font,
// names, icon, and when it ends. Called once the QApplication exists.
void setUpApplication();

class Program {
public:
    // Installs the player's language (read from the settings store) before
    // any window is made.
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs Main, which shows the first window, and queues the message about
    // a settings file that could not all be read for when that window is up.
    void start();

    AppWindows& windows() { return *windows_; }

private:
    WallClock clock_;
    MixingRandom random_;
    QtSettingsStore store_;
    QtQuestions questions_;
    QtLauncher launcher_;
    // The game history, under the application's name; opened by its first
    // read or game, once a window is up.
    SqliteHistoryStore historyStore_;
    QtUtcClock utc_;
    HistoryRecorder history_;
    // The statistics window's chart, from a module loaded when first drawn.
    GuessChartModule charts_;
    // The one record of the shared state, handed to everything that reads
    // or changes it.
    Module module_;
    // Made once the language is installed: the windows take their texts
    // when they are made.
    std::unique_ptr<AppWindows> windows_;
    // Declared last, so it goes first: no end request reaches windows that
    // are going.
    std::unique_ptr<EndRequests> endRequests_;
};

} // namespace hb
