#pragma once
#include "Colour.h"
#include "Dimensions.h"

#include <array>
#include <cstddef>

namespace hb {

enum class RowState { hidden, active, marked };

// One guess row: its six boxes and six marks. Only positions below the game
// size take part in a game; the others stay hidden.
struct BoardRow {
    std::array<ColourValue, maxPositions> boxes{};
    std::array<bool, maxPositions> boxShown{};
    std::array<bool, maxPositions> boxEnabled{};
    std::array<ColourValue, maxPositions> marks{};
    std::array<bool, maxPositions> markShown{};

    // As the window is created: hidden, enabled, empty boxes, hidden marks in
    // the panel's design colour.
    BoardRow();
    // hidden: not reached; active: shown and enabled; marked: shown, no input.
    // Looks at positions 0 .. positions - 1 only.
    RowState state(int positions) const;
};

// The game as the main window shows it: the hidden code and ten rows,
// row 1 at the bottom.
struct GameBoard {
    std::array<ColourValue, maxPositions> hiddenCode{};
    std::array<bool, maxPositions> codeShown{};
    std::array<BoardRow, rowCount> rows{};

    static constexpr bool isRow(int number) { return number >= 1 && number <= rowCount; }
    static constexpr bool isPosition(int k) { return k >= 0 && k < maxPositions; }

    // Rows are numbered 1..10.
    BoardRow& row(int number) { return rows.at(static_cast<std::size_t>(number - 1)); }
    const BoardRow& row(int number) const { return rows.at(static_cast<std::size_t>(number - 1)); }
};

} // namespace hb
