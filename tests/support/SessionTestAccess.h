#pragma once
// Arranges a game session's private state for a test that needs a board no
// operation leaves (a dirty board before a set-up step), or runs one step of
// an operation on its own. Only tests include this.
#include "game/GameSession.h"

namespace hb {

struct SessionTestAccess {
    static GameBoard& board(GameSession& s) { return s.board_; }
    static void setupBoard(GameSession& s, bool trueOrFalse) { s.setupBoard(trueOrFalse); }
    static void setupNewGame(GameSession& s) { s.setupNewGame(); }
    // The frame opened under the current box, as the pointer over it opens it.
    static void openFrame(GameSession& s) { s.displayColourSelectionFrame(true); }
    static void generatePreview(GameSession& s) { s.generatePreview(); }
    static void takeCheckAway(GameSession& s) { s.checkOnOffer_ = false; }
    static void setReferences(GameSession& s, int markRow, int box) {
        s.currentRowMarks_ = markRow;
        s.currentBoxIndex_ = static_cast<std::int16_t>(box);
    }
    // The time text from the module's counters, as a tick writes it.
    static void showTime(GameSession& s) { s.timerDisplay(); }
    static void setShown(GameSession& s, bool gridLines, bool gameTime, bool lampLit) {
        s.gridLinesShown_ = gridLines;
        s.gameTimeLabelShown_ = s.gameTimeShown_ = gameTime;
        s.lampLit_ = lampLit;
    }
};

} // namespace hb
