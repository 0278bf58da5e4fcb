/*
 * Keeps counts ready for every mix of player, aids and game type, so a choice is answered by a
 * lookup instead of a pass over the games. Each added game updates the totals, the trend and a
 * chain of blocks; the blocks serve choices with a start moment. Games must be added oldest first,
 * because streaks and the search through the blocks rely on that order.
 */
#include "HistoryTally.h"

#include "BestTimes.h"

#include <algorithm>

namespace hb {

void HistoryTally::addTo(ByType& counts, const GameSummary& game) const {
    const auto type = static_cast<std::size_t>(gameTypeIndex(game.positions, game.colours));
    // aidsOf never returns `any`, so the two entries differ and no game is counted twice in one
    // place.
    for (const Aids aids : {Aids::any, aidsOf(game)}) {
        auto& byType = counts[static_cast<std::size_t>(aids)];
        // Slot 4 holds all game types together, beside the slot of the game's own type.
        for (Counts* c : {&byType[type], &byType[4]}) {
            c->whole.add(game);
            c->trend.add(game);
            // A full block is closed and a new one begun; `first` then stays fixed while `last`
            // moves with each game.
            if (c->blocks.empty() || c->blocks.back().counts.played() >= blockGames_)
                c->blocks.push_back({placeOf(game), placeOf(game), {}});
            Block& block = c->blocks.back();
            block.last = placeOf(game);
            block.counts.add(game);
        }
    }
}

void HistoryTally::add(const GameSummary& game) {
    addTo(all_, game);
    addTo(byPlayer_[game.player], game);
    last_ = placeOf(game);
}

const HistoryTally::Counts* HistoryTally::find(const HistoryChoice& choice) const {
    const ByType* counts = &all_;
    if (choice.player) {
        const auto found = byPlayer_.find(*choice.player);
        if (found == byPlayer_.end())
            return nullptr;
        counts = &found->second;
    }
    // A choice without a game type reads slot 4, the sum of all types.
    const int type = choice.gameType.value_or(4);
    if (type < 0 || type > 4)
        return nullptr;
    const auto aids = static_cast<std::size_t>(choice.aids);
    if (aids >= counts->size())
        return nullptr;
    return &(*counts)[aids][static_cast<std::size_t>(type)];
}

HistoryStatistics HistoryTally::statistics(const HistoryChoice& choice) const {
    const Counts* counts = find(choice);
    return counts ? counts->whole.statistics() : HistoryStatistics{};
}

RangeCounts HistoryTally::range(const HistoryChoice& choice) const {
    RangeCounts range;
    const Counts* counts = find(choice);
    if (!counts)
        return range;
    if (!choice.since) {
        range.later = counts->whole;
        return range;
    }
    const std::string& since = *choice.since;
    // The first block begun in the range; the block before it may hold
    // games of the range too.
    const auto first = std::partition_point(counts->blocks.begin(), counts->blocks.end(),
                                            [&](const Block& b) { return b.first.started < since; });
    // Say blocks begin on days 1, 5 and 9 and `since` is day 6: `first` is the block of day 9. If
    // the block of day 5 reaches day 6 or later, readTo names its last game, and its games from
    // `since` on are not in `later`; they must be counted separately and come before it.
    if (first != counts->blocks.begin() && std::prev(first)->last.started >= since)
        range.readTo = std::prev(first)->last;
    for (auto b = first; b != counts->blocks.end(); ++b)
        range.later.append(b->counts);
    return range;
}

std::vector<TrendPoint> HistoryTally::trend(const HistoryChoice& choice, int shown,
                                            const std::vector<GameSummary>& firstShown) const {
    const Counts* counts = find(choice);
    return counts ? counts->trend.points(shown, firstShown) : std::vector<TrendPoint>{};
}

std::vector<std::string> HistoryTally::players() const {
    std::vector<std::string> names;
    names.reserve(byPlayer_.size());
    for (const auto& [name, counts] : byPlayer_)
        names.push_back(name);
    return names;
}

} // namespace hb
