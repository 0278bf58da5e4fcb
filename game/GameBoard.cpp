/*
 * Sets up a guess row as it is before play and works out its state from the box flags on each
 * call, so no stored state can fall out of step with them.
 */
#include "GameBoard.h"

#include <algorithm>

namespace hb {

BoardRow::BoardRow() {
    boxes.fill(emptyBox);
    boxShown.fill(false);
    boxEnabled.fill(true);
    marks.fill(markPanelDesignColour);
    markShown.fill(false);
}

RowState BoardRow::state(int positions) const {
    const int n = std::clamp(positions, 1, maxPositions);
    bool anyShown = false;
    bool allLive = true;
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        anyShown = anyShown || boxShown[i];
        allLive = allLive && boxShown[i] && boxEnabled[i];
    }
    if (!anyShown)
        return RowState::hidden;
    // One hidden or disabled box among those in play is enough for marked.
    return allLive ? RowState::active : RowState::marked;
}

} // namespace hb
