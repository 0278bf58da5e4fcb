/*
 * Gives a store working defaults for statistics, trend and paging, all built on games(). Each call
 * fetches the whole choice and then filters, counts or cuts it in memory, so the cost grows with
 * the history rather than with the page.
 */
#include "HistoryStore.h"

#include <algorithm>

namespace hb {

HistoryStatistics HistoryStore::statistics(const HistoryChoice& choice, std::optional<GameId> leftOut) {
    std::vector<GameSummary> list = games(choice);
    if (leftOut)
        std::erase_if(list, [&](const GameSummary& g) { return g.id == *leftOut; });
    return computeStatistics(list);
}

std::vector<TrendPoint> HistoryStore::trend(const HistoryChoice& choice, std::optional<GameId> leftOut) {
    const std::vector<GameSummary> list = games(choice);
    TrendCounts counts;
    // games() lists newest first, so the walk runs backwards to add the oldest game first.
    for (auto g = list.rbegin(); g != list.rend(); ++g)
        if (!leftOut || g->id != *leftOut)
            counts.add(*g);
    return counts.points(counts.count());
}

std::vector<GameSummary> HistoryStore::gamesBefore(const HistoryChoice& choice,
                                                   const std::optional<GamePlace>& after, std::size_t count,
                                                   std::optional<GameId> leftOut) {
    return pageOf(games(choice), after, count, leftOut);
}

std::vector<GameSummary> HistoryStore::gamesSorted(const HistoryChoice& choice, const ListOrder& order,
                                                   const std::optional<GameSummary>& after, std::size_t count,
                                                   std::optional<GameId> leftOut) {
    std::vector<GameSummary> list = games(choice);
    // listedBefore is strict, so this drops the game `after` itself along with those listed ahead
    // of it, and the next page does not repeat it.
    std::erase_if(list, [&](const GameSummary& g) {
        return (leftOut && g.id == *leftOut) || (after && !listedBefore(*after, g, order));
    });
    std::sort(list.begin(), list.end(),
              [&](const GameSummary& a, const GameSummary& b) { return listedBefore(a, b, order); });
    // Without the minimum, resize would pad a short last page with default-made games.
    list.resize(std::min(count, list.size()));
    return list;
}

HistoryFault HistoryStore::deleteGames(const std::vector<GameId>&) {
    return HistoryFault::refused;
}

std::vector<GameSummary> pageOf(const std::vector<GameSummary>& newestFirst,
                                const std::optional<GamePlace>& after, std::size_t count,
                                std::optional<GameId> leftOut) {
    std::vector<GameSummary> page;
    for (const GameSummary& g : newestFirst) {
        if (page.size() >= count)
            break;
        // A left-out game is skipped without using up a place in `count`. Games started in the
        // same second as `after` still qualify if their id is lower.
        if ((after && !(placeOf(g) < *after)) || (leftOut && g.id == *leftOut))
            continue;
        page.push_back(g);
    }
    return page;
}

} // namespace hb
