#pragma once
// The game history's records: what is written when a game starts, at each
// checked row and when it ends, and what is read back for the statistics.
// Times are UTC texts in ISO 8601 ("2026-12-20T09:15:02Z"); codes and
// guesses are 1-based palette positions ("3516").
#include "Colour.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace hb {

enum class Outcome { won, lost, quit, abandoned };

// "won", "lost", "quit", "abandoned": the texts of the history file.
const char* outcomeText(Outcome outcome);
std::optional<Outcome> outcomeFromText(const std::string& text);

using GameId = std::int64_t;

// A game at Start Game. `started` is filled by the recorder.
struct GameStart {
    std::string started;
    std::string player;
    int positions = 4;
    int colours = 6;
    bool repeats = true; // colours may repeat in the code
    bool preview = false;
    bool timed = false;
    bool testMode = false;
    std::string palette; // the eight colours in play, "#RRGGBB" comma-separated
    bool operator==(const GameStart&) const = default;
};

// One checked row.
struct CheckedRow {
    int row = 0; // 1..10
    std::string guess;
    int blacks = 0;
    int whites = 0;
    std::optional<int> seconds; // game time at the check; none when untimed
    bool operator==(const CheckedRow&) const = default;
};

// The end of a game. `ended` is filled by the recorder.
struct GameEnd {
    Outcome outcome = Outcome::abandoned;
    std::string ended;
    std::optional<int> seconds; // game time at the end; none when untimed
    std::string code;
    bool operator==(const GameEnd&) const = default;
};

// An ended game as the statistics window lists it. A game the history holds
// without an end (its program was killed) reads as abandoned.
struct GameSummary {
    GameId id = 0;
    std::string started;
    std::string ended;
    std::string player;
    int positions = 4;
    int colours = 6;
    bool timed = false;
    std::optional<int> seconds;
    Outcome outcome = Outcome::abandoned;
    int rows = 0;        // rows checked
    bool repeats = true; // colours may repeat in the code
    bool preview = false;
    bool operator==(const GameSummary&) const = default;
};

// Where a game stands in the history's order: by the time it started, two
// games started in the same second by their id.
struct GamePlace {
    std::string started;
    GameId id = 0;
    bool operator==(const GamePlace&) const = default;
    bool operator<(const GamePlace& other) const {
        return std::tie(started, id) < std::tie(other.started, other.id);
    }
};
inline GamePlace placeOf(const GameSummary& game) {
    return {game.started, game.id};
}

// One game in full, as the analysis reads it: how it was started, its rows
// in row order (a history of an older version may miss some), and its end.
// A game the history holds without an end (its program was killed) has none
// and counts as abandoned.
struct GameRecord {
    GameId id = 0;
    GameStart start;
    std::vector<CheckedRow> rows;
    std::optional<GameEnd> end;
    Outcome outcome() const { return end ? end->outcome : Outcome::abandoned; }
    bool operator==(const GameRecord&) const = default;
};

// The game aids a game was played with: the preview, and a code without
// repeated colours. `any` chooses games of every kind.
enum class Aids { any, none, previewOnly, noRepeatsOnly, both };
Aids aidsOf(const GameSummary& game);

// Which games the statistics count: a game type (gameTypeIndex) or all of
// them, a player or all of them, the aids, and the games started at or after
// a moment or all of them. Test-mode games are never counted.
struct HistoryChoice {
    std::optional<int> gameType;
    std::optional<std::string> player;
    Aids aids = Aids::any;
    std::optional<std::string> since = std::nullopt; // UTC, as `started` is written
    bool operator==(const HistoryChoice&) const = default;
};

// How the statistics window lists the games: by a column, each way; games
// equal in it by their place in the history, the same way.
enum class ListColumn { date, player, gameType, outcome, rows, time };
struct ListOrder {
    ListColumn column = ListColumn::date;
    bool descending = true;
    bool operator==(const ListOrder&) const = default;
};
// True when `a` is listed before `b`. Outcomes go won, lost, quit,
// abandoned; an untimed game's time before any time.
bool listedBefore(const GameSummary& a, const GameSummary& b, const ListOrder& order);

// True when a game belongs to the choice.
bool inChoice(const GameSummary& game, const HistoryChoice& choice);

// "#RRGGBB,#RRGGBB,..." for the eight colours in play.
std::string paletteText(const std::array<ColourValue, 8>& colours);
// The 1-based palette position of each colour: "3516". A colour the palette
// does not hold is written "0".
std::string positionsText(const std::vector<ColourValue>& colours, const std::array<ColourValue, 8>& palette);

} // namespace hb
