#pragma once
#include "game/HistoryStore.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace hb {

// The game history in an SQLite file through Qt SQL: WAL journal, foreign
// keys on, a busy timeout for a file another copy of the program is
// writing. Opening checks the file (a regular file only, `PRAGMA
// quick_check`), renames one that is no history or fails the check, opens a
// file of a newer version read-only and migrates an older one forward, one
// transaction per version. The games the statistics count are read once
// and then kept in memory as this store writes them, so that any choice of a
// long history is counted at once; a change by another copy of the program
// (SQLite's data_version) makes it read them again.
class SqliteHistoryStore : public HistoryStore {
public:
    // The history version this program writes.
    static constexpr int schemaVersion = 1;
    static constexpr int defaultBusyTimeoutMs = 3000;

    SqliteHistoryStore(); // the player's history, at defaultFile()
    explicit SqliteHistoryStore(const QString& file, int busyTimeoutMs = defaultBusyTimeoutMs);
    ~SqliteHistoryStore() override;
    SqliteHistoryStore(const SqliteHistoryStore&) = delete;
    SqliteHistoryStore& operator=(const SqliteHistoryStore&) = delete;

    // QStandardPaths::AppDataLocation + "/history.sqlite".
    static QString defaultFile();

    HistoryOpened open() override;
    HistoryFault addGame(const GameStart& start, GameId& id) override;
    HistoryFault addRow(GameId id, const CheckedRow& row) override;
    HistoryFault endGame(GameId id, const GameEnd& end) override;
    std::vector<GameSummary> games(const HistoryChoice& choice) override;
    std::vector<std::string> players() override;
    std::optional<GameRecord> game(GameId id) override;
    std::optional<GameId> lastEndedGame() override;
    std::string location() const override;

    QString file() const { return file_; }

private:
    struct Connection;
    enum class Check { history, empty, foreign, newer, locked, failed };

    HistoryOpened openChecked(bool afterRename);
    bool connect(bool readOnly);
    void disconnect();
    Check check(QString& detail);
    bool migrate(int from, QString& detail, HistoryFault& fault);
    QString renameBroken();
    // Brings the games in memory up to date with the file.
    void load();
    GameSummary* cached(GameId id);

    QString file_;
    int busyTimeoutMs_;
    QString connectionName_;
    std::unique_ptr<Connection> db_;
    bool writable_ = false;
    std::vector<GameSummary> cache_; // by id, test-mode games left out
    std::optional<qint64> dataVersion_;
};

} // namespace hb
