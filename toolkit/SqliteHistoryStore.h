#pragma once
#include "game/HistoryStore.h"
#include "game/HistoryTally.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QObject;

namespace hb {

// The game history in an SQLite file through Qt SQL: WAL journal, foreign
// keys on. Opening checks the file (a regular file only, and so each journal
// beside it; `PRAGMA quick_check`), renames one that is no history or fails
// the check, opens a file of a newer version read-only and migrates an older
// one forward, one transaction per version, then reads the games once into
// the statistics' counts (HistoryTally). The player's history does all that
// on a worker thread, so that a long history never holds up the window; the
// writes of a game then go through a connection of the opening thread with
// a short busy timeout. Memory follows the players, never the games: the
// list reads a page at a time. A change by another program (SQLite's
// data_version) makes the counts be read again, on the worker too.
class SqliteHistoryStore : public HistoryStore {
public:
    // The history version this program writes.
    static constexpr int schemaVersion = 3;
    // How long a write waits for another program's lock: a check never holds
    // the window up for longer; a write that could not wait is tried again
    // at the next event.
    static constexpr int defaultBusyTimeoutMs = 60;
    // How long the opening (on its worker) waits for a lock.
    static constexpr int openBusyTimeoutMs = 3000;
    enum class Opening { inPlace, onWorker };

    SqliteHistoryStore(); // the player's history, at defaultFile(), opened on a worker (in place on Windows)
    explicit SqliteHistoryStore(const QString& file, int busyTimeoutMs = defaultBusyTimeoutMs,
                                Opening opening = Opening::inPlace);
    ~SqliteHistoryStore() override;
    SqliteHistoryStore(const SqliteHistoryStore&) = delete;
    SqliteHistoryStore& operator=(const SqliteHistoryStore&) = delete;

    // QStandardPaths::AppDataLocation + "/history.sqlite".
    static QString defaultFile();

    std::optional<HistoryOpened> open(HistoryStoreEvents events) override;
    void finishOpening() override;
    HistoryFault addGame(const GameStart& start, GameId& id) override;
    HistoryFault addRow(GameId id, const CheckedRow& row) override;
    HistoryFault endGame(GameId id, const GameEnd& end) override;
    std::vector<GameSummary> games(const HistoryChoice& choice) override;
    HistoryStatistics statistics(const HistoryChoice& choice, std::optional<GameId> leftOut) override;
    std::vector<TrendPoint> trend(const HistoryChoice& choice, std::optional<GameId> leftOut) override;
    std::vector<GameSummary> gamesBefore(const HistoryChoice& choice, const std::optional<GamePlace>& after,
                                         std::size_t count, std::optional<GameId> leftOut) override;
    std::vector<GameSummary> gamesSorted(const HistoryChoice& choice, const ListOrder& order,
                                         const std::optional<GameSummary>& after, std::size_t count,
                                         std::optional<GameId> leftOut) override;
    std::vector<std::string> players() override;
    HistoryFault deleteGames(const std::vector<GameId>& ids) override;
    std::optional<GameRecord> game(GameId id) override;
    std::optional<GameId> lastEndedGame() override;
    std::string location() const override;

    QString file() const { return file_; }
    // True while a worker opens the history or reads it anew.
    bool busy() const;

    // What a reading of the file hands back (defined in the source).
    struct Reading;

private:
    struct Connection;
    enum class Job { none, opening, rereading };
    // A game this store started and has not ended yet.
    struct OwnGame {
        GameSummary summary;
        bool testMode = false;
    };
    using EndPlace = std::pair<std::string, GameId>; // when a game ended, and its id

    // Reads the file with a connection of its own, on any thread: with
    // `open`, checks and migrates it first.
    Reading read(bool open, std::vector<GameId> leftOut) const;
    void start(Job job);
    // Takes the worker's reading on the opening thread.
    void takeReading();
    HistoryOpened attach(Reading& reading);
    void disconnect();
    // Reads the counts again when another program has changed the file.
    void rereadIfChanged();
    std::vector<GameSummary> select(const HistoryChoice& choice, const std::optional<GamePlace>& after,
                                    std::optional<std::size_t> count, std::optional<GameId> leftOut);
    // Hands each game of the choice to `take` in the order asked; false
    // when the file could not be read. All of them oldest first (counting)
    // hands only what StatisticsCounts reads of each.
    // `order` replaces the order by date, from the game after `listedAfter`:
    // with `sameKey` those equal to it in the order's column only.
    bool select(const HistoryChoice& choice, const std::optional<GamePlace>& after,
                std::optional<std::size_t> count, std::optional<GameId> leftOut, bool oldestFirst,
                const std::function<void(GameSummary&&)>& take, const ListOrder* order = nullptr,
                const GameSummary* listedAfter = nullptr, bool sameKey = false,
                const std::optional<GamePlace>& upTo = std::nullopt);
    // A range of dates counted: the games of its first block read from the
    // file, the rest from the tally's blocks; the last one is kept until
    // the history or the choice changes (the window asks for the figures,
    // then for the trend).
    struct RangeRead {
        HistoryChoice choice;
        std::optional<GameId> leftOut;
        std::uint64_t ends = 0;
        StatisticsCounts counts;
        std::vector<GameSummary> first; // the range's first games, oldest first
    };
    const RangeRead& readRange(const HistoryChoice& choice, std::optional<GameId> leftOut);

    QString file_;
    int busyTimeoutMs_;
    Opening opening_;
    QString connectionName_;
    std::unique_ptr<QObject> context_; // receives the worker's word; gone with the store
    std::unique_ptr<Connection> db_;
    bool writable_ = false;
    HistoryStoreEvents events_;
    HistoryTally tally_;
    std::optional<EndPlace> lastEnded_;
    std::map<GameId, OwnGame> own_;
    std::optional<qint64> dataVersion_;
    std::uint64_t ends_ =
        0; // games ended or deleted through this store, to tell a reading that is out of date
    std::uint64_t endsAtReading_ = 0;

    Job job_ = Job::none;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::unique_ptr<Reading> done_; // under mutex_
    std::optional<RangeRead> range_;
};

} // namespace hb
