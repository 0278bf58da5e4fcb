#pragma once
#include "HistoryRecords.h"
#include "HistoryStatistics.h"
#include "HistoryTrend.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hb {

// What the statistics and analysis windows need of the history: the ended
// games of a choice, one game in full, the players, and word when a game
// has ended.
class HistoryReader {
public:
    virtual ~HistoryReader() = default;
    // Ended games of the choice, newest first; test-mode games and the game
    // being played left out.
    virtual std::vector<GameSummary> games(const HistoryChoice& choice) = 0;
    // The statistics of the same games, counted at once however long the
    // history.
    virtual HistoryStatistics statistics(const HistoryChoice& choice) = 0;
    // How the same games went: the win rate and rows over the last games,
    // at points along them (TrendCounts::points), at once however long the
    // history.
    virtual std::vector<TrendPoint> trend(const HistoryChoice& choice) = 0;
    // The same games a page at a time: up to `count` of them that come
    // before `after` (from the newest when none), newest first.
    virtual std::vector<GameSummary>
    gamesBefore(const HistoryChoice& choice, const std::optional<GamePlace>& after, std::size_t count) = 0;
    // The same games in another order, a page at a time: up to `count` of
    // them listed after `after` (from the first when none).
    virtual std::vector<GameSummary> gamesSorted(const HistoryChoice& choice, const ListOrder& order,
                                                 const std::optional<GameSummary>& after,
                                                 std::size_t count) = 0;
    virtual std::vector<std::string> players() = 0;
    // Deletes ended games from the history in one step; false when the
    // history could not (nothing is then deleted).
    virtual bool deleteGames(const std::vector<GameId>& ids) = 0;
    // One ended game in full by id, test-mode games included; nothing for
    // an id the history does not hold or the game being played.
    virtual std::optional<GameRecord> game(GameId id) = 0;
    // The game that ended last, test-mode games included; nothing when none
    // has.
    virtual std::optional<GameId> lastEndedGame() = 0;
    // `changed` runs after each game the history has taken an end of; the
    // number returned ends the subscription through unsubscribe.
    virtual int subscribe(std::function<void()> changed) = 0;
    virtual void unsubscribe(int subscription) = 0;
};

} // namespace hb
