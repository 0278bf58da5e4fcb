#pragma once
#include "BestTimes.h"
#include "Colour.h"
#include "CustomPalette.h"
#include "Dimensions.h"
#include "GameResult.h"
#include "MainFormModel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hb {

class Clock;
class GameListener;
class Questions;
class RandomSource;
class SettingsStore;
class WindowManager;
struct GameBoard;
struct Module;

// The one owner of the game: the board, every operation on a game and on
// the settings the windows change, and the end of the program. Windows call
// these operations and read the state back; they never write the module or
// the board. What happened is told to the listeners. The session never opens
// a window itself: it asks the window manager.
class GameSession {
public:
    GameSession(Module& module, SettingsStore& store, Clock& clock, RandomSource& random,
                Questions& questions, WindowManager& windows);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void addListener(GameListener& listener);
    void removeListener(GameListener& listener);

    // --- What a listener or a window reads ---
    const Module& module() const { return module_; }
    const GameBoard& board() const { return model_->board; }
    // The board with the state of the main window's controls around it.
    const MainFormModel& model() const { return *model_; }

    const std::string& playerName() const;
    // Positions of the code and colours in play (the settings, kept within
    // 1..6 and 1..8).
    int positions() const;
    int colours() const;
    // True when the code may hold a colour more than once.
    bool repeatsAllowed() const;
    bool previewOn() const;
    bool timed() const;
    bool testMode() const;
    // The palette in play, in index order.
    const std::array<ColourValue, maxColours>& palette() const;
    // True from Start Game until the game is won, lost or quit.
    bool gameRunning() const;
    // The number of rows checked in this game.
    int checkedRows() const { return checkedRows_; }
    // A checked row's guess (row 1..checkedRows()) as palette positions, one
    // per code position; -1 for a colour not in the palette. Empty for a row
    // not checked.
    std::vector<int> checkedGuess(int row) const;
    // The hidden code as palette positions.
    std::vector<int> hiddenCode() const;
    // The game time reached, in seconds (0 in an untimed game).
    int gameTimeSeconds() const;
    // True while Start Game may be chosen: no game runs and the new game
    // dialog is not open.
    bool startGameAllowed() const;

    // --- The game ---
    void startGame();
    // Puts palette colour `colourIndex` in a box of the row taking input;
    // a box that takes no input is left alone.
    void putColour(int row, int position, int colourIndex);
    // Empties a box of the row taking input.
    void clearBox(int row, int position);
    // Check: marks the current row and tells it; a win then opens the
    // results window, a loss asks the loss message. Without a full row
    // nothing happens.
    void check();
    void quitGame();
    // The New Game command: clears the board and opens the new game dialog.
    void newGameCommand();

    // --- The row menu ---
    void copyToAllBoxes();
    void copyLastGuess();
    void randomGuess();

    // --- The pointer on the main window (see MainFormModel) ---
    void pointerOverBox(int row, int box);
    // True when the row menu is to pop up now; rowMenuClosed follows it.
    bool pressOnBox(int row, int box, MouseButton button);
    void rowMenuClosed();
    void pressOnColour(int colourIndex, MouseButton button);
    void pressOnFrameBackground(MouseButton button);
    void pointerOverWindowBackground();
    void clickOnBoardBackground();
    // Closes the colour selection frame, as moving the pointer off it does.
    void closeColourFrame();

    // --- The main window's timers and states ---
    void colourFrameTick();
    void gameTimerTick();
    void windowMinimised();
    void windowRestored();

    // --- The new game dialog ---
    // The dialog has opened: its choices are kept to be put back by a
    // cancel, and Start Game waits until the dialog closes.
    void newGameDialogOpened();
    // The text the name box offers; a stored test-mode name is dropped.
    std::string loadPlayerName();
    // The entries chosen; refused while a game runs.
    void chooseGameSize(std::int16_t gameSize);
    void chooseGameColours(std::int16_t gameColours);
    // Play: shows the main window set up for the chosen game.
    void play(const std::string& nameBoxText, bool masked);
    // The dialog closed by its close box after being opened from the menu:
    // the choices go back to what they were when it opened.
    void cancelNewGameDialog();
    // The dialog is gone, whichever way it closed.
    void newGameDialogClosed();

    // --- The results window and the best times ---
    // The game the open results window shows.
    using Result = GameResult;
    const std::optional<Result>& result() const { return result_; }
    // The game a results window opening now shows: the last win's, or for a
    // window opened with no win pending, the game as the state holds it.
    const Result& resultToShow();
    // The results window showing result `number` closes: a timed game's
    // time is offered to its record. Only the first call for the result in
    // hand does anything.
    void resultClosed(int number);
    void clearBestTime(int gameType);

    // --- The option commands ---
    void backgroundColourDefault();
    void backgroundColourOther();
    void boardColourDefault();
    void boardColourOther();
    void toggleColourPreviewAid();
    void toggleColourRepetitionAid();
    void gameColoursDefault();
    // The custom colours dialog's OK.
    PaletteVerdict commitCustomPalette(const CustomPalette& palette);
    void toggleExtendedPopupMenu();
    void toggleTimedGame();
    void toggleShowSplash();
    void toggleSaveSettings();
    // Colour symbols on or off in every window that shows colour boxes.
    void toggleColourSymbols();
    // The high-contrast look on or off in every window.
    void toggleHighContrast();
    // The language of the next start, a code of languageOptions ("" for the
    // desktop's); the running program keeps its language.
    void chooseLanguage(const std::string& code);

    // --- The end ---
    // The main window's unload step: the open results window's game is
    // recorded first, a test-mode name is dropped, then the settings are
    // saved. The main window shows afresh after it (asked while an
    // operation runs, once that operation returns).
    void unloadMainWindow();
    // Ends the program: the unload step, then every window goes at once.
    // Safe to call more than once (the Exit command, a signal handler).
    // Asked while an operation of the session runs (from a question it
    // waits on), the end is recorded and carried out when that operation
    // returns, so nothing of the session changes under a running operation.
    void endProgram();

private:
    // Marks an operation running for its lifetime; the outermost one
    // carries out an end asked meanwhile.
    class Running;

    template <class Event> void tell(Event event);
    // Runs `change` and tells a boxChanged for every box whose colour it
    // changed.
    template <class Change> void changingBoxes(Change change);
    std::array<ColourValue, rowCount * maxPositions> boxColours() const;
    int palettePosition(ColourValue colour) const;
    void settingsCommand(void (*command)(Module&));
    // The open result goes: its time offered to the best times. The game
    // type whose record it replaced, or -1.
    int offerOpenResult();
    Result resultOfThisGame();

    Module& module_;
    SettingsStore& store_;
    Clock& clock_;
    RandomSource& random_;
    Questions& questions_;
    WindowManager& windows_;
    std::unique_ptr<MainFormModel> model_;
    std::vector<GameListener*> listeners_;

    int checkedRows_ = 0;
    std::optional<Result> result_;
    bool newGameDialogOpen_ = false;
    std::string playerNameAtOpen_;
    std::int16_t gameSizeAtOpen_ = 0;
    std::int16_t gameColoursAtOpen_ = 0;
    bool ended_ = false;
    // From Start Game until the game is won, lost or quit.
    bool gameRunning_ = false;
    int resultsMade_ = 0;
    int operationsRunning_ = 0;
    bool endPending_ = false;
    bool unloadPending_ = false;
};

} // namespace hb
