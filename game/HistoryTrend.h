#pragma once
// How a player's games went over time: the win rate and the average rows
// of won games over the last 20 games, at points spread along the games of
// a choice. Kept as the games are counted (oldest first) in a few points at
// each of several spacings, so that a history of any length gives its
// points at once.
#include "HistoryRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hb {

// The games one point looks back over.
inline constexpr int trendWindow = 20;
// The most points a spacing keeps, and so about the most a chart shows.
inline constexpr std::size_t trendPoints = 64;

// The point after game `game` (1 for the first game shown): the last
// `games` games up to it (trendWindow, fewer near the first), `wins` of them
// won in `rowsOfWins` rows together.
struct TrendPoint {
    int game = 0;
    int games = 0;
    int wins = 0;
    int rowsOfWins = 0;
    bool operator==(const TrendPoint&) const = default;
};

class TrendCounts {
public:
    void add(const GameSummary& game);
    // The games added.
    int count() const { return count_; }
    // Points over the last `shown` games added, numbered from the first of
    // them, the last game always among them; between trendPoints / 2 and
    // trendPoints + 1 points when there are more games than that, else one
    // a game. `firstShown` are the first games of those (oldest first, up to
    // trendWindow - 1 of them): a point near the first looks back over
    // shown games only. Not needed when every game added is shown.
    std::vector<TrendPoint> points(int shown, const std::vector<GameSummary>& firstShown = {}) const;

private:
    // A point as kept: a window of at most trendWindow games fits in bytes.
    struct Kept {
        std::int32_t game;
        std::uint8_t games, wins;
        std::uint16_t rowsOfWins;
        TrendPoint point() const { return {game, games, wins, rowsOfWins}; }
    };
    // The last points at one spacing, oldest first once `next` is passed.
    struct Ring {
        std::vector<Kept> points;
        std::size_t next = 0; // where the next point goes once full
        std::vector<TrendPoint> inOrder() const;
        void push(const Kept& point);
    };

    int count_ = 0;
    // The last trendWindow games: won, and their rows.
    std::uint8_t won_[trendWindow] = {};
    std::uint8_t rows_[trendWindow] = {};
    int wins_ = 0, rowsOfWins_ = 0;
    // Level L keeps the points at every 2^L-th game.
    std::vector<Ring> levels_;
};

// The points of the games `oldestFirst` at the numbered games, worked out
// one by one: what TrendCounts gives, for tests and small lists.
std::vector<TrendPoint> trendAt(const std::vector<GameSummary>& oldestFirst, const std::vector<int>& games);

} // namespace hb
