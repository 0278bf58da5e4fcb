#pragma once
// The figures of the statistics window, computed from the games of a choice.
#include "HistoryRecords.h"
#include "Wording.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hb {

// Bars of the guess chart: won games by rows used (1..10), then games lost.
inline constexpr std::size_t guessBars = 11;
inline constexpr std::size_t lostBar = 10;

struct HistoryStatistics {
    int played = 0; // every ended game: won, lost, quit or abandoned
    int won = 0;
    std::optional<int> winPercent;     // whole percent; none when nothing was played
    int currentStreak = 0;             // won games since the newest game that was not won
    int bestStreak = 0;                // the longest run of won games
    std::optional<int> averageTenths;  // rows of won games, in tenths of a row
    std::optional<int> averageSeconds; // won timed games, whole seconds
    std::array<int, guessBars> bars{};
    // The records: the fewest rows of a won game, the fastest won timed
    // game, and when the best streak's first and last games started (the
    // earliest of equal streaks; empty without one).
    std::optional<int> fewestRows;
    std::optional<int> fastestSeconds;
    std::string bestStreakFirst, bestStreakLast;
    bool operator==(const HistoryStatistics&) const = default;
};

// The counts behind the figures, taken one game at a time in the order the
// games started (oldest first), so that a long history is counted once and
// kept up to date by adding each game that ends.
class StatisticsCounts {
public:
    void add(const GameSummary& game);
    // Adds the counts of games that all came after these: the two as one.
    void append(const StatisticsCounts& later);
    int played() const { return played_; }
    // Rounding is to the nearest, halves up.
    HistoryStatistics statistics() const;

private:
    int played_ = 0;
    int won_ = 0;
    std::int64_t rowsOfWins_ = 0, timedWins_ = 0, secondsOfWins_ = 0;
    int run_ = 0; // won games since the last one that was not won
    int bestRun_ = 0;
    std::array<int, guessBars> bars_{};
    std::optional<int> fewestRows_, fastestSeconds_;
    std::string runFirst_, bestFirst_, bestLast_;
    // What joining later games needs: the run of won games the counts begin
    // with, the day its last game started, and when the first and last
    // games started.
    int lead_ = 0;
    std::string leadLast_, first_, last_;
};

// `newestFirst` as the history lists a choice.
HistoryStatistics computeStatistics(const std::vector<GameSummary>& newestFirst);

// The figures as the window shows them; "-" where there is nothing to count.
struct StatisticsTexts {
    std::string played;
    std::string won;
    std::string winPercent;
    std::string currentStreak;
    std::string bestStreak;
    std::string averageGuesses; // one decimal: "4.5"
    std::string averageTime;    // hh:mm:ss
    bool operator==(const StatisticsTexts&) const = default;
};
StatisticsTexts statisticsTexts(const HistoryStatistics& statistics, const Wording& words = englishWording());

// "-" for an untimed game, else hh:mm:ss.
std::string gameTimeText(const std::optional<int>& seconds);

} // namespace hb
