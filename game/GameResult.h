#pragma once
#include "BestTimes.h"
#include "Colour.h"
#include "Dimensions.h"

#include <array>

namespace hb {

// A won game as the results window shows it and the best times take it.
struct GameResult {
    WonGame game;
    bool timed = false;
    std::array<ColourValue, maxPositions> code{};
    // Tells one result from the next: a results window closing counts only
    // for the result it shows.
    int number = 0;
};

} // namespace hb
