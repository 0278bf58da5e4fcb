#pragma once
// The statistics of every choice of a history, kept as counts: the games are
// read once in the order they started, and each game that ends afterwards
// is added, so that a history of any length answers a choice at once and
// holds no more than a few counts for each player. A range of dates is
// answered from the counts of blocks of games (the blocks from the range's
// start on), and the few games before the first of those blocks that are in
// the range, which the caller reads from the history.
#include "HistoryStatistics.h"
#include "HistoryTrend.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hb {

// A range of dates as the tally answers it: the games from the range's start
// up to and including `readTo` are not in its blocks (the caller counts them
// from the history); `later` counts all the games of the range after those.
struct RangeCounts {
    std::optional<GamePlace> readTo; // none: no game of the range comes before `later`'s
    StatisticsCounts later;
};

class HistoryTally {
public:
    // The games of a block of the counts of a range of dates: the most a
    // range reads from the history.
    static constexpr int defaultBlockGames = 4096;
    HistoryTally() = default;
    explicit HistoryTally(int blockGames) : blockGames_(blockGames) {}

    // Adds a game after every game added so far. Test-mode games are never
    // counted: the caller leaves them out.
    void add(const GameSummary& game);
    // The figures of a choice over the whole history: a choice's `since`
    // is not looked at.
    HistoryStatistics statistics(const HistoryChoice& choice) const;
    // The games of a choice's range of dates (its `since`) as blocks count
    // them; the whole choice without a `since`.
    RangeCounts range(const HistoryChoice& choice) const;
    // The points of the choice's last `shown` games (the games of its range
    // of dates, counted first), `firstShown` the first of those as
    // TrendCounts::points takes them.
    std::vector<TrendPoint> trend(const HistoryChoice& choice, int shown,
                                  const std::vector<GameSummary>& firstShown = {}) const;
    // Every player name of the games counted, sorted.
    std::vector<std::string> players() const;
    // The place of the last game added; nothing before the first.
    const std::optional<GamePlace>& last() const { return last_; }
    // True when `game` would come after every game added so far, so that
    // adding it keeps the order.
    bool comesLast(const GameSummary& game) const { return !last_ || *last_ < placeOf(game); }

private:
    struct Block {
        GamePlace first, last;
        StatisticsCounts counts;
    };
    // The counts of one choice without dates.
    struct Counts {
        StatisticsCounts whole;
        std::vector<Block> blocks;
        TrendCounts trend;
    };
    // Indexed by the aids (Aids::any for games of every kind), then by game
    // type with one more for all game types.
    using ByType = std::array<std::array<Counts, 5>, 5>;
    void addTo(ByType& counts, const GameSummary& game) const;
    const Counts* find(const HistoryChoice& choice) const;

    int blockGames_ = defaultBlockGames;
    ByType all_;
    std::map<std::string, ByType> byPlayer_;
    std::optional<GamePlace> last_;
};

} // namespace hb
