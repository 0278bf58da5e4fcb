#pragma once
// The analysis of one ended game against the solver: for each row the codes
// still possible before and after it, whether its guess could have been the
// code, and what the solver would have played there; then a closing line in
// words. Pure functions of the game's record, so a window can run them row by
// row off its own thread.
#include "HistoryRecords.h"
#include "Solver.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hb {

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
// The solver finds this code in 5 rows."
std::string analysisSummary(const GameRecord& game, std::span<const RowAnalysis> rows,
                            std::optional<int> solverRows);
// All of it at once.
GameAnalysis analyseGame(const GameRecord& game);

} // namespace hb
