#include "Marking.h"

#include <algorithm>
#include <cstddef>

namespace hb {

namespace {

constexpr std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

// The black and white marks of a guess, position by position: blacks first,
// then for each unmatched code position the first unmatched guess position
// of its colour. `kinds` gets the mark of each code position. The used
// positions are flags of their own, never a colour.
MarkCount markPositions(const std::array<ColourValue, maxPositions>& code,
                        const std::array<ColourValue, maxPositions>& guess, int positions,
                        std::array<MarkKind, maxPositions>& kinds) {
    const int n = std::clamp(positions, 0, maxPositions);
    std::array<bool, maxPositions> codeUsed{};
    std::array<bool, maxPositions> guessUsed{};
    kinds.fill(MarkKind::none);
    for (int i = 0; i < n; ++i) {
        if (code[at(i)] == guess[at(i)]) {
            kinds[at(i)] = MarkKind::black;
            codeUsed[at(i)] = true;
            guessUsed[at(i)] = true;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (codeUsed[at(i)])
            continue;
        for (int j = 0; j < n; ++j) {
            if (!codeUsed[at(i)] && !guessUsed[at(j)] && guess[at(j)] == code[at(i)]) {
                kinds[at(i)] = MarkKind::white;
                codeUsed[at(i)] = true;
                guessUsed[at(j)] = true;
            }
        }
    }
    MarkCount count;
    for (int i = 0; i < n; ++i) {
        if (kinds[at(i)] == MarkKind::black)
            ++count.blacks;
        else if (kinds[at(i)] == MarkKind::white)
            ++count.whites;
    }
    return count;
}

} // namespace hb
