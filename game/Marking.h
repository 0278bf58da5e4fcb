#pragma once
// Marking a guess against the hidden code: one black per colour in its
// place, one white per further colour in the wrong place.
#include "Colour.h"
#include "Dimensions.h"

#include <array>

namespace hb {

// Black and white marks of a guess against a code over `positions` places.
struct MarkCount {
    int blacks = 0;
    int whites = 0;
    bool operator==(const MarkCount&) const = default;
};

// The mark a code position earned in a check. Kept apart from the colours,
// so a marks panel painted in a marker colour cannot be taken for a mark.
enum class MarkKind { none, black, white };

// The marks of a guess, position by position; `kinds` gets the mark each
// code position earned.
MarkCount markPositions(const std::array<ColourValue, maxPositions>& code,
                        const std::array<ColourValue, maxPositions>& guess, int positions,
                        std::array<MarkKind, maxPositions>& kinds);

} // namespace hb
