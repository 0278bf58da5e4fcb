#include "AppWindows.h"

#include "dialogs/analysisForm.h"
#include "dialogs/bestTimesForm.h"
#include "dialogs/customColoursForm.h"
#include "dialogs/gameEndForm.h"
#include "dialogs/newGameForm.h"
#include "dialogs/statisticsForm.h"
#include "mainwindow/mainForm.h"
#include "startup/aboutForm.h"
#include "startup/splashForm.h"
#include "startup/welcomeForm.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

namespace hb {

namespace {

// Tells when a watched window has been hidden or closed.
class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(std::function<void()> onGone) : onGone_(std::move(onGone)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            onGone_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onGone_;
};

} // namespace

AppWindows::AppWindows(Module& module, SettingsStore& store, Clock& clock, RandomSource& random,
                       Questions& questions, Launcher& launcher, HistoryRecorder& history,
                       ChartMakers makeChart)
    : session_(module, store, clock, random, questions, *this),
      recording_(session_, history), services_{store,    clock, random,   questions,
                                               launcher, *this, session_, history},
      makeChart_(std::move(makeChart)),
      watcher_(std::make_unique<WindowWatcher>([this] { endIfLastWindowClosed(); })) {}

AppWindows::~AppWindows() {
    ending_ = true;
    for (auto& w : windows_)
        delete w.data();
    main_.reset();
}

MainWindowPort& AppWindows::mainWindow() {
    if (!main_) {
        main_ = std::make_unique<MainForm>(services_);
        watch(main_.get());
    }
    return *main_;
}

void AppWindows::watch(QWidget* window) {
    window->installEventFilter(watcher_.get());
    QObject::connect(window, &QObject::destroyed, watcher_.get(), [this] { endIfLastWindowClosed(); });
}

void AppWindows::endIfLastWindowClosed() {
    // Looked at once the current event is done: a window often opens the
    // next one just after closing itself, or hides for a moment while its
    // window flags change.
    QTimer::singleShot(0, watcher_.get(), [this] {
        if (!ending_ && !anyWindowOpen()) {
            ending_ = true;
            quit_();
        }
    });
}

bool AppWindows::anyWindowOpen() const {
    if (main_ && main_->isVisible())
        return true;
    for (const auto& w : windows_)
        if (w && w->isVisible())
            return true;
    return false;
}

QWidget* AppWindows::create(Window window) {
    switch (window) {
    case Window::welcome: return new WelcomeForm(services_);
    case Window::splash: return new SplashForm(services_);
    case Window::newGame: return new NewGameForm(services_);
    case Window::gameEnd: return new GameEndForm(services_);
    case Window::bestTimes: return new BestTimesForm(services_);
    case Window::customColours: return new CustomColoursForm(services_);
    case Window::about: return new AboutForm(services_);
    case Window::statistics: {
        auto* statistics = new StatisticsForm(services_.history, services_.questions, makeChart_);
        QObject::connect(statistics, &StatisticsForm::analyseRequested, statistics,
                         [this](qint64 game) { showAnalysis(game); });
        return statistics;
    }
    case Window::analysis: return new AnalysisForm(services_.history, analysisGame_, session_.module());
    }
    return nullptr;
}

QWidget* AppWindows::window(Window window) const {
    return windows_[static_cast<int>(window)].data();
}

void AppWindows::show(Window window) {
    if (ending_)
        return;
    QPointer<QWidget>& slot = windows_[static_cast<int>(window)];
    if (!slot) {
        slot = create(window);
        // The statistics window lives on once made, hidden when closed, and
        // goes with the run: it keeps its choices and follows the history.
        if (window != Window::statistics)
            slot->setAttribute(Qt::WA_DeleteOnClose);
        watch(slot);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void AppWindows::showNewGameFromMenu() {
    show(Window::newGame);
    if (auto* dialog = qobject_cast<NewGameForm*>(window(Window::newGame)))
        dialog->startStayingOnTop();
}

void AppWindows::close(Window window) {
    QPointer<QWidget>& slot = windows_[static_cast<int>(window)];
    if (window == Window::statistics) {
        if (slot)
            slot->close(); // only hidden
        return;
    }
    // Forgotten before it closes: a window closed with WA_DeleteOnClose
    // lives on until the event loop deletes it, and must not be shown again.
    QWidget* open = slot.data();
    slot = nullptr;
    if (open)
        open->close();
}

void AppWindows::showBestTimes(int gameType) {
    const bool wasOpen = window(Window::bestTimes) != nullptr;
    show(Window::bestTimes);
    // A window opened now starts on the current game type, which the player
    // may have changed since the win: turn it to the record just set.
    if (auto* bestTimes = qobject_cast<BestTimesForm*>(window(Window::bestTimes)); bestTimes && !wasOpen)
        bestTimes->showGameType(gameType);
}

void AppWindows::showAnalysis(GameId game) {
    if (ending_)
        return;
    if (window(Window::analysis) && analysisGame_ != game)
        close(Window::analysis);
    analysisGame_ = game;
    show(Window::analysis);
}

void AppWindows::endProgram() {
    // Ends at once: no window's unload step runs on the way out, because
    // windows are hidden and destroyed, never closed.
    ending_ = true;
    for (auto& w : windows_)
        if (w)
            w->hide();
    if (main_) {
        main_->endingProgram();
        main_->hide();
    }
    quit_();
}

void AppWindows::endOnRequest() {
    if (ending_)
        return; // already ending by its own Exit, Quit or last window
    // As Exit: an open results window's game is recorded, the store saved,
    // and the program ends; the session runs this once.
    if (main_)
        main_->endingProgram();
    session_.endProgram();
}

} // namespace hb
