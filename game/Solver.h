#pragma once
// The code-breaking solver: marking on a compact code form, the codes still
// possible after a game's rows, a suggested next guess and whole games played
// by the solver. Used to analyse ended games; it never plays during a game.
//
// Codes. A code of a game type is a compact integer: its palette positions
// (0-based, 0 to colours - 1, one per position) read as the digits of a
// number in base `colours`, position 0 the most significant digit. So the
// codes of a type are 0 to colours^positions - 1, and their order is the
// order of the colour rows read from position 0. Every such code is a valid
// guess; with repeats banned only the codes without a repeated colour can be
// the hidden code (`canBeCode`).
//
// Strategy of `suggest`, deterministic (the same rows give the same guess):
// - no rows: a fixed opening per type (Solver.cpp tells how each was chosen);
// - one code possible: that code; two: the lower one;
// - otherwise every guess counts, but colours that no row has used yet are
//   interchangeable, so only guesses that bring in new colours in palette
//   order are scored;
// - guesses are ranked by how evenly they split the possible codes: the
//   smallest sum of n log n over the groups of equal marks (the most
//   information on average), then the most groups, then a guess that could
//   be the code, then the lower code;
// - four positions, while the possible codes are few enough (308 of six
//   colours, 97 of eight): a look-ahead. The best few guesses of the ranking
//   are played out, each group recursively with fewer candidates at each
//   depth, and the guess with the smallest total number of guesses over all
//   possible codes wins. The work is capped by a count of mark look-ups,
//   not by time, so a position always gets the same answer;
// - otherwise the ranking alone; with many codes and guesses it ranks over
//   a fixed, evenly spread sample of the possible codes first and then the
//   best 32 again over all of them.
// A guess is only ever suggested if it splits the possible codes or could be
// the code itself, so a game played by the solver always ends.
//
// Each type's tables are built on first use and never change afterwards, so
// every function may be called from several threads at once.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hb::solver {

// A game type: 4 or 6 positions, 6 or 8 colours, and whether the hidden code
// may hold a colour more than once. Guesses may always repeat colours.
struct GameType {
    int positions = 4;
    int colours = 6;
    bool repeats = true;
    bool operator==(const GameType&) const = default;
};

using Code = std::uint32_t;

struct Marks {
    int blacks = 0;
    int whites = 0;
    bool operator==(const Marks&) const = default;
};

// One checked row: the guess and the marks it earned.
struct Row {
    Code guess = 0;
    Marks marks;
    bool operator==(const Row&) const = default;
};

// How a guess splits a set of possible codes into groups of equal marks.
struct Split {
    std::size_t groups = 0;
    std::size_t largest = 0;
};

struct PlayedCodes {
    std::vector<int> guesses; // per code, the rows the solver needed
    std::chrono::nanoseconds slowest{0};
};

// True for the four types of the game: 4 or 6 positions, 6 or 8 colours.
bool isValid(GameType type);

// colours^positions: the number of guesses of the type; 0 for an invalid type.
std::uint32_t guessCount(GameType type);

// The code of one palette position (0-based) per game position; nothing for
// a wrong length or a colour outside the type.
std::optional<Code> toCode(GameType type, std::span<const int> colours);

// The palette positions (0-based) of a code, one per game position; empty
// for a code outside the type.
std::vector<int> toColours(GameType type, Code code);

// Whether the code can be a hidden code of the type (in range, and without a
// repeated colour when repeats are banned).
bool canBeCode(GameType type, Code code);

// The marks of `guess` against `code` by the board's rule: blacks for equal
// positions, then one white for each further code position whose colour an
// unused guess position holds. Nothing when either is outside the type.
std::optional<Marks> mark(GameType type, Code code, Code guess);

// Every code that can be hidden and gives each row its marks, in increasing
// order; the whole space, never a sample. Empty when no code fits or a row's
// guess is outside the type.
std::vector<Code> possibleCodes(GameType type, std::span<const Row> rows);
std::size_t possibleCount(GameType type, std::span<const Row> rows);

// The solver's next guess after the rows; nothing when no code fits them.
// Where a stored strategy (SolverTables.h) is kept for the type and every
// row played its guess, the strategy's guess; otherwise the search above.
std::optional<Code> suggest(GameType type, std::span<const Row> rows);

// The search's guess after the rows, whatever a stored strategy would play.
std::optional<Code> searchSuggestion(GameType type, std::span<const Row> rows);

// A stored strategy at the position some rows reach by playing its guesses:
// its next guess, the codes possible there and the guesses it needs for them
// from here on, in total and at most for one.
struct StrategyPosition {
    Code guess = 0;
    std::size_t codes = 0;
    std::uint64_t total = 0;
    int worst = 0;
};

// Nothing when the type keeps no strategy or a row leaves it (another guess,
// or marks that end the game or cannot occur).
std::optional<StrategyPosition> strategyPosition(GameType type, std::span<const Row> rows);

// The rows still needed after `rows`, on average over the codes they leave
// possible: 0 once a row is all black; the stored strategy's exact figure
// where it reaches the position; else the solver playing each possible code
// from here, when they are at most `playLimit`. Nothing otherwise, or when no
// code fits the rows.
std::optional<double> expectedRows(GameType type, std::span<const Row> rows, std::size_t playLimit = 64);

// The solver's rows after `rows` against `secret`, the last one all black;
// empty when the secret does not give the rows their marks or a row is
// already all black.
std::vector<Row> playOn(GameType type, std::span<const Row> rows, Code secret);

// The groups `guess` leaves among `possible` (codes of the type).
Split split(GameType type, std::span<const Code> possible, Code guess);

// The solver playing a whole game from the start against `secret`: its rows,
// the last one all black. Empty for a secret that cannot be a hidden code.
std::vector<Row> playGame(GameType type, Code secret);

// A clock for timing the suggestions, read on the calling thread.
using TimeReader = std::chrono::nanoseconds (*)();

// The solver playing each of `secrets` from the start, every position met
// on the way suggested once for all the codes that reach it. A code that
// cannot be hidden gets 0 guesses. Suggestions are timed with `now`, the
// steady clock when none is given.
PlayedCodes playAll(GameType type, std::span<const Code> secrets, TimeReader now = nullptr);

} // namespace hb::solver
