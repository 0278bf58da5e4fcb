#pragma once

namespace hb {

// What happens in a game, as the game session tells it. Every event comes
// after the session's state has changed, so a listener reads the session's
// accessors to learn the details. Override only what you need.
class GameListener {
public:
    virtual ~GameListener() = default;

    // A game has started: the code is drawn, row 1 takes input.
    virtual void gameStarted() {}
    // The colour of a box changed (row 1..10, position 0-based).
    virtual void boxChanged(int row, int position) { (void)row, (void)position; }
    // A row was checked and marked.
    virtual void rowChecked(int row, int blacks, int whites) { (void)row, (void)blacks, (void)whites; }
    virtual void gameWon() {}
    virtual void gameLost() {}
    virtual void gameQuit() {}
    // A setting or the player's choices changed (options, palette, the new
    // game dialog's choices, a best time).
    virtual void settingsChanged() {}
    // Play in the new game dialog: the main window is set up for the chosen
    // game (its layout and caption), which starts with Start Game.
    virtual void newGameSetUp() {}
    // Which game commands are on offer changed without a game event (the
    // new game dialog opened or closed).
    virtual void commandsChanged() {}
    // The colour selection frame, the game time or the caption changed.
    virtual void presentationChanged() {}
    // The settings are about to be saved for the end of the program (the
    // main window's unload step).
    virtual void programEnding() {}
};

} // namespace hb
