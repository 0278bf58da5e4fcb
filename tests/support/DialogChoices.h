#pragma once
// What the new game dialog's load makes of stored values whatever they are:
// a game size of 4 or 6 and a number of colours of 6 or 8, as its entries
// preselect them. For tests that play the game a stored settings file gives.
#include "game/NewGame.h"

#include <cstddef>
#include <cstdint>

namespace hb::test {

inline std::int16_t mappedGameSize(int storedGameSize) {
    return *gameSizeFromEntry(gameSizeEntries[static_cast<std::size_t>(gameSizeEntryFor(storedGameSize))]);
}

inline std::int16_t mappedGameColours(int storedGameColours) {
    return *gameColoursFromEntry(
        gameColoursEntries[static_cast<std::size_t>(gameColoursEntryFor(storedGameColours))]);
}

} // namespace hb::test
