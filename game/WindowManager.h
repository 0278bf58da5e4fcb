#pragma once
#include "HistoryRecords.h"

namespace hb {

// The windows of the program, as the core and the other windows see them.
// The analysis window is opened for a game, through showAnalysis.
enum class Window {
    welcome,
    splash,
    newGame,
    gameEnd,
    bestTimes,
    customColours,
    about,
    statistics,
    analysis
};
// How many kinds of window there are.
inline constexpr int windowKinds = 9;

// What other windows need of the main window.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // Shows the main window (modeless); the first showing runs its restore step.
    virtual void showWindow() = 0;
    // True once the main window has been shown, and not closed since.
    virtual bool hasBeenShown() const = 0;
    // Sets the checks of "Use Defaults" / "Select Your Own...".
    virtual void setGameColoursChecks(bool useCustomColours) = 0;
    // Repaints what shows the global settings (colours, menu checks).
    virtual void refreshFromSettings() = 0;
};

// Opens windows for whoever needs one; the application implements it and is
// the only place that knows every window class.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    // Creates the main window hidden and runs its load step, once.
    virtual MainWindowPort& mainWindow() = 0;
    // Shows a window without waiting for it; an open one is only raised.
    virtual void show(Window window) = 0;
    // The New Game command's way of opening the new game dialog: it then
    // keeps itself in front of the main window.
    virtual void showNewGameFromMenu() = 0;
    // Closes an open window through its unload step; nothing when none is open.
    // A window shown after it is created afresh.
    virtual void close(Window window) = 0;
    // Shows the best times window; one opened now starts on that game type
    // (0..3), an open one is only raised.
    virtual void showBestTimes(int gameType) = 0;
    // Shows the analysis of one game of the history. An open analysis of
    // that game is only raised; one of another game gives way to it.
    virtual void showAnalysis(GameId game) = 0;
    // Ends the program at once; no other window's unload step runs.
    virtual void endProgram() = 0;
};

} // namespace hb
