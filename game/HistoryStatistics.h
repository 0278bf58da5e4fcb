#pragma once
// The figures of the statistics window, computed from the games of a choice.
#include "HistoryRecords.h"
#include "Wording.h"

#include <array>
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
    bool operator==(const HistoryStatistics&) const = default;
};

// `newestFirst` as the history lists a choice. Rounding is to the nearest,
// halves up.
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
