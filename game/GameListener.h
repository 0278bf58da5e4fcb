#pragma once
#include "GameResult.h"

namespace hb {

// What happens in a game, as the game session tells it. Every event comes
// after the session's state has changed completely (the board, whether a
// game runs, the result), and before the session acts outward (the results
// window, the loss message, the best times window): a listener reads the
// session's accessors for whatever the event does not carry. Override only
// what you need.
class GameListener {
public:
    virtual ~GameListener() = default;

    // A game has started: the code is drawn, row 1 takes input.
    virtual void gameStarted() {}
    // The colour of a box changed (row 1..10, position 0-based).
    virtual void boxChanged(int row, int position) { (void)row, (void)position; }
    // A row was checked and marked.
    virtual void rowChecked(int row, int blacks, int whites) { (void)row, (void)blacks, (void)whites; }
    // The game is won: `result` is what the results window will show.
    virtual void gameWon(const GameResult& result) { (void)result; }
    virtual void gameLost() {}
    virtual void gameQuit() {}
    // A setting or the player's choices changed (options, palette, the new
    // game dialog's choices, a best time).
    virtual void settingsChanged() {}
    // Play in the new game dialog: the main window is set up for the chosen
    // game (its layout and caption), which starts with Start Game.
    virtual void newGameSetUp() {}
    // Which game commands are on offer changed without a game event (the
    // New Game command cleared the board, the new game dialog opened or
    // closed).
    virtual void commandsChanged() {}
    // The colour selection frame opened, grew, moved or closed, or what the
    // row menu and Check offer changed with the pointer.
    virtual void frameChanged() {}
    // The game time's text changed.
    virtual void gameTimeChanged() {}
    // The main window was minimised or restored: the caption and the game
    // timer follow.
    virtual void windowStateChanged() {}
    // The settings are about to be saved for the end of the program (the
    // main window's unload step).
    virtual void programEnding() {}
};

} // namespace hb
