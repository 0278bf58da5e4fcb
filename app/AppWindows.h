#pragma once
#include "game/GameSession.h"
#include "game/HistoryListener.h"
#include "game/HistoryRecorder.h"
#include "game/Services.h"
#include "game/WindowManager.h"
#include "toolkit/GuessChart.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace hb {

class MainForm;
class NewGameForm;

// The one place that knows every window class: creates each window on first
// use, shows it modeless, and forgets it when it closes (a window shown
// again starts from its design values). The main window lives for the run.
// The program ends when the last of its windows has closed. Qt's own rule
// is not used for that (main() turns it off): it does not count tool
// windows such as the new game dialog, so closing the splash screen in front
// of that dialog would end the program.
class AppWindows : public WindowManager {
public:
    // The windows and the game session play on `module`; the session's games
    // are recorded in `history`, which the windows read; `makeChart` draws
    // the statistics window's chart.
    AppWindows(Module& module, SettingsStore& store, Clock& clock, RandomSource& random, Questions& questions,
               Launcher& launcher, HistoryRecorder& history, ChartMakers makeChart);
    ~AppWindows() override;

    MainWindowPort& mainWindow() override;
    void show(Window window) override;
    void showNewGameFromMenu() override;
    void endProgram() override;
    void close(Window window) override;
    void showBestTimes(int gameType) override;
    void showAnalysis(GameId game) override;
    // The program is asked from outside to end (a signal, the desktop
    // session's end): the main window's unload step saves, as Exit does, and
    // the program ends. The one place that decides what such an end runs.
    void endOnRequest();

    // The open window of that kind, or nullptr.
    QWidget* window(Window window) const;
    MainForm* mainForm() const { return main_.get(); }
    bool ending() const { return ending_; }
    Services& services() { return services_; }
    GameSession& session() { return session_; }

    // True while any window of the program is on screen (minimised counts).
    bool anyWindowOpen() const;
    // What ending the program does; the application's event loop is left
    // unless a test puts something else here.
    void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

private:
    QWidget* create(Window window);
    void watch(QWidget* window);
    void endIfLastWindowClosed();
    GameSession session_;
    HistoryListener recording_;
    Services services_;
    ChartMakers makeChart_;
    std::unique_ptr<MainForm> main_;
    QPointer<QWidget> windows_[windowKinds];
    bool ending_ = false;
    GameId analysisGame_ = 0; // the game the analysis window shows
    std::unique_ptr<QObject> watcher_;
    std::function<void()> quit_ = [] { QCoreApplication::exit(0); };
};

} // namespace hb
