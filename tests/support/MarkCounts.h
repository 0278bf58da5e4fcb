#pragma once
// The counts of a guess's marks against a code, for tests that compare whole
// games or the solver with the marking rule.
#include "game/Marking.h"

namespace hb::test {

inline MarkCount countMarks(const std::array<ColourValue, maxPositions>& code,
                            const std::array<ColourValue, maxPositions>& guess, int positions) {
    std::array<MarkKind, maxPositions> kinds{};
    return markPositions(code, guess, positions, kinds);
}

} // namespace hb::test
