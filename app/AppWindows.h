#pragma once
#include "game/Services.h"
#include "game/WindowManager.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace hb {

class MainForm;
class NewGameForm;

// The one place that knows every window class: creates each window on first
// use, shows it modeless, and forgets it when it closes (a window shown
// again starts from its design values). The main window lives for the run.
class AppWindows : public WindowManager {
public:
    AppWindows(SettingsStore& store, Clock& clock, RandomSource& random, Questions& questions,
               Launcher& launcher);
    ~AppWindows() override;

    MainWindowPort& mainWindow() override;
    void show(Window window) override;
    void showNewGameFromMenu() override;
    void endProgram() override;

    // The open window of that kind, or nullptr.
    QWidget* window(Window window) const;
    MainForm* mainForm() const { return main_.get(); }
    bool ending() const { return ending_; }
    Services& services() { return services_; }

private:
    QWidget* create(Window window);
    Services services_;
    std::unique_ptr<MainForm> main_;
    QPointer<QWidget> windows_[7];
    bool ending_ = false;
};

} // namespace hb
