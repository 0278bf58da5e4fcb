#pragma once
// Drawing colours from the palette in play: the hidden code and the row
// menu's random guess.
#include "Colour.h"
#include "Dimensions.h"

#include <array>

namespace hb {

class RandomSource;

// The hidden-code draw, shared by Start Game and the random guess: one reseed
// and one single-precision draw per position, the whole row drawn again at
// the first repeated colour when repetition is banned.
void drawColours(RandomSource& random, int positions, int colours, bool repetition,
                 const std::array<ColourValue, maxColours>& palette,
                 std::array<ColourValue, maxPositions>& out);

} // namespace hb
