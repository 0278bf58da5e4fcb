#pragma once
// The statistics of every choice of a history, kept as counts: the games are
// read once in the order they started, and each game that ends afterwards
// is added, so that a history of any length answers a choice at once and
// holds no more than a few counts for each player.
#include "HistoryStatistics.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hb {

class HistoryTally {
public:
    // Adds a game after every game added so far. Test-mode games are never
    // counted: the caller leaves them out.
    void add(const GameSummary& game);
    // The figures of a choice over the whole history: a choice's `since`
    // is not looked at (the counts hold no dates; its caller counts a range
    // of dates from the games themselves).
    HistoryStatistics statistics(const HistoryChoice& choice) const;
    // Every player name of the games counted, sorted.
    std::vector<std::string> players() const;
    // The place of the last game added; nothing before the first.
    const std::optional<GamePlace>& last() const { return last_; }
    // True when `game` would come after every game added so far, so that
    // adding it keeps the order.
    bool comesLast(const GameSummary& game) const { return !last_ || *last_ < placeOf(game); }

private:
    // Indexed by the aids (Aids::any for games of every kind), then by game
    // type with one more for all game types.
    using ByType = std::array<std::array<StatisticsCounts, 5>, 5>;
    static void addTo(ByType& counts, const GameSummary& game);

    ByType all_;
    std::map<std::string, ByType> byPlayer_;
    std::optional<GamePlace> last_;
};

} // namespace hb
