/*
 * Joins the single names of the board into whole sentences for reading aloud. Rows and the code
 * both go through colourList, which takes each colour word from spokenColour. For the state of
 * play, gameStateOf first gathers a GameState from the session and gameStateName then words it, so
 * the wording needs no session.
 */
#include "BoardReading.h"

#include "BoardNames.h"
#include "GameBoard.h"
#include "GameSession.h"
#include "Module.h"

#include <cstddef>

namespace hb {

namespace {

// Reads `positions` values from `colours` without a bound of its own, so the caller must not ask
// for more than the array holds. Zero positions give an empty string.
std::string colourList(const Module& m, const ColourValue* colours, int positions, const Wording& words) {
    std::string out;
    for (int k = 0; k < positions; ++k) {
        if (k > 0)
            out += ", ";
        out += spokenColour(m, colours[k], words);
    }
    return out;
}

} // namespace

std::string rowColours(const Module& m, const BoardRow& row, int positions, const Wording& words) {
    return colourList(m, row.boxes.data(), positions, words);
}

std::string checkedRowName(const Module& m, int rowNumber, const BoardRow& row, int positions,
                           const Wording& words) {
    const ShownMarks marks = shownMarks(m, row);
    return fill(words.text(HB_TEXT("game", "Row %1: %2; %3 black, %4 white")),
                {words.number(rowNumber), rowColours(m, row, positions, words), words.number(marks.blacks),
                 words.number(marks.whites)});
}

// Names the hidden code whether or not it has been uncovered on the board, so it belongs after the
// end of a game.
std::string codeInWords(const Module& m, const GameBoard& board, int positions, const Wording& words) {
    return fill(words.text(HB_TEXT("game", "The code was %1")),
                {colourList(m, board.hiddenCode.data(), positions, words)});
}

std::string colourPutName(const Module& m, int position, ColourValue colour, const Wording& words) {
    return fill(words.text(HB_TEXT("game", "Position %1: %2")),
                {words.number(position + 1), spokenColour(m, colour, words)});
}

std::string gameStateName(const Module& m, const GameState& state, const Wording& words) {
    // Either sign of no open row ends here, before `row` is dereferenced below.
    if (state.openRow <= 0 || state.row == nullptr)
        return words.text(HB_TEXT("game", "No game under way"));
    std::string out = fill(words.text(HB_TEXT("game", "Row %1 open: %2")),
                           {words.number(state.openRow), rowColours(m, *state.row, state.positions, words)});
    // The clock part brings its own separator, so an untimed game reads straight on from the
    // colours to the check.
    if (state.timed)
        out += "; " + gameTimeName(state.timeText, words);
    out += "; ";
    out += words.text(state.checkOnOffer ? HB_TEXT("game", "Check on offer")
                                         : HB_TEXT("game", "Check not on offer"));
    return out;
}

GameState gameStateOf(const GameSession& session, int openRow) {
    GameState state;
    // The defaults already mean no game; the board is not asked for a row 0.
    if (openRow <= 0)
        return state;
    state.openRow = openRow;
    // Points at the session's own row instead of copying it, so the state must be used while that
    // row still exists.
    state.row = &session.board().row(openRow);
    state.positions = session.positions();
    state.timed = session.module().timedGame;
    state.timeText = session.gameTimeText();
    // Being on offer is not enough: the check must also be shown.
    state.checkOnOffer = session.checkShown() && session.checkOnOffer();
    return state;
}

} // namespace hb
