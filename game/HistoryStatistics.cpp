/*
 * Counts games into running totals and turns these into the figures and texts of the statistics
 * window. Games must arrive oldest first, since streaks depend on order; computeStatistics
 * therefore walks its newest-first list backwards. Two sets of counts can also be joined, which
 * needs the winning run at each end as well as the totals.
 */
#include "HistoryStatistics.h"

#include "TimeText.h"

#include <algorithm>
#include <cstdint>

namespace hb {

namespace {

// numerator / denominator to the nearest whole number, halves up;
// denominator > 0 and numerator >= 0.
int rounded(std::int64_t numerator, std::int64_t denominator) {
    // Doubling both sides adds the half without fractions: 5 over 2 gives (10 + 2) / 4 = 3.
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

} // namespace

void StatisticsCounts::add(const GameSummary& game) {
    if (played_ == 0)
        first_ = game.started;
    last_ = game.started;
    // The two are equal only while every game so far was won, so this must be tested before
    // played_ goes up.
    if (game.outcome == Outcome::won && lead_ == played_) {
        ++lead_;
        leadLast_ = game.started;
    }
    ++played_;
    if (game.outcome != Outcome::won) {
        run_ = 0;
        if (game.outcome == Outcome::lost)
            ++bars_[lostBar];
        return;
    }
    ++won_;
    if (run_++ == 0)
        runFirst_ = game.started;
    // Only a longer run replaces the best, so the earliest of equal streaks stays.
    if (run_ > bestRun_) {
        bestRun_ = run_;
        bestFirst_ = runFirst_;
        bestLast_ = game.started;
    }
    rowsOfWins_ += game.rows;
    fewestRows_ = std::min(fewestRows_.value_or(game.rows), game.rows);
    // Rows outside 1..10 have no bar, and row 11 would land in the bar of lost games; such a win
    // still counts in the average.
    if (game.rows >= 1 && game.rows <= 10)
        ++bars_[static_cast<std::size_t>(game.rows - 1)];
    if (game.timed && game.seconds) {
        ++timedWins_;
        secondsOfWins_ += *game.seconds;
        fastestSeconds_ = std::min(fastestSeconds_.value_or(*game.seconds), *game.seconds);
    }
}

void StatisticsCounts::append(const StatisticsCounts& later) {
    if (later.played_ == 0)
        return;
    if (played_ == 0) {
        *this = later;
        return;
    }
    // The run across the join; of equal streaks the earliest is kept, and
    // the joined one begins after any of these and before any of later's.
    const int joined = run_ + later.lead_;
    // With a run of 2 at the end here and 3 wins at the start of later, the joined streak is 5. It
    // can beat bestRun_ only when later begins with a win, as run_ alone never exceeds bestRun_.
    if (joined > bestRun_) {
        bestRun_ = joined;
        bestFirst_ = run_ > 0 ? runFirst_ : later.first_;
        bestLast_ = later.lead_ > 0 ? later.leadLast_ : last_;
    }
    if (later.bestRun_ > bestRun_) {
        bestRun_ = later.bestRun_;
        bestFirst_ = later.bestFirst_;
        bestLast_ = later.bestLast_;
    }
    // The opening run grows only if every game here was won. This compares with the old played_,
    // so the totals are added further down.
    if (lead_ == played_ && later.lead_ > 0) {
        lead_ += later.lead_;
        leadLast_ = later.leadLast_;
    }
    // When later holds nothing but wins, the current run carries on across the join; otherwise a
    // game not won broke it and later's own run replaces it.
    if (later.run_ == later.played_) {
        if (run_ == 0)
            runFirst_ = later.first_;
        run_ += later.run_;
    } else {
        run_ = later.run_;
        runFirst_ = later.runFirst_;
    }
    played_ += later.played_;
    won_ += later.won_;
    rowsOfWins_ += later.rowsOfWins_;
    timedWins_ += later.timedWins_;
    secondsOfWins_ += later.secondsOfWins_;
    for (std::size_t i = 0; i < guessBars; ++i)
        bars_[i] += later.bars_[i];
    if (later.fewestRows_)
        fewestRows_ = std::min(fewestRows_.value_or(*later.fewestRows_), *later.fewestRows_);
    if (later.fastestSeconds_)
        fastestSeconds_ = std::min(fastestSeconds_.value_or(*later.fastestSeconds_), *later.fastestSeconds_);
    last_ = later.last_;
}

HistoryStatistics StatisticsCounts::statistics() const {
    HistoryStatistics s;
    s.played = played_;
    s.won = won_;
    s.currentStreak = run_;
    s.bestStreak = bestRun_;
    s.bars = bars_;
    s.fewestRows = fewestRows_;
    s.fastestSeconds = fastestSeconds_;
    s.bestStreakFirst = bestFirst_;
    s.bestStreakLast = bestLast_;
    if (played_ > 0)
        s.winPercent = rounded(100 * std::int64_t(won_), played_);
    if (won_ > 0)
        s.averageTenths = rounded(10 * rowsOfWins_, won_);
    if (timedWins_ > 0)
        s.averageSeconds = rounded(secondsOfWins_, timedWins_);
    return s;
}

HistoryStatistics computeStatistics(const std::vector<GameSummary>& newestFirst) {
    StatisticsCounts counts;
    for (auto game = newestFirst.rbegin(); game != newestFirst.rend(); ++game)
        counts.add(*game);
    return counts.statistics();
}

std::string gameTimeText(const std::optional<int>& seconds) {
    if (!seconds)
        return "-";
    // A negative time is shown as zero. 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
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
