#pragma once
// The analysis of one ended game against the solver: for each row the codes
// still possible before and after it, whether its guess could have been the
// code, and what the solver would have played there; then a closing line in
// words. Pure functions of the game's record, so a window can run them row by
// row off its own thread.
#include "HistoryRecords.h"
#include "Solver.h"
#include "Wording.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hb {

// A word on a row, judged against the solver's guess at the same point and
// the same code:
// - wasted: the row could not change what was possible (every code possible
//   before it gives it the marks it got) and was not the code;
// - best possible: the row found the code, or gained at least the solver's
//   bits (left no more codes than the solver's guess would have);
// - good: at least half the solver's bits;
// - weak: less than half;
// - none: no word, for a history without the code or a row not readable.
enum class RowVerdict { none, bestPossible, good, weak, wasted };

// "best possible", "good", "weak", "wasted"; empty for none.
const char* verdictText(RowVerdict verdict);

// How many bits of the solver's a row must gain to be good.
constexpr double goodShare = 0.5;

// One row as the analysis tells it. A row whose guess or marks the history
// holds in a form no game writes (a colour outside the type, a wrong length,
// impossible marks) keeps its number and text and gets no figures.
struct RowAnalysis {
    int row = 0;            // 1..10, as recorded
    std::vector<int> guess; // palette positions 0-based; empty when unreadable
    int blacks = 0;
    int whites = 0;
    bool readable = false;
    std::size_t possibleBefore = 0; // codes that fit the readable rows before
    std::size_t possibleAfter = 0;  // ... and this one
    bool couldBeCode = false;       // the guess was one of the codes before
    std::vector<int> suggestion;    // the solver's guess here; empty when none
    // Codes the suggestion would have left against the game's code; nothing
    // when the history holds no code.
    std::optional<std::size_t> suggestionLeaves;
    std::size_t suggestionLargest = 0; // the largest group it splits them into
    // The information the row gained: log2 of the codes possible before over
    // those after, in bits (0 when no code fits the rows).
    double bits = 0;
    // What the solver's guess would have gained against the game's code;
    // nothing when the history holds no code.
    std::optional<double> suggestionBits;
    // The rows still needed after this one, on average over the codes it
    // leaves (solver::expectedRows: the stored strategy where it applies, the
    // solver's games over at most 64 codes of four positions or 4 of six
    // otherwise); nothing when more are left.
    std::optional<double> rowsToGo;
    RowVerdict verdict = RowVerdict::none;
    bool operator==(const RowAnalysis&) const = default;
};

struct GameAnalysis {
    std::vector<RowAnalysis> rows;
    std::optional<int> solverRows;
    std::string summary;
};

// Whether a row's marks are ones a game of `positions` markers can give:
// none negative, and no more than the positions together.
bool marksFit(int positions, int blacks, int whites);
// The solver's type of a game; nothing for one outside the four types.
std::optional<solver::GameType> analysisType(const GameRecord& game);
// The palette positions (0-based) of a history text of 1-based positions
// ("3516"); nothing when its length or a character does not fit the type.
std::optional<std::vector<int>> colourPositions(solver::GameType type, const std::string& text);

// Row `index` of game.rows, against the readable rows before it.
RowAnalysis analyseRow(const GameRecord& game, std::size_t index);
// The rows the solver needs for the game's code from the start; nothing when
// the history holds no code the type can hide. `stopped` is asked before each
// of the solver's guesses, so a caller can give up between them (nothing is
// returned then).
std::optional<int> solverRows(const GameRecord& game, const std::function<bool()>& stopped = {});
// "You found the code in 6 rows. Rows 2 and 4 could not have been the code.
// The solver finds this code in 5 rows. Your rows gained 10.34 bits of the
// 10.34 needed; the solver would have needed 5 rows." The bits are the rows'
// sum and log2 of the type's codes, to two decimals.
std::string analysisSummary(const GameRecord& game, std::span<const RowAnalysis> rows,
                            std::optional<int> solverRows, const Wording& words = englishWording());
// A number of bits to two decimals, "10.34" in English.
std::string bitsText(double bits, const Wording& words = englishWording());

// One of the solver's rows played on from a row of the game.
struct PlayedOnRow {
    std::vector<int> guess; // palette positions 0-based
    int blacks = 0;
    int whites = 0;
    std::size_t possibleAfter = 0;
    bool operator==(const PlayedOnRow&) const = default;
};

// The solver's rows after row `index` of game.rows (and the readable rows
// before it) against the game's code, until the code; empty when the
// history holds no code, the row is not readable or it found the code.
std::vector<PlayedOnRow> playOnFrom(const GameRecord& game, std::size_t index);

// All of it at once.
GameAnalysis analyseGame(const GameRecord& game);

} // namespace hb
