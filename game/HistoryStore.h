#pragma once
#include "HistoryRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace hb {

// What can go wrong with the history file, as the player is told.
enum class HistoryFault {
    none,
    unwritable,    // the folder cannot be made, the file cannot be written, the disk is full
    locked,        // another copy of the program held the file past the busy timeout
    renamedBroken, // the file was no history or failed its check: renamed, a new one started
    newerVersion,  // written by a newer program: read, never written
};

// How the history came to be open.
struct HistoryOpened {
    enum class Access { readWrite, readOnly, none };
    Access access = Access::none;
    HistoryFault fault = HistoryFault::none;
    std::string detail; // the file concerned, or what the database said
};

// The file that keeps every game. Each write is one transaction: it is in
// the file whole or not at all.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    // Opens (and when needed creates or migrates) the history; called once
    // before anything else.
    virtual HistoryOpened open() = 0;
    virtual HistoryFault addGame(const GameStart& start, GameId& id) = 0;
    virtual HistoryFault addRow(GameId id, const CheckedRow& row) = 0;
    virtual HistoryFault endGame(GameId id, const GameEnd& end) = 0;
    // The games of a choice, newest first, test-mode games left out. A game
    // without an end reads as abandoned.
    virtual std::vector<GameSummary> games(const HistoryChoice& choice) = 0;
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

} // namespace hb
