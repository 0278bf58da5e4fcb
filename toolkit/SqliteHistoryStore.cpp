/*
 * Keeps games and their checked rows in one SQLite file and answers the statistics from a copy of
 * the games in memory. open() has to come first: it checks, renames or migrates the file and
 * prepares the write statements, and until it ends with read-write access the writes are refused.
 * A game is then added, given rows and ended under the id from addGame(), each write going to the
 * file first and to the cache after it. games() and players() bring that cache up to date through
 * load(), while game() and lastEndedGame() query the file itself.
 */
#include "SqliteHistoryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <optional>
#include <set>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace hb {

namespace {

// Version 1 of the history, a contract for players who query the file
// themselves: columns are only ever added by a later version's migration.
const char* const schemaVersion1[] = {
    R"(CREATE TABLE games (
        id INTEGER PRIMARY KEY,
        started TEXT NOT NULL,
        ended TEXT,
        player TEXT NOT NULL DEFAULT '',
        positions INTEGER NOT NULL CHECK (positions IN (4, 6)),
        colours INTEGER NOT NULL CHECK (colours IN (6, 8)),
        repeats INTEGER NOT NULL CHECK (repeats IN (0, 1)),
        preview INTEGER NOT NULL CHECK (preview IN (0, 1)),
        timed INTEGER NOT NULL CHECK (timed IN (0, 1)),
        seconds INTEGER,
        outcome TEXT CHECK (outcome IN ('won', 'lost', 'quit', 'abandoned')),
        test_mode INTEGER NOT NULL CHECK (test_mode IN (0, 1)),
        code TEXT,
        palette TEXT NOT NULL))",
    R"(CREATE TABLE rows (
        game_id INTEGER NOT NULL REFERENCES games(id),
        row INTEGER NOT NULL CHECK (row BETWEEN 1 AND 10),
        guess TEXT NOT NULL,
        blacks INTEGER NOT NULL,
        whites INTEGER NOT NULL,
        seconds INTEGER,
        PRIMARY KEY (game_id, row)))",
    // The statistics choose games by player and type.
    "CREATE INDEX games_by_player ON games(player, positions, colours)",
};

struct Migration {
    const char* const* begin;
    const char* const* end;
};
// migrations[v] takes a file of version v to version v + 1.
const Migration migrations[] = {
    {std::begin(schemaVersion1), std::end(schemaVersion1)},
};
// migrate() indexes the table with the versions below schemaVersion, so raising that number
// without adding a step stops the build here instead of reading past the end.
static_assert(std::size(migrations) == SqliteHistoryStore::schemaVersion);

// SQLite's primary result codes that the store tells apart.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// SQLite's extended codes carry the primary code in their low byte: 517, a busy snapshot, is 2 *
// 256 + 5 and gives 5. An error without a numeric code gives -1, which matches none of the
// constants above.
int primaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xFF : -1;
}

HistoryFault faultOf(const QSqlError& error) {
    const int code = primaryCode(error);
    return code == sqliteBusy || code == sqliteLocked ? HistoryFault::locked : HistoryFault::unwritable;
}

// Numbers the connections: Qt registers them by name for the whole program, and a second one under
// the same name would replace the first.
std::atomic<int> connections{0};

// Only a regular file, or a link to one, is opened: a FIFO, socket, device
// or folder in its place is refused (SQLite would open some of them and
// block or fail oddly), and so is a link that leads nowhere, which SQLite
// would quietly create a file behind. Empty when the place is usable.
QString refusedPlace(const QString& file) {
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    // lstat() sees a link itself, not its target. A path with nothing there is usable, as SQLite
    // will create the file; any other error refuses the place.
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? QString() : QStringLiteral("cannot be examined");
    // stat() overwrites st with the link's target, so the test below judges what the link leads
    // to: a link to a FIFO is refused like the FIFO.
    if (S_ISLNK(st.st_mode) && ::stat(path.constData(), &st) != 0)
        return QStringLiteral("is a link that leads to no file");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("is not a regular file");
    return {};
#else
    const QFileInfo info(file);
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("is a link that leads to no file");
    if (info.exists() && !info.isFile())
        return QStringLiteral("is not a regular file");
    return {};
#endif
}

// A typed null binds as SQL NULL, which keeps an unknown time apart from a time of 0 seconds.
QVariant orNull(const std::optional<int>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

// Empty text is stored as NULL; game() reads NULL back as empty text, so the caller sees no
// difference.
QVariant textOrNull(const std::string& text) {
    return text.empty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString::fromStdString(text));
}

} // namespace

struct SqliteHistoryStore::Connection {
    QSqlDatabase db;
    std::optional<QSqlQuery> addGame, addRow, endGame;
};

SqliteHistoryStore::SqliteHistoryStore() : SqliteHistoryStore(defaultFile()) {}

SqliteHistoryStore::SqliteHistoryStore(const QString& file, int busyTimeoutMs)
    : file_(file), busyTimeoutMs_(busyTimeoutMs),
      connectionName_(QStringLiteral("history-%1").arg(connections.fetch_add(1))) {}

SqliteHistoryStore::~SqliteHistoryStore() {
    disconnect();
}

QString SqliteHistoryStore::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/history.sqlite";
}

std::string SqliteHistoryStore::location() const {
    return QDir::toNativeSeparators(file_).toStdString();
}

// Expects the previous connection to be gone. When opening fails, db_ stays in place so that the
// caller can read the error before it calls disconnect().
bool SqliteHistoryStore::connect(bool readOnly) {
    db_ = std::make_unique<Connection>();
    db_->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_->db.setDatabaseName(file_);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_->db.setConnectOptions(options);
    return db_->db.open();
}

// Qt wants the queries and handles of a connection gone before removeDatabase(), so the statements
// go first, then the database, and the name last. The cache goes too, because data_version numbers
// can be compared only within one connection.
void SqliteHistoryStore::disconnect() {
    if (!db_)
        return;
    db_->addGame.reset();
    db_->addRow.reset();
    db_->endGame.reset();
    db_->db.close();
    db_.reset();
    QSqlDatabase::removeDatabase(connectionName_);
    cache_.clear();
    dataVersion_.reset();
}

// Sorts the file into the cases openChecked() acts on. A fresh file has version 0 and no tables
// and is empty; version 0 with tables is foreign; version 1 counts as a history only with both
// tables. detail is filled when a query fails.
SqliteHistoryStore::Check SqliteHistoryStore::check(QString& detail) {
    QSqlQuery q(db_->db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        detail = q.lastError().text();
        const int code = primaryCode(q.lastError());
        if (code == sqliteBusy || code == sqliteLocked)
            return Check::locked;
        return code == sqliteNotADatabase || code == sqliteCorrupt ? Check::foreign : Check::failed;
    }
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        return Check::foreign;
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        detail = q.lastError().text();
        return Check::failed;
    }
    const int version = q.value(0).toInt();
    q.finish();
    // Asked before the tables are looked at, so a sound file of a later version is not renamed as
    // foreign, whatever tables it has.
    if (version > schemaVersion)
        return Check::newer;
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        detail = q.lastError().text();
        return Check::failed;
    }
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    if (version == 0)
        return tables.isEmpty() ? Check::empty : Check::foreign;
    return tables.contains("games") && tables.contains("rows") ? Check::history : Check::foreign;
}

// Each step and its new version number are committed together, so a kill in between leaves the
// file at the old version and the next open() repeats the step. From 0 to 1 the loop runs once,
// with migrations[0], and sets user_version to 1.
bool SqliteHistoryStore::migrate(int from, QString& detail, HistoryFault& fault) {
    QSqlQuery q(db_->db);
    for (int version = from; version < schemaVersion; ++version) {
        // IMMEDIATE takes the write lock at the start, so another writer is met here, before any
        // table is made, not in the middle of the step.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            detail = q.lastError().text();
            fault = faultOf(q.lastError());
            return false;
        }
        bool ok = true;
        const Migration& m = migrations[version];
        for (auto statement = m.begin; ok && statement != m.end; ++statement)
            ok = q.exec(QString::fromUtf8(*statement));
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok) {
            // Read before the rollback, whose own result would replace the error in q.
            detail = q.lastError().text();
            fault = faultOf(q.lastError());
            q.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return true;
}

// The connection must be closed by now. Returns the new path, or an empty string when the file
// could not be renamed. If the name with the UTC stamp is taken, -2, -3 and so on are tried.
QString SqliteHistoryStore::renameBroken() {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = file_ + ".broken-" + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = file_ + ".broken-" + stamp + "-" + QString::number(n);
    if (!QFile::rename(file_, target))
        return {};
    // A journal left beside the broken file belongs to it, never to the new
    // history: SQLite would replay it into the new file.
    for (const char* side : {"-wal", "-journal"})
        if (QFile::exists(file_ + side))
            QFile::rename(file_ + side, target + side);
    QFile::remove(file_ + "-shm");
    return target;
}

HistoryOpened SqliteHistoryStore::open() {
    disconnect();
    writable_ = false;
    if (!QDir().mkpath(QFileInfo(file_).absolutePath()))
        return {HistoryOpened::Access::none, HistoryFault::unwritable, location() + " (no folder)"};
    const HistoryOpened opened = openChecked(false);
    // Read now, while the program starts, so the statistics show at once.
    load();
    return opened;
}

// afterRename is true in the second call, made once a broken file was moved away: if the file is
// foreign even then, opening gives up, so the recursion goes one level deep. A return with
// Access::none leaves no connection open.
HistoryOpened SqliteHistoryStore::openChecked(bool afterRename) {
    using Access = HistoryOpened::Access;
    if (const QString refused = refusedPlace(file_); !refused.isEmpty())
        return {Access::none, HistoryFault::unwritable, location() + " " + refused.toStdString()};
    if (!connect(false)) {
        const std::string why = db_->db.lastError().text().toStdString();
        disconnect();
        return {Access::none, HistoryFault::unwritable, location() + " (" + why + ")"};
    }
    QString detail;
    const Check found = check(detail);
    switch (found) {
    case Check::locked: disconnect(); return {Access::none, HistoryFault::locked, location()};
    case Check::failed:
        disconnect();
        return {Access::none, HistoryFault::unwritable, location() + " (" + detail.toStdString() + ")"};
    case Check::foreign: {
        disconnect();
        if (afterRename)
            return {Access::none, HistoryFault::unwritable, location()};
        const QString kept = renameBroken();
        if (kept.isEmpty())
            return {Access::none, HistoryFault::unwritable, location() + " (cannot be renamed)"};
        HistoryOpened fresh = openChecked(true);
        if (fresh.fault == HistoryFault::none)
            fresh = {fresh.access, HistoryFault::renamedBroken, QDir::toNativeSeparators(kept).toStdString()};
        return fresh;
    }
    case Check::newer:
        // A newer program's file is read as it is and never written.
        disconnect();
        if (!connect(true)) {
            disconnect();
            return {Access::none, HistoryFault::newerVersion, location()};
        }
        return {Access::readOnly, HistoryFault::newerVersion, location()};
    case Check::empty:
    case Check::history: break;
    }

    // Setting the mode answers with the mode in force, and where WAL cannot be had that may be
    // another name without an error, so the answer is compared. Without WAL the connection stays
    // open, but writable_ stays false.
    QSqlQuery q(db_->db);
    const bool wal = q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && q.next() &&
                     q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (!wal) {
        const QSqlError error = q.lastError();
        return {Access::readOnly, error.isValid() ? faultOf(error) : HistoryFault::unwritable,
                location() + " (" + error.text().toStdString() + ")"};
    }
    q.finish();
    // A kill loses no committed write with the WAL at NORMAL; only a power
    // cut can take back the last few.
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs_));
    // Checkpoints run at game ends (endGame); this one is the safety net.
    q.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 4000"));

    // A new file is version 0 and takes every migration.
    q.exec(QStringLiteral("PRAGMA user_version"));
    const int version = q.next() ? q.value(0).toInt() : schemaVersion;
    q.finish();
    HistoryFault fault = HistoryFault::unwritable;
    if (version < schemaVersion && !migrate(version, detail, fault))
        return {Access::readOnly, fault, location() + " (" + detail.toStdString() + ")"};

    // Prepared after the migration, since the tables must exist, and then reused. The placeholders
    // are filled by position, so the values bound in addGame(), addRow() and endGame() must follow
    // the order of the columns here.
    db_->addGame.emplace(db_->db);
    db_->addGame->prepare(QStringLiteral("INSERT INTO games (started, player, positions, colours, repeats, "
                                         "preview, timed, test_mode, palette) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    db_->addRow.emplace(db_->db);
    db_->addRow->prepare(QStringLiteral(
        "INSERT INTO rows (game_id, row, guess, blacks, whites, seconds) VALUES (?, ?, ?, ?, ?, ?)"));
    // The test for ended IS NULL lets a game end once: a second end matches no row, leaves the
    // first as it was and is reported as unwritable.
    db_->endGame.emplace(db_->db);
    db_->endGame->prepare(QStringLiteral(
        "UPDATE games SET ended = ?, outcome = ?, seconds = ?, code = ? WHERE id = ? AND ended IS NULL"));
    // Set last, so the write methods, which test it first, find all three statements in place.
    writable_ = true;
    return {Access::readWrite, HistoryFault::none, location()};
}

// id is set only when the game was written. A test-mode game goes into the file but not into the
// cache, so the statistics leave it out.
HistoryFault SqliteHistoryStore::addGame(const GameStart& start, GameId& id) {
    if (!writable_)
        return HistoryFault::unwritable;
    QSqlQuery& q = *db_->addGame;
    q.addBindValue(QString::fromStdString(start.started));
    q.addBindValue(QString::fromStdString(start.player));
    q.addBindValue(start.positions);
    q.addBindValue(start.colours);
    q.addBindValue(start.repeats ? 1 : 0);
    q.addBindValue(start.preview ? 1 : 0);
    q.addBindValue(start.timed ? 1 : 0);
    q.addBindValue(start.testMode ? 1 : 0);
    q.addBindValue(QString::fromStdString(start.palette));
    if (!q.exec())
        return faultOf(q.lastError());
    id = q.lastInsertId().toLongLong();
    q.finish();
    if (!start.testMode) {
        GameSummary g;
        g.id = id;
        g.started = start.started;
        g.player = start.player;
        g.positions = start.positions;
        g.colours = start.colours;
        g.timed = start.timed;
        // The cache is kept in id order. If it ends with 9 and another program removed games 8 and
        // 9, SQLite hands out 8 next; forgetting the version makes the next load() rebuild the
        // cache.
        if (!cache_.empty() && cache_.back().id > id)
            dataVersion_.reset(); // out of order: read again
        cache_.push_back(std::move(g));
    }
    return HistoryFault::none;
}

HistoryFault SqliteHistoryStore::addRow(GameId id, const CheckedRow& row) {
    if (!writable_)
        return HistoryFault::unwritable;
    QSqlQuery& q = *db_->addRow;
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    q.addBindValue(row.row);
    q.addBindValue(QString::fromStdString(row.guess));
    q.addBindValue(row.blacks);
    q.addBindValue(row.whites);
    q.addBindValue(orNull(row.seconds));
    if (!q.exec())
        return faultOf(q.lastError());
    q.finish();
    // Finds nothing for a test-mode game. Rows numbered from 1 without gaps make the highest
    // number equal to the count that load() reads.
    if (GameSummary* g = cached(id))
        g->rows = std::max(g->rows, row.row);
    return HistoryFault::none;
}

// The cache is changed only after the file has taken the end. The checkpoint's result is not
// looked at: the end is already committed in the journal, and PASSIVE waits for no other reader or
// writer.
HistoryFault SqliteHistoryStore::endGame(GameId id, const GameEnd& end) {
    if (!writable_)
        return HistoryFault::unwritable;
    QSqlQuery& q = *db_->endGame;
    q.addBindValue(QString::fromStdString(end.ended));
    q.addBindValue(QString::fromLatin1(outcomeText(end.outcome)));
    q.addBindValue(orNull(end.seconds));
    q.addBindValue(textOrNull(end.code));
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!q.exec())
        return faultOf(q.lastError());
    // A game the file does not hold (removed by hand meanwhile) took no end.
    const bool updated = q.numRowsAffected() == 1;
    q.finish();
    if (!updated)
        return HistoryFault::unwritable;
    // The journal goes back into the file between games, never during one:
    // a check stays a small append.
    QSqlQuery(db_->db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    if (GameSummary* g = cached(id)) {
        g->ended = end.ended;
        g->outcome = end.outcome;
        g->seconds = end.seconds;
    }
    return HistoryFault::none;
}

// Null for a test-mode game or another one the cache does not hold. The pointer is good only until
// the cache next grows or is cleared.
GameSummary* SqliteHistoryStore::cached(GameId id) {
    // The game written to is nearly always the newest.
    for (auto g = cache_.rbegin(); g != cache_.rend(); ++g)
        if (g->id == id)
            return &*g;
    return nullptr;
}

void SqliteHistoryStore::load() {
    if (!db_ || !db_->db.isOpen())
        return;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    // Changes only when another connection has written to the file.
    const std::optional<qint64> version = q.exec(QStringLiteral("PRAGMA data_version")) && q.next()
                                              ? std::optional(q.value(0).toLongLong())
                                              : std::nullopt;
    q.finish();
    // Writes through this connection do not change the number, which is why addGame(), addRow()
    // and endGame() update the cache themselves. If the number cannot be read, the games are read
    // again.
    if (version && version == dataVersion_)
        return;
    cache_.clear();
    dataVersion_ = version;
    q.exec(QStringLiteral("SELECT max(id) FROM games"));
    if (q.next())
        cache_.reserve(std::size_t(std::max(0LL, q.value(0).toLongLong())));
    q.finish();
    if (!q.exec(
            QStringLiteral("SELECT id, started, ended, player, positions, colours, timed, seconds, outcome, "
                           "(SELECT count(*) FROM rows WHERE rows.game_id = games.id) FROM games WHERE "
                           "test_mode = 0 ORDER BY id")))
        return;
    while (q.next()) {
        GameSummary g;
        g.id = q.value(0).toLongLong();
        g.started = q.value(1).toString().toStdString();
        g.ended = q.value(2).toString().toStdString();
        g.player = q.value(3).toString().toStdString();
        g.positions = q.value(4).toInt();
        g.colours = q.value(5).toInt();
        g.timed = q.value(6).toInt() != 0;
        // Left unset for NULL, since toInt() would turn it into 0 seconds.
        if (const QVariant s = q.value(7); !s.isNull())
            g.seconds = s.toInt();
        // A game its program never ended (killed, or the power gone) is
        // abandoned.
        g.outcome = outcomeFromText(q.value(8).toString().toStdString()).value_or(Outcome::abandoned);
        g.rows = q.value(9).toInt();
        cache_.push_back(std::move(g));
    }
}

// Newest first: the cache runs by ascending id and is walked backwards.
std::vector<GameSummary> SqliteHistoryStore::games(const HistoryChoice& choice) {
    load();
    std::vector<GameSummary> games;
    if (!choice.player && !choice.gameType)
        games.reserve(cache_.size());
    for (auto g = cache_.rbegin(); g != cache_.rend(); ++g)
        if (inChoice(*g, choice))
            games.push_back(*g);
    return games;
}

// Reads one game from the file, test-mode games included, so it needs no load(). Gives nothing
// when there is no such id or a query fails; a game without rows comes back with an empty list.
std::optional<GameRecord> SqliteHistoryStore::game(GameId id) {
    if (!db_ || !db_->db.isOpen())
        return std::nullopt;
    QSqlQuery q(db_->db);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT started, player, positions, colours, repeats, preview, timed, test_mode, "
                       "palette, ended, outcome, seconds, code FROM games WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!q.exec() || !q.next())
        return std::nullopt;
    GameRecord game;
    game.id = id;
    GameStart& start = game.start;
    start.started = q.value(0).toString().toStdString();
    start.player = q.value(1).toString().toStdString();
    start.positions = q.value(2).toInt();
    start.colours = q.value(3).toInt();
    start.repeats = q.value(4).toInt() != 0;
    start.preview = q.value(5).toInt() != 0;
    start.timed = q.value(6).toInt() != 0;
    start.testMode = q.value(7).toInt() != 0;
    start.palette = q.value(8).toString().toStdString();
    // A game still running, or killed, has no end time and leaves game.end unset, whereas load()
    // lists it as abandoned.
    if (!q.value(9).isNull()) {
        GameEnd end;
        end.ended = q.value(9).toString().toStdString();
        end.outcome = outcomeFromText(q.value(10).toString().toStdString()).value_or(Outcome::abandoned);
        if (const QVariant s = q.value(11); !s.isNull())
            end.seconds = s.toInt();
        end.code = q.value(12).toString().toStdString();
        game.end = std::move(end);
    }
    q.finish();
    q.prepare(QStringLiteral(
        "SELECT row, guess, blacks, whites, seconds FROM rows WHERE game_id = ? ORDER BY row"));
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!q.exec())
        return std::nullopt;
    while (q.next()) {
        CheckedRow row;
        row.row = q.value(0).toInt();
        row.guess = q.value(1).toString().toStdString();
        row.blacks = q.value(2).toInt();
        row.whites = q.value(3).toInt();
        if (const QVariant s = q.value(4); !s.isNull())
            row.seconds = s.toInt();
        game.rows.push_back(std::move(row));
    }
    return game;
}

// Unlike the cached list this takes in test-mode games. Gives nothing when no game has ended.
std::optional<GameId> SqliteHistoryStore::lastEndedGame() {
    if (!db_ || !db_->db.isOpen())
        return std::nullopt;
    QSqlQuery q(db_->db);
    // The end times are UTC texts of one form, so they sort as times; two
    // games ended in the same second go by their order of starting.
    if (!q.exec(QStringLiteral(
            "SELECT id FROM games WHERE ended IS NOT NULL ORDER BY ended DESC, id DESC LIMIT 1")) ||
        !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

// The set drops repeated names and sorts the rest by their bytes, so Z comes before a. Players who
// have only test-mode games are missing, as the cache holds none of those.
std::vector<std::string> SqliteHistoryStore::players() {
    load();
    std::set<std::string> names;
    for (const GameSummary& g : cache_)
        names.insert(g.player);
    return {names.begin(), names.end()};
}

} // namespace hb
