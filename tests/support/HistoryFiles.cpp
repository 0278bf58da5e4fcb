/*
 * Runs raw SQL on SQLite history files over its own connections, and fills histories either with
 * bulk SQL or by playing games through a HistoryRecorder. Each connection gets a fresh name from
 * one shared counter and leaves Qt's registry after use. A statement list runs on a single
 * connection, so a transaction can span it. A played game is started, given its rows and then
 * ended, unless it is to stay in progress.
 */
#include "HistoryFiles.h"

#include "game/HistoryRecorder.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace hb::test {

namespace {
// Never reset, since addDatabase() with a name in use would replace the connection that has it.
int connections = 0;
}

FileConnection::FileConnection(const QString& file) : name_(QString("test-file-%1").arg(connections++)) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
    db.setDatabaseName(file);
    db.open();
}

FileConnection::~FileConnection() {
    // The `false` keeps a closed connection from being opened again. The temporary handle is gone
    // before removeDatabase(), which warns about a connection still in use.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool FileConnection::exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(name_, false));
    const bool ok = q.exec(sql);
    if (!ok)
        qWarning("%s", qPrintable(q.lastError().text()));
    return ok;
}

QStringList queryFile(const QString& file, const QString& sql) {
    QStringList rows;
    const QString name = QString("test-file-%1").arg(connections++);
    {
        // `db` and the query live in this block so that both are gone when removeDatabase() runs
        // below.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        // Has to be set before open(). Read-only, a missing file gives an error entry instead of a
        // new empty database.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open()) {
            rows << "error: " + db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                rows << "error: " + q.lastError().text();
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i)
                    values << (q.value(i).isNull() ? QString("NULL") : q.value(i).toString());
                rows << values.join('|');
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

bool execFile(const QString& file, const QStringList& statements) {
    // When a statement fails after BEGIN, closing this connection without a COMMIT makes SQLite
    // roll the changes back.
    FileConnection connection(file);
    for (const QString& s : statements)
        if (!connection.exec(s))
            return false;
    return true;
}

bool addGeneratedGames(const QString& file, int count) {
    // The number i picks the values: i = 3 is Ann's lost game with 6 positions and 8 colours,
    // started at 00:03:00 and ended 30 seconds later; i = 4 is Bob's won game with 4 and 6.
    const QString games = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO games (started, ended, player, positions, colours, repeats, preview, timed, seconds, "
        "outcome, test_mode, code, palette) "
        "SELECT strftime('%Y-%m-%dT%H:%M:%SZ', 1767225600 + 60 * i, 'unixepoch'), "
        "strftime('%Y-%m-%dT%H:%M:%SZ', 1767225630 + 60 * i, 'unixepoch'), "
        "CASE i % 3 WHEN 0 THEN 'Ann' WHEN 1 THEN 'Bob' ELSE 'Cat' END, "
        "CASE WHEN i % 4 < 2 THEN 4 ELSE 6 END, CASE WHEN i % 2 = 0 THEN 6 ELSE 8 END, 1, 0, 1, 30, "
        "CASE WHEN i % 3 = 0 THEN 'lost' ELSE 'won' END, 0, '2222', "
        "'#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF' FROM n");
    // Rows go to ids above the number of games less `count`: with 10 games before and 5 added,
    // above 10. This needs ids that run from 1 without gaps.
    return execFile(file, {"BEGIN", games.arg(count),
                           "INSERT INTO rows (game_id, row, guess, blacks, whites, seconds) "
                           "SELECT id, r, '1111', 0, 0, 30 FROM games, "
                           "(SELECT 1 AS r UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) "
                           "WHERE outcome IS NOT NULL AND id > (SELECT count(*) FROM games) - " +
                               QString::number(count),
                           "COMMIT"});
}

void playGame(HistoryRecorder& recorder, const PlayedGame& game) {
    GameStart start;
    start.player = game.player;
    start.positions = game.positions;
    start.colours = game.colours;
    start.timed = game.timed;
    start.testMode = game.testMode;
    start.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
    recorder.startGame(start);
    // A code all '2' and wrong guesses all '1' share no colour, so 0 blacks and 0 whites are their
    // true marks.
    const std::string code(std::size_t(game.positions), '2');
    for (int row = 1; row <= game.rows; ++row) {
        const bool last = row == game.rows && game.outcome == Outcome::won;
        // Multiplied before dividing, so the last row lands exactly on the game's seconds: 100
        // over 3 rows gives 33, 66, 100.
        const std::optional<int> seconds =
            game.timed ? std::optional<int>(game.seconds * row / game.rows) : std::nullopt;
        recorder.recordRow({row, last ? code : std::string(std::size_t(game.positions), '1'),
                            last ? game.positions : 0, 0, seconds});
    }
    if (game.outcome)
        recorder.endGame(*game.outcome, game.timed ? std::optional<int>(game.seconds) : std::nullopt, code);
}

void playEarlierRuns(HistoryRecorder& recorder) {
    auto play = [&](PlayedGame g) { playGame(recorder, g); };
    // Fields not named keep PlayedGame's defaults: this is a timed win with 4 positions and 6
    // colours.
    play({.player = "Ann", .rows = 3, .seconds = 100});
    play({.player = "Ann", .rows = 5, .seconds = 200});
    play({.player = "Ann", .outcome = Outcome::lost, .rows = 10, .seconds = 600});
    play({.player = "Ann", .timed = false, .rows = 4});
    play({.player = "Bob", .colours = 8, .timed = false, .rows = 2});
    play({.player = "Bob", .colours = 8, .timed = false, .outcome = Outcome::quit, .rows = 1});
    play({.player = "Bob", .colours = 8, .timed = false, .rows = 6});
    play({.player = "KIWI", .testMode = true, .rows = 1, .seconds = 1});
    play({.player = "", .positions = 6, .colours = 8, .rows = 7, .seconds = 301});
    // Left open by a run that was killed.
    play({.player = "Ann", .positions = 6, .colours = 6, .outcome = std::nullopt, .rows = 2});
}

void playThisRun(HistoryRecorder& recorder) {
    playGame(recorder, {.player = "Ann", .rows = 2, .seconds = 50});
    // The game being played now is in no figure.
    playGame(recorder, {.player = "Ann", .outcome = std::nullopt, .rows = 1});
}

} // namespace hb::test
