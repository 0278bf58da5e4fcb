#pragma once
#include "Colour.h"
#include "Wording.h"

#include <string>

namespace hb {

struct BoardRow;
struct Module;

// The names a screen reader speaks for the main window's board. Positions
// and rows are counted from 1 in the texts, as the player counts them; the
// colours take the names of the palette in play, so an own palette's names
// are spoken.

// The name of a colour in play, "empty" for the empty box, else "unknown".
std::string spokenColour(const Module& m, ColourValue colour, const Wording& words = englishWording());
// "Row 3, position 2: Red" (row 1..10, position 0-based).
std::string guessBoxName(const Module& m, int row, int position, ColourValue colour,
                         const Wording& words = englishWording());
// "Code position 1: hidden" until shown, then its colour.
std::string codeBoxName(const Module& m, int position, ColourValue colour, bool shown,
                        const Wording& words = englishWording());
// "Row 3 marks: 2 black, 1 white" for a marked row, "Row 3 marks: none yet"
// for a row not checked.
std::string marksName(int row, bool marked, int blacks, int whites, const Wording& words = englishWording());
// The marks a row shows, counted from its mark boxes.
struct ShownMarks {
    int blacks = 0;
    int whites = 0;
};
ShownMarks shownMarks(const Module& m, const BoardRow& row);
// "Game time 00:03:12".
std::string gameTimeName(const std::string& timeText, const Wording& words = englishWording());

} // namespace hb
