/*
 * Builds the texts spoken for the board's boxes, marks and clock from the values passed in,
 * changing nothing. Colours go through spokenColour, which asks the palette in play first;
 * shownMarks turns a row's mark boxes into the counts that marksName can word.
 */
#include "BoardNames.h"

#include "GameBoard.h"
#include "Module.h"
#include "Palette.h"

namespace hb {

std::string spokenColour(const Module& m, ColourValue colour) {
    const int position = colourPosition(m, colour);
    if (position >= 0)
        return m.gameColourNames[static_cast<std::size_t>(position)];
    return colour == m.emptyBoxColour ? "empty" : "unknown";
}

std::string guessBoxName(const Module& m, int row, int position, ColourValue colour) {
    return "Row " + std::to_string(row) + ", position " + std::to_string(position + 1) + ": " +
           spokenColour(m, colour);
}

std::string codeBoxName(const Module& m, int position, ColourValue colour, bool shown) {
    // The colour is looked up only when shown, so a hidden code is not spoken.
    return "Code position " + std::to_string(position + 1) + ": " +
           (shown ? spokenColour(m, colour) : "hidden");
}

std::string marksName(int row, bool marked, int blacks, int whites) {
    const std::string head = "Row " + std::to_string(row) + " marks: ";
    if (!marked)
        return head + "none yet";
    return head + std::to_string(blacks) + " black, " + std::to_string(whites) + " white";
}

ShownMarks shownMarks(const Module& m, const BoardRow& row) {
    ShownMarks marks;
    for (std::size_t k = 0; k < row.marks.size(); ++k) {
        // A mark not shown is left out whatever colour it holds, and a shown one of neither mark
        // colour adds to no count.
        if (!row.markShown[k])
            continue;
        if (row.marks[k] == m.blackMarkColour)
            ++marks.blacks;
        else if (row.marks[k] == m.whiteMarkColour)
            ++marks.whites;
    }
    return marks;
}

std::string gameTimeName(const std::string& timeText) {
    return "Game time " + timeText;
}

} // namespace hb
