#include "CodeDrawing.h"

#include "RandomSource.h"

#include <algorithm>
#include <cstddef>

namespace hb {

namespace {

constexpr std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

void drawColours(RandomSource& random, int positions, int colours, bool repetition,
                 const std::array<ColourValue, maxColours>& palette,
                 std::array<ColourValue, maxPositions>& out) {
    const int n = std::clamp(positions, 1, maxPositions);
    const int c = std::clamp(colours, 1, maxColours);

    // With repeats banned the redraw ends only if the colours in play hold at
    // least `n` different values; otherwise banning would never end, so the
    // draw then accepts repeats.
    if (!repetition) {
        int distinct = 0;
        for (int a = 0; a < c; ++a) {
            bool seen = false;
            for (int b = 0; b < a; ++b)
                seen = seen || palette[at(a)] == palette[at(b)];
            distinct += seen ? 0 : 1;
        }
        repetition = distinct < n;
    }

    for (;;) {
        for (int i = 0; i < n; ++i) {
            random.reseedFromClock();
            const float r = random.next();
            int k = static_cast<int>(r * static_cast<float>(c));
            k = std::clamp(k, 0, c - 1); // r outside [0, 1) must not leave the palette
            out[at(i)] = palette[at(k)];
        }
        if (repetition)
            return;
        bool clash = false;
        for (int i = 0; i < n && !clash; ++i)
            for (int j = 0; j < n && !clash; ++j)
                clash = i != j && out[at(i)] == out[at(j)];
        if (!clash)
            return;
    }
}

} // namespace hb
