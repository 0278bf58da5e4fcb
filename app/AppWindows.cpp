#include "AppWindows.h"

#include "dialogs/bestTimesForm.h"
#include "dialogs/customColoursForm.h"
#include "dialogs/gameEndForm.h"
#include "dialogs/newGameForm.h"
#include "mainwindow/mainForm.h"
#include "startup/aboutForm.h"
#include "startup/splashForm.h"
#include "startup/welcomeForm.h"

#include <QApplication>

namespace hb {

AppWindows::AppWindows(SettingsStore& store, Clock& clock, RandomSource& random, Questions& questions,
                       Launcher& launcher)
    : services_{store, clock, random, questions, launcher, *this} {}

AppWindows::~AppWindows() {
    for (auto& w : windows_)
        delete w.data();
}

MainWindowPort& AppWindows::mainWindow() {
    if (!main_)
        main_ = std::make_unique<MainForm>(services_);
    return *main_;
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
    }
    return nullptr;
}

QWidget* AppWindows::window(Window window) const { return windows_[static_cast<int>(window)].data(); }

void AppWindows::show(Window window) {
    if (ending_)
        return;
    QPointer<QWidget>& slot = windows_[static_cast<int>(window)];
    if (!slot) {
        slot = create(window);
        slot->setAttribute(Qt::WA_DeleteOnClose);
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

void AppWindows::endProgram() {
    // Ends at once: no window's unload step runs on the way out, because
    // windows are hidden and destroyed, never closed.
    ending_ = true;
    for (auto& w : windows_)
        if (w)
            w->hide();
    if (main_)
        main_->hide();
    QCoreApplication::exit(0);
}

} // namespace hb
