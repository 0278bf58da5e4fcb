#pragma once
#include "BestTimes.h"
#include "Colour.h"
#include "CommandTable.h"
#include "CustomPalette.h"
#include "Dimensions.h"
#include "GameBoard.h"
#include "GameResult.h"
#include "Marking.h"
#include "Wording.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hb {

enum class MouseButton { left = 1, right = 2, other = 0 };

enum class CheckOutcome { goOn, won, lost };

// Texts of the loss message.
inline constexpr const char* lossMessageText =
    HB_TEXT("game", "You have been unable to break the code in ten attempts. Better luck next time!");
inline constexpr const char* lossMessageTitle = HB_TEXT("game", "Task not completed");

// The caption while the main window is minimised.
inline constexpr const char* minimisedCaption = "Huebreaker 2.0";

class Clock;
class GameListener;
class Questions;
class RandomSource;
class SettingsStore;
class WindowManager;
struct Module;
struct SessionTestAccess;

// The one owner of the game: the board with its row and box references,
// Check on offer, the game time, whether a game runs, the colour selection
// frame, the open result and the new game dialog's state, every operation
// on a game and on the settings the windows change, and the end of the
// program. Windows call these operations and read the state back through
// the const accessors; they never write the module or the board.
//
// Every operation changes the state completely first, then tells the
// listeners what happened, and only then acts outward: it asks the window
// manager for a window or asks the player a question. The session never
// opens a window itself.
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
    // The hidden code, the rows with their boxes, marks and states.
    const GameBoard& board() const { return board_; }
    // The row taking the pointer's colours and the box in it (row 1..10; 0
    // before the pointer set one), the row the next check marks and the row
    // a check opens next.
    int currentRow() const { return currentRowBoxes_; }
    int currentBox() const { return currentBoxIndex_; }
    int markRow() const { return currentRowMarks_; }
    int nextRow() const { return nextRowBoxes_; }
    // True when row `row` box `box` takes input from the pointer or the keys.
    bool boxIsLive(int row, int box) const;
    // Check is shown (a game was started on this board) and on offer (the
    // row being guessed is full).
    bool checkShown() const { return checkShown_; }
    bool checkOnOffer() const { return checkOnOffer_; }
    // The counts of the last check.
    MarkCount lastMarks() const { return lastMarks_; }
    // The last moment of the game the Game commands and the Options submenus
    // follow (see commandsAt).
    GameMoment moment() const { return moment_; }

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

    // --- What the main window shows around the board ---
    // The six-marker layout (else the four-marker one), set at Play.
    bool sixMarkerLayout() const { return sixMarkerLayout_; }
    // The in-game lines of the board and the marks panel.
    bool gridLinesShown() const { return gridLinesShown_; }
    // The last game was won: the window icon shows the lit lamp.
    bool lampLit() const { return lampLit_; }
    // "Game Time:" and the time text below it.
    bool gameTimeLabelShown() const { return gameTimeLabelShown_; }
    bool gameTimeShown() const { return gameTimeShown_; }
    const std::string& gameTimeText() const { return gameTimeText_; }
    // The game timer runs: a timed game in play, the window not minimised.
    bool gameTimerRunning() const { return gameTimerRunning_; }
    // The caption (the minimised one between windowMinimised and
    // windowRestored).
    const std::string& caption() const { return caption_; }
    bool minimised() const { return minimised_; }
    // The background colour was last set by Other... (whatever colour it
    // chose): its menu item carries the check, not the default's.
    bool backgroundByOther() const { return backgroundByOther_; }

    // --- The colour selection frame, in twips of the main window's client area ---
    bool frameShown() const { return frameShown_; }
    int frameLeft() const { return frameLeft_; }
    int frameTop() const { return frameTop_; }
    float frameWidth() const { return frameWidth_; }
    float frameHeight() const { return frameHeight_; }
    // The frame still grows: its growth timer (openColourFrame) is to run.
    bool frameGrowing() const { return frameGrowing_; }
    // The colour boxes of the frame and their tooltips, as the pointer last
    // opened it.
    const std::array<ColourValue, maxColours>& frameColours() const { return frameColours_; }
    const std::array<std::string, maxColours>& frameColourNames() const { return frameColourNames_; }
    // True when colour box j lies inside the frame's current size, so that
    // the player can reach it.
    bool colourBoxVisible(int j) const;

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

    // --- The pointer on the main window ---
    void pointerOverBox(int row, int box);
    // A press on a box of the current row: true when the row menu is to pop
    // up now (the frame is then already closed); rowMenuClosed follows it,
    // whether an item was chosen or not. When false, the press has already
    // applied the Check rule.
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
    friend struct SessionTestAccess;

    // --- The steps of the operations ---
    // Positions and colours in play: gameSize kept within 1..6 and
    // gameColours within 1..8, so that no table is overrun whatever the
    // settings hold.
    int positionsInPlay() const;
    int coloursInPlay() const;
    // Clears the board; True also shows the in-game grid lines.
    void setupBoard(bool trueOrFalse);
    // The layout of the current gameSize (four markers for 4, six otherwise)
    // and, for the test-mode player, the code boxes shown.
    void setupNewGame();
    // Code positions beyond the game size are never shown.
    void hideCodeBeyondSize();
    // Marks the current row and reveals what the outcome reveals.
    CheckOutcome markGuess();
    void generatePreview();
    // Makes a live box the current one (its row the current row), as the
    // pointer over it does. False for a box that takes no input.
    bool selectBox(int row, int box);
    void setupPopupsAndColourFrame();
    void displayColourSelectionFrame(bool trueOrFalse);
    // Check goes on offer once every box of the current row has a colour.
    void doAllBoxesHaveColour();
    void setupTimer(bool trueOrFalse);
    // setupTimer(False) for the end of a checked game: stopping keeps the
    // time reached and the next start reads the clock anew.
    void stopTimer();
    void timerDisplay();
    // The state of a main window as created: no game, an empty board.
    void resetBoard();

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
    std::vector<GameListener*> listeners_;

    // The game on the board.
    GameBoard board_;
    int currentRowBoxes_ = 0;
    int currentRowMarks_ = 0;
    int nextRowBoxes_ = 0;
    std::int16_t currentBoxIndex_ = 0;
    bool checkShown_ = false;
    bool checkOnOffer_ = false;
    MarkCount lastMarks_;
    GameMoment moment_ = GameMoment::windowCreated;
    int checkedRows_ = 0;
    // From Start Game until the game is won, lost or quit.
    bool gameRunning_ = false;

    // Around the board.
    bool sixMarkerLayout_ = false;
    bool gridLinesShown_ = false;
    bool lampLit_ = false;
    bool gameTimeLabelShown_ = false;
    bool gameTimeShown_ = true;
    std::string gameTimeText_;
    bool gameTimerRunning_ = false;
    std::string caption_ = minimisedCaption;
    std::string savedCaption_;
    bool minimised_ = false;
    bool backgroundByOther_ = false;

    // The colour selection frame.
    bool frameShown_ = false;
    float frameWidth_ = 660.0f;
    float frameHeight_ = 1380.0f;
    int frameLeft_ = 0;
    int frameTop_ = 0;
    bool frameGrowing_ = false;
    std::int16_t frameFullHeight_ = 0;
    std::array<ColourValue, maxColours> frameColours_{};
    std::array<std::string, maxColours> frameColourNames_{};

    // The results window's game and the new game dialog.
    std::optional<Result> result_;
    bool newGameDialogOpen_ = false;
    std::string playerNameAtOpen_;
    std::int16_t gameSizeAtOpen_ = 0;
    std::int16_t gameColoursAtOpen_ = 0;
    bool ended_ = false;
    int resultsMade_ = 0;
    int operationsRunning_ = 0;
    bool endPending_ = false;
    bool unloadPending_ = false;
};

} // namespace hb
