/*
 * Builds the phrases spoken for single parts of the board: a guess box, a code box, a row's marks
 * and the clock. The box names get their colour word from spokenColour, and shownMarks supplies
 * counts of the kind marksName puts into words.
 */
#include "BoardNames.h"

#include "GameBoard.h"
#include "Module.h"
#include "Palette.h"

namespace hb {

// The colour names are the palette's own, the player's words: never
// translated.
std::string spokenColour(const Module& m, ColourValue colour, const Wording& words) {
    const int position = colourPosition(m, colour);
    // The palette is asked first, so a palette colour that equals the empty box colour is still
    // spoken by its own name.
    if (position >= 0)
        return m.gameColourNames[static_cast<std::size_t>(position)];
    return words.text(colour == m.emptyBoxColour ? HB_TEXT("game", "empty") : HB_TEXT("game", "unknown"));
}

std::string guessBoxName(const Module& m, int row, int position, ColourValue colour, const Wording& words) {
    return fill(words.text(HB_TEXT("game", "Row %1, position %2: %3")),
                {words.number(row), words.number(position + 1), spokenColour(m, colour, words)});
}

std::string codeBoxName(const Module& m, int position, ColourValue colour, bool shown, const Wording& words) {
    return fill(words.text(HB_TEXT("game", "Code position %1: %2")),
                {words.number(position + 1),
                 shown ? spokenColour(m, colour, words) : words.text(HB_TEXT("game", "hidden"))});
}

std::string marksName(int row, bool marked, int blacks, int whites, const Wording& words) {
    // A row not yet checked has its own text, which keeps it apart from a checked row that earned
    // 0 black and 0 white.
    if (!marked)
        return fill(words.text(HB_TEXT("game", "Row %1 marks: none yet")), {words.number(row)});
    return fill(words.text(HB_TEXT("game", "Row %1 marks: %2 black, %3 white")),
                {words.number(row), words.number(blacks), words.number(whites)});
}

ShownMarks shownMarks(const Module& m, const BoardRow& row) {
    ShownMarks marks;
    for (std::size_t k = 0; k < row.marks.size(); ++k) {
        // A mark box that is not shown counts for nothing, whatever colour it holds. One that is
        // shown in neither mark colour adds to neither count.
        if (!row.markShown[k])
            continue;
        if (row.marks[k] == m.blackMarkColour)
            ++marks.blacks;
        else if (row.marks[k] == m.whiteMarkColour)
            ++marks.whites;
    }
    return marks;
}

std::string gameTimeName(const std::string& timeText, const Wording& words) {
    return fill(words.text(HB_TEXT("game", "Game time %1")), {timeText});
}

} // namespace hb
