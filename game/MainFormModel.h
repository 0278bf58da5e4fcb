#pragma once
#include "CodeDrawing.h"
#include "Dimensions.h"
#include "GameBoard.h"
#include "MainWindowView.h"
#include "Marking.h"
#include "Wording.h"

#include <array>
#include <cstdint>
#include <string>

namespace hb {

class Clock;
struct Module;
class RandomSource;

enum class MouseButton { left = 1, right = 2, other = 0 };

enum class CheckOutcome { goOn, won, lost };

// Texts of the loss message.
inline constexpr const char* lossMessageText =
    HB_TEXT("game", "You have been unable to break the code in ten attempts. Better luck next time!");
inline constexpr const char* lossMessageTitle = HB_TEXT("game", "Task not completed");

// The rules of the main window's game apart from the global settings: the
// game board, the references into it, and the operations on them. What only
// the window shows of it (the colour frame, the menus, the controls, the
// caption) the model keeps in its view. The game session owns it and runs
// these operations for the windows, which then show the model; the model
// never reads a widget.
class MainFormModel {
public:
    // The model plays on the shared state of `module`, which must outlive it.
    explicit MainFormModel(Module& module);

    GameBoard board;

    // References into the board (row numbers 1..10; 0 before any was set).
    int currentRowBoxes = 0;
    int currentRowMarks = 0;
    int nextRowBoxes = 0;
    std::int16_t currentBoxIndex = 0;

    // The frame, the menus, the controls and the caption as the main window
    // shows them.
    const MainWindowView& view() const { return view_; }
    // For the session that owns the model (the caption set at Play, the
    // background's menu check).
    MainWindowView& view() { return view_; }

    // Check is on offer: the row being guessed is full.
    bool guessButtonEnabled = false;

    // Game timer.
    bool gameTimerRunning = false; // gameTimer

    // --- Board set-up ---
    // Clears the board; True also shows the in-game grid lines.
    void setupBoard(bool trueOrFalse);
    // The layout of the current gameSize (four markers for 4, six otherwise)
    // and, for the test-mode player, the code boxes shown.
    void setupNewGame();

    // --- Game commands ---
    void startGame(RandomSource& random, Clock& clock);
    // Check, steps up to the reveal; completeCheck then finishes the state
    // of the check (the lamp, the options, the preview, the row menu).
    // Opening the results window or asking the loss message is left to the
    // session, once it has told what happened. Without a full row (Check
    // disabled) both do nothing.
    CheckOutcome markGuess();
    void completeCheck(CheckOutcome outcome);
    void quitGame(Clock& clock);
    // The New Game command's board: cleared, Check hidden. The session then
    // opens the new game dialog.
    void newGameCommand();
    void generatePreview();

    // --- Peg entry ---
    void pointerOverBox(int row, int box);
    // Makes a live box the current one (its row the current row), as the
    // pointer over it does, without opening the colour frame. False for a
    // box that takes no input.
    bool selectBox(int row, int box);
    void setupPopupsAndColourFrame();
    void displayColourSelectionFrame(bool trueOrFalse);
    void colourFrameTick();
    // A press on a box of the current row: true when the row menu is to pop
    // up now (the frame is then already closed); the window then calls
    // doAllBoxesHaveColour once the menu returns, whether an item was chosen
    // or not. When false, the press has already applied that rule.
    bool pressOnBox(int row, int box, MouseButton button);
    void pressOnColour(int colourIndex, MouseButton button);
    void pressOnFrameBackground(MouseButton button);
    void pointerOverWindowBackground();
    void clickOnBoardBackground();
    void doAllBoxesHaveColour();

    // --- Row menu ---
    void copyToAllBoxes();
    void copyLastGuess();
    void randomGuess(RandomSource& random);

    // --- Game timer ---
    void setupTimer(bool trueOrFalse, Clock& clock);
    void timerTick(Clock& clock);
    void timerDisplay();
    void windowMinimised();
    void windowRestored();
    // Timed Game switched off hides the time labels.
    void timedGameSwitchedOff();

    // True when row `row` box `box` reacts to the pointer.
    bool boxIsLive(int row, int box) const;

    // True between markGuess and completeCheck of a check that took place.
    bool checkPending() const { return checkPending_; }

    // --- Added state and helpers ---
    // The counts of the last check.
    MarkCount lastMarks;
    // The mark each code position earned in the last check.
    std::array<MarkKind, maxPositions> markKinds{};
    // Positions in play: gameSize kept within 1..6 so that no table is
    // overrun whatever the settings hold.
    int positionsInPlay() const;
    // Colours in play: gameColours kept within 1..8.
    int coloursInPlay() const;
    // True when colour box j of the frame lies inside the frame's current
    // size, so that the player can reach it.
    bool colourBoxVisible(int j) const { return view_.colourBoxVisible(j); }

    // Geometry in twips (board-relative for the boxes).
    static constexpr int boardLeft = 480;
    static constexpr int boardTop = 720;
    static constexpr int frameGap = 25;

private:
    // setupTimer(False) for the end of a checked game: stopping keeps the
    // time reached and the next start reads the clock anew, so the check
    // needs no clock.
    void stopTimer();
    // Code positions beyond the game size are never shown.
    void hideCodeBeyondSize();

    Module& m_;
    MainWindowView view_;
    // Set by markGuess, consumed by completeCheck: a check in progress.
    bool checkPending_ = false;
};

} // namespace hb
