/*
 * Keeps a sliding window over the latest games and stores a snapshot of its sums in rings of ever
 * wider spacing. Adding a game updates the window, then pushes the snapshot to each level whose
 * spacing divides the game's number. Reading picks one level, renumbers its snapshots from the
 * first game shown and recounts the early ones. Games must arrive oldest first, since numbering
 * follows call order.
 */
#include "HistoryTrend.h"

#include <algorithm>

namespace hb {

namespace {

// Levels 0 to 30 keep 1 << level within a 32-bit int.
constexpr std::size_t maxLevels = 31;

} // namespace

std::vector<TrendPoint> TrendCounts::Ring::inOrder() const {
    std::vector<TrendPoint> ordered;
    ordered.reserve(points.size());
    // In a full ring the oldest point sits where the next one will be written.
    const std::size_t first = points.size() < trendPoints ? 0 : next;
    for (std::size_t i = 0; i < points.size(); ++i)
        ordered.push_back(points[(first + i) % points.size()].point());
    return ordered;
}

void TrendCounts::Ring::push(const Kept& point) {
    if (points.size() < trendPoints) {
        points.push_back(point);
        return;
    }
    points[next] = point;
    next = (next + 1) % trendPoints;
}

void TrendCounts::add(const GameSummary& game) {
    const std::size_t slot = std::size_t(count_ % trendWindow);
    // The slot still holds the game 20 back, which must leave the sums before it is overwritten.
    if (count_ >= trendWindow) {
        wins_ -= won_[slot];
        rowsOfWins_ -= won_[slot] ? rows_[slot] : 0;
    }
    const bool won = game.outcome == Outcome::won;
    won_[slot] = won ? 1 : 0;
    // The clamped value is both added and later subtracted, so the sum stays balanced.
    rows_[slot] = std::uint8_t(std::clamp(game.rows, 0, 255));
    wins_ += won_[slot];
    rowsOfWins_ += won ? rows_[slot] : 0;
    ++count_;
    const Kept point{count_, std::uint8_t(std::min(count_, trendWindow)), std::uint8_t(wins_),
                     std::uint16_t(rowsOfWins_)};
    // Game 12 reaches levels 0, 1 and 2 and stops at 8, as no wider spacing can divide it either.
    for (std::size_t level = 0; level < maxLevels && count_ % (1 << level) == 0; ++level) {
        if (levels_.size() <= level)
            levels_.emplace_back();
        levels_[level].push(point);
    }
}

std::vector<TrendPoint> TrendCounts::points(int shown, const std::vector<GameSummary>& firstShown) const {
    shown = std::clamp(shown, 0, count_);
    if (shown == 0)
        return {};
    const int before = count_ - shown;
    // The closest spacing whose points reach back to the first game shown.
    std::vector<TrendPoint> kept;
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        kept = levels_[level].inOrder();
        const int spacing = 1 << level;
        const bool whole = levels_[level].points.size() < trendPoints;
        // With 1000 games and 100 shown, level 0 starts at 937, too late; level 1 starts at 874
        // and is taken.
        if (whole || kept.front().game - before <= spacing)
            break;
    }
    std::vector<TrendPoint> points;
    for (TrendPoint p : kept)
        if (p.game > before) {
            p.game -= before;
            points.push_back(p);
        }
    if (points.empty() || points.back().game != shown) {
        // The newest game is no multiple of the spacing: its point is the
        // window as it stands.
        points.push_back({shown, std::min(count_, trendWindow), wins_, rowsOfWins_});
    }
    if (before > 0) {
        // A point near the first game shown looks back over shown games
        // only.
        for (TrendPoint& p : points) {
            // Points ascend, and from game 20 on the window holds shown games only.
            if (p.game >= trendWindow)
                break;
            p = TrendPoint{p.game, 0, 0, 0};
            for (int g = 0; g < p.game && std::size_t(g) < firstShown.size(); ++g) {
                ++p.games;
                if (firstShown[std::size_t(g)].outcome == Outcome::won) {
                    ++p.wins;
                    p.rowsOfWins += firstShown[std::size_t(g)].rows;
                }
            }
        }
    }
    return points;
}

std::vector<TrendPoint> trendAt(const std::vector<GameSummary>& oldestFirst, const std::vector<int>& games) {
    std::vector<TrendPoint> points;
    for (const int game : games) {
        TrendPoint p{game, 0, 0, 0};
        // Games count from 1: game 25 covers 6 to 25, game 5 only 1 to 5.
        for (int g = std::max(1, game - trendWindow + 1); g <= game && std::size_t(g) <= oldestFirst.size();
             ++g) {
            const GameSummary& summary = oldestFirst[std::size_t(g - 1)];
            ++p.games;
            if (summary.outcome == Outcome::won) {
                ++p.wins;
                p.rowsOfWins += summary.rows;
            }
        }
        points.push_back(p);
    }
    return points;
}

} // namespace hb
