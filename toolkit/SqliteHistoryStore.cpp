#include "SqliteHistoryStore.h"

#include "game/BestTimes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <optional>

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

// Version 2: a test-mode game keeps no player name (the test mode's name is
// a secret); marks that no game gives are refused (SQLite adds no CHECK to a
// table that exists, so triggers check them; rows a file already holds stay
// as they are, and readers treat them as unreadable); and the indexes that
// list a long history in order, a page at a time.
constexpr char marksRule[] = "NOT (typeof(NEW.blacks) = 'integer' AND typeof(NEW.whites) = 'integer' AND "
                             "NEW.blacks BETWEEN 0 AND 6 AND NEW.whites BETWEEN 0 AND 6 AND "
                             "NEW.blacks + NEW.whites <= length(NEW.guess))";
const QString schemaVersion2[] = {
    QStringLiteral("UPDATE games SET player = '' WHERE test_mode = 1"),
    QStringLiteral("CREATE TRIGGER rows_marks_checked BEFORE INSERT ON rows WHEN %1 "
                   "BEGIN SELECT RAISE(ABORT, 'CHECK constraint failed: marks'); END")
        .arg(QLatin1String(marksRule)),
    QStringLiteral(
        "CREATE TRIGGER rows_marks_checked_on_update BEFORE UPDATE OF guess, blacks, whites ON rows "
        "WHEN %1 BEGIN SELECT RAISE(ABORT, 'CHECK constraint failed: marks'); END")
        .arg(QLatin1String(marksRule)),
    QStringLiteral("CREATE INDEX games_in_order ON games(started, id)"),
    QStringLiteral("CREATE INDEX games_of_player ON games(player, started, id)"),
    QStringLiteral("CREATE INDEX games_of_type ON games(positions, colours, started, id)"),
};

// The list's orders by outcome (won, lost, quit, abandoned) and by time
// (an untimed game before any time), as version 3's indexes write them:
// SQLite walks an index on an expression only for that same expression.
constexpr char outcomeRank[] =
    "(CASE outcome WHEN 'won' THEN 0 WHEN 'lost' THEN 1 WHEN 'quit' THEN 2 ELSE 3 END)";
constexpr char timeKey[] = "(CASE WHEN timed <> 0 AND seconds IS NOT NULL THEN seconds ELSE -1 END)";

// Version 3: the list sorted by another column than the date reads a page
// at a time from an index of that column. The rows a game took are counted
// in `checked_rows` (kept by triggers, whoever writes the rows), since an
// index cannot count another table's rows.
const QString schemaVersion3[] = {
    QStringLiteral("ALTER TABLE games ADD COLUMN checked_rows INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral(
        "UPDATE games SET checked_rows = (SELECT count(*) FROM rows WHERE rows.game_id = games.id)"),
    QStringLiteral("CREATE TRIGGER rows_counted AFTER INSERT ON rows BEGIN "
                   "UPDATE games SET checked_rows = checked_rows + 1 WHERE id = NEW.game_id; END"),
    QStringLiteral("CREATE TRIGGER rows_uncounted AFTER DELETE ON rows BEGIN "
                   "UPDATE games SET checked_rows = checked_rows - 1 WHERE id = OLD.game_id; END"),
    QStringLiteral("CREATE TRIGGER rows_moved AFTER UPDATE OF game_id ON rows BEGIN "
                   "UPDATE games SET checked_rows = checked_rows - 1 WHERE id = OLD.game_id; "
                   "UPDATE games SET checked_rows = checked_rows + 1 WHERE id = NEW.game_id; END"),
    QStringLiteral("CREATE INDEX games_by_outcome ON games(%1, started, id)").arg(QLatin1String(outcomeRank)),
    QStringLiteral("CREATE INDEX games_by_rows ON games(checked_rows, started, id)"),
    QStringLiteral("CREATE INDEX games_by_time ON games(%1, started, id)").arg(QLatin1String(timeKey)),
};

QStringList statementsOf(int version) {
    QStringList list;
    if (version == 0)
        for (const char* s : schemaVersion1)
            list << QString::fromUtf8(s);
    if (version == 1)
        for (const QString& s : schemaVersion2)
            list << s;
    if (version == 2)
        for (const QString& s : schemaVersion3)
            list << s;
    return list;
}

// SQLite's primary result codes that the store tells apart.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteConstraint = 19;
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
    if (code == sqliteBusy || code == sqliteLocked)
        return HistoryFault::locked;
    // A rule of the file (its game gone, a value out of range) refuses it
    // for good: trying again would never write it.
    return code == sqliteConstraint ? HistoryFault::refused : HistoryFault::unwritable;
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

// The history and every file SQLite may open beside it: its rollback
// journal, its WAL and the WAL's shared memory. SQLite opens a journal it
// finds before it reads a page, so a FIFO there would block it for ever.
// Empty when all of them are usable, else the file refused and why.
QString refusedFiles(const QString& file) {
    for (const char* side : {"", "-journal", "-wal", "-shm"}) {
        const QString path = file + QLatin1String(side);
        if (const QString refused = refusedPlace(path); !refused.isEmpty())
            return QDir::toNativeSeparators(path) + " " + refused;
    }
    return {};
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

std::string locationOf(const QString& file) {
    return QDir::toNativeSeparators(file).toStdString();
}

// The columns a GameSummary is read from, in summaryOf's order.
const QString summaryColumns =
    QStringLiteral("id, started, ended, player, positions, colours, timed, seconds, outcome, "
                   "(SELECT count(*) FROM rows WHERE rows.game_id = games.id), repeats, preview");

// The columns a range of dates is counted from, in countedOf's order: only
// what StatisticsCounts reads (the rows of won games only), since a year
// may hold many games.
const QString countedColumns = QStringLiteral(
    "started, outcome, timed, seconds, "
    "CASE WHEN outcome = 'won' THEN (SELECT count(*) FROM rows WHERE rows.game_id = games.id) ELSE 0 END");

GameSummary countedOf(const QSqlQuery& q) {
    GameSummary g;
    g.started = q.value(0).toString().toStdString();
    g.outcome = outcomeFromText(q.value(1).toString().toStdString()).value_or(Outcome::abandoned);
    g.timed = q.value(2).toInt() != 0;
    if (const QVariant s = q.value(3); !s.isNull())
        g.seconds = s.toInt();
    g.rows = q.value(4).toInt();
    return g;
}

GameSummary summaryOf(const QSqlQuery& q) {
    GameSummary g;
    g.id = q.value(0).toLongLong();
    g.started = q.value(1).toString().toStdString();
    g.ended = q.value(2).toString().toStdString();
    g.player = q.value(3).toString().toStdString();
    g.positions = q.value(4).toInt();
    g.colours = q.value(5).toInt();
    g.timed = q.value(6).toInt() != 0;
    if (const QVariant s = q.value(7); !s.isNull())
        g.seconds = s.toInt();
    // A game its program never ended (killed, or the power gone) is
    // abandoned.
    g.outcome = outcomeFromText(q.value(8).toString().toStdString()).value_or(Outcome::abandoned);
    g.rows = q.value(9).toInt();
    g.repeats = q.value(10).toInt() != 0;
    g.preview = q.value(11).toInt() != 0;
    return g;
}

// What the history's check found.
enum class Check { history, empty, foreign, newer, locked, failed };

// One connection to the file, on the thread that makes it.
class FileConnection {
public:
    FileConnection(QString file, QString name, int busyMs)
        : file_(std::move(file)), name_(std::move(name)), busyMs_(busyMs) {}
    ~FileConnection() { close(); }
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    QSqlDatabase& db() { return db_; }
    std::string location() const { return locationOf(file_); }

    bool connect(bool readOnly) {
        close();
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(file_);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs_);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db_.setConnectOptions(options);
        return db_.open();
    }

    void close() {
        if (!db_.isValid())
            return;
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }

    // Checks, renames, migrates: the connection stays open unless the
    // access is none.
    HistoryOpened openChecked(bool afterRename);

private:
    Check check(QString& detail);
    bool migrate(int from, QString& detail, HistoryFault& fault);
    QString renameBroken();

    QString file_;
    QString name_;
    int busyMs_;
    QSqlDatabase db_;
};

Check FileConnection::check(QString& detail) {
    QSqlQuery q(db_);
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
    if (version > SqliteHistoryStore::schemaVersion)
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

bool FileConnection::migrate(int from, QString& detail, HistoryFault& fault) {
    QSqlQuery q(db_);
    for (int version = from; version < SqliteHistoryStore::schemaVersion; ++version) {
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            detail = q.lastError().text();
            fault = faultOf(q.lastError());
            return false;
        }
        bool ok = true;
        for (const QString& statement : statementsOf(version))
            ok = ok && q.exec(statement);
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok) {
            detail = q.lastError().text();
            fault = faultOf(q.lastError());
            q.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return true;
}

QString FileConnection::renameBroken() {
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

HistoryOpened FileConnection::openChecked(bool afterRename) {
    using Access = HistoryOpened::Access;
    if (const QString refused = refusedFiles(file_); !refused.isEmpty())
        return {Access::none, HistoryFault::unwritable, refused.toStdString()};
    if (!connect(false)) {
        const std::string why = db_.lastError().text().toStdString();
        close();
        return {Access::none, HistoryFault::unwritable, location() + " (" + why + ")"};
    }
    QString detail;
    switch (check(detail)) {
    case Check::locked: close(); return {Access::none, HistoryFault::locked, location()};
    case Check::failed:
        close();
        return {Access::none, HistoryFault::unwritable, location() + " (" + detail.toStdString() + ")"};
    case Check::foreign: {
        close();
        if (afterRename)
            return {Access::none, HistoryFault::unwritable, location()};
        const QString kept = renameBroken();
        if (kept.isEmpty())
            return {Access::none, HistoryFault::unwritable, location() + " (cannot be renamed)"};
        HistoryOpened fresh = openChecked(true);
        if (fresh.fault == HistoryFault::none)
            fresh = {fresh.access, HistoryFault::renamedBroken, locationOf(kept)};
        return fresh;
    }
    case Check::newer:
        // A newer program's file is read as it is and never written.
        if (!connect(true)) {
            close();
            return {Access::none, HistoryFault::newerVersion, location()};
        }
        return {Access::readOnly, HistoryFault::newerVersion, location()};
    case Check::empty:
    case Check::history: break;
    }

    QSqlQuery q(db_);
    const bool wal = q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && q.next() &&
                     q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (!wal) {
        const QSqlError error = q.lastError();
        return {Access::readOnly, error.isValid() ? faultOf(error) : HistoryFault::unwritable,
                location() + " (" + error.text().toStdString() + ")"};
    }
    q.finish();
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // A new file is version 0 and takes every migration.
    q.exec(QStringLiteral("PRAGMA user_version"));
    const int version = q.next() ? q.value(0).toInt() : SqliteHistoryStore::schemaVersion;
    q.finish();
    HistoryFault fault = HistoryFault::unwritable;
    if (version < SqliteHistoryStore::schemaVersion && !migrate(version, detail, fault))
        return {Access::readOnly, fault, location() + " (" + detail.toStdString() + ")"};
    return {Access::readWrite, HistoryFault::none, location()};
}

// The positions and colours of each game type, as gameTypeIndex counts them.
constexpr int typePositions[] = {4, 4, 6, 6};
constexpr int typeColours[] = {6, 8, 6, 8};

} // namespace

struct SqliteHistoryStore::Reading {
    HistoryOpened opened{HistoryOpened::Access::readWrite, HistoryFault::none, {}};
    HistoryTally tally;
    std::optional<EndPlace> lastEnded;
    bool complete = false; // every game was read
};

struct SqliteHistoryStore::Connection {
    Connection(const QString& file, const QString& name, int busyMs) : file(file, name, busyMs) {}
    FileConnection file;
    std::optional<QSqlQuery> addGame, addRow, endGame;
};

#ifdef Q_OS_WIN
// A thread of MinGW-w64's POSIX threads (std::thread) that has used a
// QRegularExpression, as Qt's own file code does on Windows, crashes as it
// ends: Qt's thread-local PCRE2 stack is destroyed after the thread's
// emulated thread-local storage is freed. The player's history opens in
// place there.
SqliteHistoryStore::SqliteHistoryStore()
    : SqliteHistoryStore(defaultFile(), defaultBusyTimeoutMs, Opening::inPlace) {}
#else
SqliteHistoryStore::SqliteHistoryStore()
    : SqliteHistoryStore(defaultFile(), defaultBusyTimeoutMs, Opening::onWorker) {}
#endif

SqliteHistoryStore::SqliteHistoryStore(const QString& file, int busyTimeoutMs, Opening opening)
    : file_(file), busyTimeoutMs_(busyTimeoutMs), opening_(opening),
      connectionName_(QStringLiteral("history-%1").arg(connections.fetch_add(1))),
      context_(std::make_unique<QObject>()) {}

SqliteHistoryStore::~SqliteHistoryStore() {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
    disconnect();
}

QString SqliteHistoryStore::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/history.sqlite";
}

std::string SqliteHistoryStore::location() const {
    return locationOf(file_);
}

bool SqliteHistoryStore::busy() const {
    return job_ != Job::none;
}

SqliteHistoryStore::Reading SqliteHistoryStore::read(bool open, std::vector<GameId> leftOut) const {
    Reading r;
    FileConnection c(file_, connectionName_ + "-reader", openBusyTimeoutMs);
    if (open) {
        if (!QDir().mkpath(QFileInfo(file_).absolutePath())) {
            r.opened = {HistoryOpened::Access::none, HistoryFault::unwritable, location() + " (no folder)"};
            return r;
        }
        r.opened = c.openChecked(false);
        if (r.opened.access == HistoryOpened::Access::none)
            return r;
    } else if (!refusedFiles(file_).isEmpty() || !c.connect(true)) {
        return r;
    }
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.exec("SELECT " + summaryColumns + ", test_mode FROM games ORDER BY started, id"))
        return r;
    std::sort(leftOut.begin(), leftOut.end());
    for (int n = 0; q.next(); ++n) {
        if (n % 4096 == 0 && stop_)
            return r;
        const GameSummary g = summaryOf(q);
        if (!g.ended.empty() && (!r.lastEnded || *r.lastEnded < EndPlace{g.ended, g.id}))
            r.lastEnded = EndPlace{g.ended, g.id};
        if (q.value(12).toInt() == 0 && !std::binary_search(leftOut.begin(), leftOut.end(), g.id))
            r.tally.add(g);
    }
    r.complete = true;
    return r;
}

std::optional<HistoryOpened> SqliteHistoryStore::open(HistoryStoreEvents events) {
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
    stop_ = false;
    disconnect();
    done_.reset();
    events_ = std::move(events);
    if (opening_ == Opening::inPlace) {
        Reading r = read(true, {});
        return attach(r);
    }
    start(Job::opening);
    return std::nullopt;
}

void SqliteHistoryStore::start(Job job) {
    job_ = job;
    std::vector<GameId> leftOut;
    for (const auto& [id, game] : own_)
        leftOut.push_back(id);
    endsAtReading_ = ends_;
    if (opening_ == Opening::inPlace) {
        done_ = std::make_unique<Reading>(read(job == Job::opening, std::move(leftOut)));
        takeReading();
        return;
    }
    if (worker_.joinable())
        worker_.join();
    worker_ = std::thread([this, job, leftOut = std::move(leftOut)]() mutable {
        auto reading = std::make_unique<Reading>(read(job == Job::opening, std::move(leftOut)));
        {
            const std::lock_guard lock(mutex_);
            done_ = std::move(reading);
        }
        // The store's thread takes it from its event loop; a store gone
        // meanwhile takes its context with it, and the call with that.
        QMetaObject::invokeMethod(
            context_.get(), [this] { takeReading(); }, Qt::QueuedConnection);
    });
}

void SqliteHistoryStore::finishOpening() {
    if (job_ != Job::opening)
        return;
    if (worker_.joinable())
        worker_.join();
    takeReading();
}

void SqliteHistoryStore::takeReading() {
    std::unique_ptr<Reading> reading;
    {
        const std::lock_guard lock(mutex_);
        reading = std::move(done_);
    }
    if (!reading)
        return;
    if (worker_.joinable())
        worker_.join();
    const Job job = job_;
    job_ = Job::none;
    if (job == Job::opening) {
        const HistoryOpened opened = attach(*reading);
        if (opening_ == Opening::onWorker && events_.opened)
            events_.opened(opened);
        return;
    }
    if (job != Job::rereading || !reading->complete)
        return;
    if (ends_ != endsAtReading_) {
        // A game ended here while the file was read: read again.
        start(Job::rereading);
        return;
    }
    tally_ = std::move(reading->tally);
    lastEnded_ = reading->lastEnded;
    range_.reset();
    if (opening_ == Opening::onWorker && events_.changed)
        events_.changed();
}

HistoryOpened SqliteHistoryStore::attach(Reading& reading) {
    using Access = HistoryOpened::Access;
    HistoryOpened opened = reading.opened;
    if (opened.access == Access::none)
        return opened;
    // The worker checked the files; a FIFO put there since would block this
    // thread.
    if (const QString refused = refusedFiles(file_); !refused.isEmpty())
        return {Access::none, HistoryFault::unwritable, refused.toStdString()};
    db_ = std::make_unique<Connection>(file_, connectionName_, busyTimeoutMs_);
    if (!db_->file.connect(opened.access == Access::readOnly)) {
        const std::string why = db_->file.db().lastError().text().toStdString();
        disconnect();
        return {Access::none, HistoryFault::unwritable, location() + " (" + why + ")"};
    }
    tally_ = std::move(reading.tally);
    lastEnded_ = reading.lastEnded;
    range_.reset();
    QSqlQuery q(db_->file.db());
    // Changes only when another connection has written to the file.
    if (q.exec(QStringLiteral("PRAGMA data_version")) && q.next())
        dataVersion_ = q.value(0).toLongLong();
    q.finish();
    if (opened.access != Access::readWrite)
        return opened;
    // A kill loses no committed write with the WAL at NORMAL; only a power
    // cut can take back the last few.
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Checkpoints run at game ends (endGame); this one is the safety net.
    q.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 4000"));
    db_->addGame.emplace(db_->file.db());
    db_->addGame->prepare(QStringLiteral("INSERT INTO games (started, player, positions, colours, repeats, "
                                         "preview, timed, test_mode, palette) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    db_->addRow.emplace(db_->file.db());
    db_->addRow->prepare(QStringLiteral(
        "INSERT INTO rows (game_id, row, guess, blacks, whites, seconds) VALUES (?, ?, ?, ?, ?, ?)"));
    db_->endGame.emplace(db_->file.db());
    db_->endGame->prepare(
        QStringLiteral("UPDATE games SET ended = ?, outcome = ?, seconds = ?, code = ? WHERE id = ?"));
    writable_ = true;
    return opened;
}

void SqliteHistoryStore::disconnect() {
    writable_ = false;
    if (db_) {
        db_->addGame.reset();
        db_->addRow.reset();
        db_->endGame.reset();
        db_.reset();
    }
    tally_ = {};
    range_.reset();
    lastEnded_.reset();
    own_.clear();
    dataVersion_.reset();
}

void SqliteHistoryStore::rereadIfChanged() {
    if (!db_ || job_ != Job::none)
        return;
    QSqlQuery q(db_->file.db());
    if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next())
        return;
    const qint64 version = q.value(0).toLongLong();
    q.finish();
    if (dataVersion_ && version == *dataVersion_)
        return;
    dataVersion_ = version;
    start(Job::rereading);
}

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
    OwnGame& own = own_[id];
    own.summary.id = id;
    own.summary.started = start.started;
    own.summary.player = start.player;
    own.summary.positions = start.positions;
    own.summary.colours = start.colours;
    own.summary.timed = start.timed;
    own.summary.repeats = start.repeats;
    own.summary.preview = start.preview;
    own.testMode = start.testMode;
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
    if (const auto own = own_.find(id); own != own_.end())
        ++own->second.summary.rows;
    return HistoryFault::none;
}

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
    if (!updated) {
        own_.erase(id);
        return HistoryFault::refused;
    }
    // The journal goes back into the file between games, never during one:
    // a check stays a small append.
    QSqlQuery(db_->file.db()).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    ++ends_;
    if (!lastEnded_ || *lastEnded_ < EndPlace{end.ended, id})
        lastEnded_ = EndPlace{end.ended, id};
    const auto own = own_.find(id);
    if (own == own_.end()) {
        if (job_ == Job::none)
            start(Job::rereading);
        return HistoryFault::none;
    }
    OwnGame game = std::move(own->second);
    own_.erase(own);
    game.summary.ended = end.ended;
    game.summary.outcome = end.outcome;
    game.summary.seconds = end.seconds;
    if (game.testMode)
        return HistoryFault::none;
    if (tally_.comesLast(game.summary))
        tally_.add(game.summary);
    else if (job_ == Job::none)
        start(Job::rereading); // another program started a game after this one
    return HistoryFault::none;
}

bool SqliteHistoryStore::select(const HistoryChoice& choice, const std::optional<GamePlace>& after,
                                std::optional<std::size_t> count, std::optional<GameId> leftOut,
                                bool oldestFirst, const std::function<void(GameSummary&&)>& take,
                                const ListOrder* order, const GameSummary* listedAfter, bool sameKey,
                                const std::optional<GamePlace>& upTo) {
    if (!db_)
        return false;
    const bool typeChosen = choice.gameType && *choice.gameType >= 0 && *choice.gameType < 4;
    if (choice.gameType && !typeChosen)
        return false;
    const bool aidsChosen = choice.aids != Aids::any;
    QString where = QStringLiteral(" WHERE test_mode = 0");
    if (choice.player)
        where += QStringLiteral(" AND player = ?");
    if (typeChosen)
        where += QStringLiteral(" AND positions = ? AND colours = ?");
    if (aidsChosen)
        where += QStringLiteral(" AND repeats = ? AND preview = ?");
    if (choice.since)
        where += QStringLiteral(" AND started >= ?");
    if (after)
        where += oldestFirst ? QStringLiteral(" AND (started, id) > (?, ?)")
                             : QStringLiteral(" AND (started, id) < (?, ?)");
    if (upTo)
        where += QStringLiteral(" AND (started, id) <= (?, ?)");
    if (leftOut)
        where += QStringLiteral(" AND id <> ?");
    QString tail = oldestFirst ? QStringLiteral(" ORDER BY started, id")
                               : QStringLiteral(" ORDER BY started DESC, id DESC");
    // The index that walks the choice in order; SQLite would otherwise take
    // the older one by player and type and sort all of a player's games.
    QString index = choice.player ? QStringLiteral("games_of_player")
                    : typeChosen  ? QStringLiteral("games_of_type")
                                  : QStringLiteral("games_in_order");
    // Another order than the date's walks the index of its column (the
    // expressions as the indexes of version 3 write them) from the last
    // game listed: each page costs a page, however many games it follows.
    QString keyWhere;
    if (order) {
        const QString way = order->descending ? QStringLiteral(" DESC") : QString();
        QStringList key;
        switch (order->column) {
        case ListColumn::date: break;
        case ListColumn::player:
            key << "player";
            index = "games_of_player";
            break;
        case ListColumn::gameType:
            key << "positions"
                << "colours";
            index = "games_of_type";
            break;
        case ListColumn::outcome:
            key << QLatin1String(outcomeRank);
            index = "games_by_outcome";
            break;
        case ListColumn::rows:
            key << "checked_rows";
            index = "games_by_rows";
            break;
        case ListColumn::time:
            key << QLatin1String(timeKey);
            index = "games_by_time";
            break;
        }
        const QString beyond = order->descending ? QStringLiteral(" < ") : QStringLiteral(" > ");
        QStringList marks;
        for (qsizetype i = 0; i < key.size(); ++i)
            marks << "?";
        // SQLite walks an index from a row value only when its parts are
        // columns: the games equal in the column to the last one listed come
        // first, by date (sameKey), then those beyond it.
        if (listedAfter && key.isEmpty()) {
            keyWhere = " AND (started, id)" + beyond + "(?, ?)";
        } else if (listedAfter && sameKey) {
            keyWhere = " AND " + key.join(" = ? AND ") + " = ? AND (started, id)" + beyond + "(?, ?)";
            key.clear();
        } else if (listedAfter) {
            keyWhere = " AND (" + key.join(", ") + ")" + beyond + "(" + marks.join(", ") + ")";
        }
        key << "started"
            << "id";
        tail = " ORDER BY " + key.join(way + ", ") + way;
    }
    if (count)
        tail += QStringLiteral(" LIMIT ?");
    QSqlQuery q(db_->file.db());
    q.setForwardOnly(true);
    // A file of a newer version may lack the index: then without it.
    // Counting reads the games oldest first and whole, and needs less of each.
    const bool counting = oldestFirst && !count && !order;
    const QString columns = counting ? countedColumns : summaryColumns;
    if (!q.prepare("SELECT " + columns + " FROM games INDEXED BY " + index + where + keyWhere + tail) &&
        !q.prepare("SELECT " + columns + " FROM games" + where + keyWhere + tail)) {
        // A file of an older version that could not be migrated (it is
        // read only) keeps no count of each game's rows: they are counted
        // here, sorting the choice.
        const QString counted = QStringLiteral("(SELECT count(*) FROM rows WHERE rows.game_id = games.id)");
        if (!order || order->column != ListColumn::rows ||
            !q.prepare("SELECT " + columns + " FROM games" + where +
                       QString(keyWhere).replace("checked_rows", counted) +
                       QString(tail).replace("checked_rows", counted)))
            return false;
    }
    if (choice.player)
        q.addBindValue(QString::fromStdString(*choice.player));
    if (typeChosen) {
        q.addBindValue(typePositions[*choice.gameType]);
        q.addBindValue(typeColours[*choice.gameType]);
    }
    if (aidsChosen) {
        const bool repeats = choice.aids == Aids::none || choice.aids == Aids::previewOnly;
        const bool preview = choice.aids == Aids::previewOnly || choice.aids == Aids::both;
        q.addBindValue(repeats ? 1 : 0);
        q.addBindValue(preview ? 1 : 0);
    }
    if (choice.since)
        q.addBindValue(QString::fromStdString(*choice.since));
    if (after) {
        q.addBindValue(QString::fromStdString(after->started));
        q.addBindValue(QVariant::fromValue<qlonglong>(after->id));
    }
    if (upTo) {
        q.addBindValue(QString::fromStdString(upTo->started));
        q.addBindValue(QVariant::fromValue<qlonglong>(upTo->id));
    }
    if (leftOut)
        q.addBindValue(QVariant::fromValue<qlonglong>(*leftOut));
    if (order && listedAfter) {
        const GameSummary& g = *listedAfter;
        switch (order->column) {
        case ListColumn::date: break;
        case ListColumn::player: q.addBindValue(QString::fromStdString(g.player)); break;
        case ListColumn::gameType:
            q.addBindValue(g.positions);
            q.addBindValue(g.colours);
            break;
        case ListColumn::outcome: q.addBindValue(static_cast<int>(g.outcome)); break;
        case ListColumn::rows: q.addBindValue(g.rows); break;
        case ListColumn::time: q.addBindValue(g.timed && g.seconds ? *g.seconds : -1); break;
        }
        if (sameKey || order->column == ListColumn::date) {
            q.addBindValue(QString::fromStdString(g.started));
            q.addBindValue(QVariant::fromValue<qlonglong>(g.id));
        }
    }
    if (count)
        q.addBindValue(QVariant::fromValue<qlonglong>(qlonglong(std::min<std::size_t>(*count, 1u << 30))));
    if (!q.exec())
        return false;
    while (q.next())
        take(counting ? countedOf(q) : summaryOf(q));
    return true;
}

std::vector<GameSummary> SqliteHistoryStore::select(const HistoryChoice& choice,
                                                    const std::optional<GamePlace>& after,
                                                    std::optional<std::size_t> count,
                                                    std::optional<GameId> leftOut) {
    std::vector<GameSummary> games;
    select(choice, after, count, leftOut, false, [&](GameSummary&& g) { games.push_back(std::move(g)); });
    return games;
}

std::vector<GameSummary> SqliteHistoryStore::games(const HistoryChoice& choice) {
    return select(choice, std::nullopt, std::nullopt, std::nullopt);
}

std::vector<GameSummary> SqliteHistoryStore::gamesBefore(const HistoryChoice& choice,
                                                         const std::optional<GamePlace>& after,
                                                         std::size_t count, std::optional<GameId> leftOut) {
    return select(choice, after, count, leftOut);
}

std::vector<GameSummary> SqliteHistoryStore::gamesSorted(const HistoryChoice& choice, const ListOrder& order,
                                                         const std::optional<GameSummary>& after,
                                                         std::size_t count, std::optional<GameId> leftOut) {
    std::vector<GameSummary> games;
    const auto take = [&](GameSummary&& g) { games.push_back(std::move(g)); };
    if (order.column == ListColumn::date || !after) {
        select(choice, std::nullopt, count, leftOut, false, take, &order, after ? &*after : nullptr);
        return games;
    }
    // The rest of the games equal in the column to the last one listed,
    // then those beyond it: two walks of the column's index, each from
    // where the list stands.
    select(choice, std::nullopt, count, leftOut, false, take, &order, &*after, true);
    if (games.size() < count)
        select(choice, std::nullopt, count - games.size(), leftOut, false, take, &order, &*after, false);
    return games;
}

HistoryStatistics SqliteHistoryStore::statistics(const HistoryChoice& choice, std::optional<GameId> leftOut) {
    rereadIfChanged();
    // The game being played is never in the counts: its store adds a game
    // when it ends.
    if (!choice.since)
        return tally_.statistics(choice);
    return readRange(choice, leftOut).counts.statistics();
}

const SqliteHistoryStore::RangeRead& SqliteHistoryStore::readRange(const HistoryChoice& choice,
                                                                   std::optional<GameId> leftOut) {
    if (range_ && range_->choice == choice && range_->leftOut == leftOut && range_->ends == ends_)
        return *range_;
    RangeRead r{choice, leftOut, ends_, {}, {}};
    // The games of the range in the block where it begins, oldest first for
    // the streaks, one in memory at a time (at most a block of them), then
    // the blocks after it as the tally counts them.
    const RangeCounts range = tally_.range(choice);
    if (range.readTo)
        select(
            choice, std::nullopt, std::nullopt, leftOut, true, [&](GameSummary&& g) { r.counts.add(g); },
            nullptr, nullptr, false, range.readTo);
    r.counts.append(range.later);
    select(choice, std::nullopt, std::size_t(trendWindow - 1), leftOut, true,
           [&](GameSummary&& g) { r.first.push_back(std::move(g)); });
    range_ = std::move(r);
    return *range_;
}

std::vector<TrendPoint> SqliteHistoryStore::trend(const HistoryChoice& choice,
                                                  std::optional<GameId> leftOut) {
    rereadIfChanged();
    if (!choice.since)
        return tally_.trend(choice, tally_.statistics(choice).played);
    const RangeRead& r = readRange(choice, leftOut);
    return tally_.trend(choice, r.counts.played(), r.first);
}

std::vector<std::string> SqliteHistoryStore::players() {
    rereadIfChanged();
    return tally_.players();
}

std::optional<GameId> SqliteHistoryStore::lastEndedGame() {
    rereadIfChanged();
    return lastEnded_ ? std::optional(lastEnded_->second) : std::nullopt;
}

HistoryFault SqliteHistoryStore::deleteGames(const std::vector<GameId>& ids) {
    if (!writable_)
        return HistoryFault::unwritable;
    QSqlDatabase db = db_->file.db();
    if (!db.transaction())
        return faultOf(db.lastError());
    QSqlQuery rows(db), games(db);
    rows.prepare(QStringLiteral("DELETE FROM rows WHERE game_id = ?"));
    games.prepare(QStringLiteral("DELETE FROM games WHERE id = ?"));
    for (const GameId id : ids) {
        if (own_.count(id))
            continue; // being played
        rows.addBindValue(QVariant::fromValue<qlonglong>(id));
        games.addBindValue(QVariant::fromValue<qlonglong>(id));
        if (!rows.exec() || !games.exec()) {
            const HistoryFault fault =
                faultOf(rows.lastError().isValid() ? rows.lastError() : games.lastError());
            rows.finish();
            games.finish();
            db.rollback();
            return fault;
        }
    }
    rows.finish();
    games.finish();
    if (!db.commit()) {
        const HistoryFault fault = faultOf(db.lastError());
        db.rollback();
        return fault;
    }
    // The streaks run across the games that are gone: the counts are read
    // again (on the worker), and a reading under way is out of date.
    ++ends_;
    if (job_ == Job::none)
        start(Job::rereading);
    return HistoryFault::none;
}

std::optional<GameRecord> SqliteHistoryStore::game(GameId id) {
    if (!db_)
        return std::nullopt;
    QSqlQuery q(db_->file.db());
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

} // namespace hb
