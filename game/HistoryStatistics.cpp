#include "HistoryStatistics.h"

#include "TimeText.h"

#include <algorithm>
#include <cstdint>

namespace hb {

namespace {

// numerator / denominator to the nearest whole number, halves up;
// denominator > 0 and numerator >= 0.
int rounded(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

} // namespace

HistoryStatistics computeStatistics(const std::vector<GameSummary>& newestFirst) {
    HistoryStatistics s;
    std::int64_t rowsOfWins = 0, timedWins = 0, secondsOfWins = 0;
    bool streakBroken = false;
    int run = 0;
    for (const GameSummary& game : newestFirst) {
        ++s.played;
        if (game.outcome == Outcome::won) {
            ++s.won;
            ++run;
            s.bestStreak = std::max(s.bestStreak, run);
            if (!streakBroken)
                ++s.currentStreak;
            rowsOfWins += game.rows;
            if (game.rows >= 1 && game.rows <= 10)
                ++s.bars[static_cast<std::size_t>(game.rows - 1)];
            if (game.timed && game.seconds) {
                ++timedWins;
                secondsOfWins += *game.seconds;
            }
        } else {
            run = 0;
            streakBroken = true;
            if (game.outcome == Outcome::lost)
                ++s.bars[lostBar];
        }
    }
    if (s.played > 0)
        s.winPercent = rounded(100 * std::int64_t(s.won), s.played);
    if (s.won > 0)
        s.averageTenths = rounded(10 * rowsOfWins, s.won);
    if (timedWins > 0)
        s.averageSeconds = rounded(secondsOfWins, timedWins);
    return s;
}

std::string gameTimeText(const std::optional<int>& seconds) {
    if (!seconds)
        return "-";
    const int total = std::max(0, *seconds);
    return clockText(total / 3600, total / 60 % 60, total % 60);
}

StatisticsTexts statisticsTexts(const HistoryStatistics& s, const Wording& words) {
    StatisticsTexts t;
    t.played = words.number(s.played);
    t.won = words.number(s.won);
    t.winPercent = s.winPercent ? words.number(*s.winPercent) : "-";
    // Streaks need a game to run over; the counts are 0 without one.
    t.currentStreak = s.played > 0 ? words.number(s.currentStreak) : "-";
    t.bestStreak = s.played > 0 ? words.number(s.bestStreak) : "-";
    t.averageGuesses = s.averageTenths ? words.tenths(*s.averageTenths) : "-";
    t.averageTime = s.averageSeconds ? gameTimeText(s.averageSeconds) : "-";
    return t;
}

} // namespace hb
