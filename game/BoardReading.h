#pragma once
#include "Colour.h"
#include "Wording.h"

#include <string>

namespace hb {

class GameSession;
struct BoardRow;
struct GameBoard;
struct Module;

// What a screen reader reads when the player asks for the board back by
// keys: a whole row at a time, the code at the end of a game, the colour a
// digit has just put and the state of the game. `positions` is the number of
// boxes in play; the colours take the names of the palette in play.

// "Red, Blue, Green, Yellow": the row's boxes in play, in order.
std::string rowColours(const Module& m, const BoardRow& row, int positions,
                       const Wording& words = englishWording());
// "Row 2: Red, Blue, Green, Yellow; 1 black, 2 white", a checked row.
std::string checkedRowName(const Module& m, int rowNumber, const BoardRow& row, int positions,
                           const Wording& words = englishWording());
// "The code was Red, Blue, Green, Yellow".
std::string codeInWords(const Module& m, const GameBoard& board, int positions,
                        const Wording& words = englishWording());
// "Position 2: Red" (position 0-based).
std::string colourPutName(const Module& m, int position, ColourValue colour,
                          const Wording& words = englishWording());

// What the state key reads of a game under way.
struct GameState {
    int openRow = 0;               // the row taking input, 1..10
    const BoardRow* row = nullptr; // that row
    int positions = 0;
    bool timed = false;   // a timed game: `timeText` is read
    std::string timeText; // "00:01:12"
    bool checkOnOffer = false;
};
// "Row 3 open: Red, empty, Blue, empty; Game time 00:01:12; Check on offer";
// "No game under way" without an open row.
std::string gameStateName(const Module& m, const GameState& state, const Wording& words = englishWording());
// The state of the session's game, with `openRow` the row taking input (0: none).
GameState gameStateOf(const GameSession& session, int openRow);

} // namespace hb
