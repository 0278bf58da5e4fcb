#pragma once
#include "HistoryRecords.h"
#include "HistoryStatistics.h"
#include "HistoryTrend.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hb {

// What can go wrong with the history file, as the player is told.
enum class HistoryFault {
    none,
    unwritable,    // the folder cannot be made, the file cannot be written, the disk is full
    locked,        // another program held the file past the busy timeout
    renamedBroken, // the file was no history or failed its check: renamed, a new one started
    newerVersion,  // written by a newer program: read, never written
    refused,       // this write can never succeed (its game is no longer in the file)
};

// How the history came to be open.
struct HistoryOpened {
    enum class Access { readWrite, readOnly, none };
    Access access = Access::none;
    HistoryFault fault = HistoryFault::none;
    std::string detail; // the file concerned, or what the database said
};

// What a store tells its user later, on the user's thread: that an open
// begun in the background has ended, and that the history was read anew
// after another program changed it.
struct HistoryStoreEvents {
    std::function<void(const HistoryOpened&)> opened;
    std::function<void()> changed;
};

// The file that keeps every game. Each write is one transaction: it is in
// the file whole or not at all.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    // Opens (and when needed creates or migrates) the history; called
    // before anything else, and again after an open that found the file
    // locked. Returns how it opened, or nothing when the store opens in the
    // background: `events.opened` then tells it once that is done.
    virtual std::optional<HistoryOpened> open(HistoryStoreEvents events) = 0;
    // Waits for an open under way in the background and tells its outcome
    // now, through `events.opened`; nothing when none is under way.
    virtual void finishOpening() {}
    virtual HistoryFault addGame(const GameStart& start, GameId& id) = 0;
    virtual HistoryFault addRow(GameId id, const CheckedRow& row) = 0;
    virtual HistoryFault endGame(GameId id, const GameEnd& end) = 0;
    // The games of a choice, newest first, test-mode games left out. A game
    // without an end reads as abandoned.
    virtual std::vector<GameSummary> games(const HistoryChoice& choice) = 0;
    // The statistics of a choice, `leftOut` (the game being played) not
    // counted. The default counts games().
    virtual HistoryStatistics statistics(const HistoryChoice& choice, std::optional<GameId> leftOut);
    // How the games of a choice went (TrendCounts::points over them),
    // `leftOut` not counted. The default counts games().
    virtual std::vector<TrendPoint> trend(const HistoryChoice& choice, std::optional<GameId> leftOut);
    // Up to `count` games of a choice that come before `after` (all of
    // them when none), newest first, `leftOut` left out: the list reads a
    // long history a page at a time. The default takes them from games().
    virtual std::vector<GameSummary> gamesBefore(const HistoryChoice& choice,
                                                 const std::optional<GamePlace>& after, std::size_t count,
                                                 std::optional<GameId> leftOut);
    // Deletes ended games and their rows, all of them or none; the
    // statistics follow. A game being played is never deleted. A store that
    // cannot delete refuses (the default).
    virtual HistoryFault deleteGames(const std::vector<GameId>& ids);
    // Up to `count` games of a choice in `order` that are listed after
    // `after` (from the first when none), `leftOut` left out: the list reads
    // a page at a time from the last game it holds. The default sorts
    // games().
    virtual std::vector<GameSummary> gamesSorted(const HistoryChoice& choice, const ListOrder& order,
                                                 const std::optional<GameSummary>& after, std::size_t count,
                                                 std::optional<GameId> leftOut);
    // One game in full by id, test-mode games included; nothing for an id
    // the history does not hold.
    virtual std::optional<GameRecord> game(GameId id) = 0;
    // The game that ended last (test-mode games included); nothing when no
    // game has ended.
    virtual std::optional<GameId> lastEndedGame() = 0;
    // Every player name of the games counted, sorted.
    virtual std::vector<std::string> players() = 0;
    // The file's place, for messages.
    virtual std::string location() const = 0;
};

// The games of `newestFirst` (newest first, as games() lists them) that
// come before `after`, up to `count`, `leftOut` left out.
std::vector<GameSummary> pageOf(const std::vector<GameSummary>& newestFirst,
                                const std::optional<GamePlace>& after, std::size_t count,
                                std::optional<GameId> leftOut);

} // namespace hb
