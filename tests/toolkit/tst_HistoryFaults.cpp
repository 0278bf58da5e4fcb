// The game history against odd files and passing faults, and at scale: ids
// and counts of any size in the file, FIFOs beside it, a history opened on
// a worker while the window goes on (and the first game recorded, in
// order), a disk full for a moment, the rules of the file's version 2, and
// a version 1 history migrated with every game kept.
#include "toolkit/SqliteHistoryStore.h"

#include "Fakes.h"
#include "HistoryFiles.h"
#include "game/HistoryRecorder.h"
#include "game/HistoryStatistics.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <ctime>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#endif
#include <thread>

using namespace hb;
using namespace hb::test;

namespace {

// One program's use of the history file, opened for the life of the object. The recorder is built
// from the store, the questions and the clock, so it must stay declared after them: members are
// made in this order and destroyed in reverse. The cases put a History in a block of its own when
// the file must be let go before they write to it directly.
struct History {
    explicit History(const QString& file,
                     SqliteHistoryStore::Opening opening = SqliteHistoryStore::Opening::inPlace)
        : store(file, SqliteHistoryStore::defaultBusyTimeoutMs, opening) {}
    SqliteHistoryStore store;
    ScriptedQuestions questions;
    FakeUtcClock clock;
    HistoryRecorder recorder{store, questions, clock};
    // Flattens each question to "title: text", in the order asked, so that a case can check both
    // how often the player was told something and what was said.
    QStringList messages() const {
        QStringList texts;
        for (const auto& a : questions.asked)
            texts << QString::fromStdString(a.title + ": " + a.text);
        return texts;
    }
};

// (Only cases that Windows skips use it.)
[[maybe_unused]] QStringList endedGames(const QString& file) {
    // Games still in progress have no end and are left out. Each row comes back as one string with
    // its columns joined by a bar, as in "1|Ann|won".
    return queryFile(file, "SELECT id, player, outcome FROM games WHERE ended IS NOT NULL ORDER BY id");
}

// CPU time of the calling thread, in milliseconds.
double threadCpuMs() {
    timespec t{};
    // This clock counts only what the calling thread itself computes: neither a worker's time nor
    // the time spent waiting in an event loop is in it. 1 s and 500,000,000 ns give 1000 + 500 =
    // 1500 ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// A version 1 history as the program before version 2 wrote it.
const QStringList version1Schema = {
    "CREATE TABLE games (id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT, player TEXT NOT NULL "
    "DEFAULT '', positions INTEGER NOT NULL CHECK (positions IN (4, 6)), colours INTEGER NOT NULL CHECK "
    "(colours IN (6, 8)), repeats INTEGER NOT NULL CHECK (repeats IN (0, 1)), preview INTEGER NOT NULL CHECK "
    "(preview IN (0, 1)), timed INTEGER NOT NULL CHECK (timed IN (0, 1)), seconds INTEGER, outcome TEXT "
    "CHECK (outcome IN ('won', 'lost', 'quit', 'abandoned')), test_mode INTEGER NOT NULL CHECK (test_mode IN "
    "(0, 1)), code TEXT, palette TEXT NOT NULL)",
    "CREATE TABLE rows (game_id INTEGER NOT NULL REFERENCES games(id), row INTEGER NOT NULL CHECK (row "
    "BETWEEN "
    "1 AND 10), guess TEXT NOT NULL, blacks INTEGER NOT NULL, whites INTEGER NOT NULL, seconds INTEGER, "
    "PRIMARY KEY (game_id, row))",
    "CREATE INDEX games_by_player ON games(player, positions, colours)",
    "PRAGMA user_version = 1",
    "PRAGMA journal_mode = WAL",
};

// An INSERT for one finished game that meets the checks of the version 1 schema. The id goes in
// unquoted, so "NULL" lets SQLite choose the next one. The texts are pasted in as they are and
// must hold no single quote.
QString gameValues(const QString& id, const QString& started, const QString& player, int testMode,
                   const QString& outcome) {
    // The first arg() call fills %1 to %3 together. Each later call fills the lowest marker left,
    // so the test mode goes to %4 and the outcome to %5, although %5 stands first in the text.
    // Swapping those two calls would swap the values.
    return QStringLiteral(
               "INSERT INTO games (id, started, ended, player, positions, colours, repeats, preview, "
               "timed, seconds, outcome, test_mode, code, palette) VALUES (%1, '%2', '%2', '%3', 4, "
               "6, 1, 0, 1, 40, '%5', %4, '2222', '#000000')")
        .arg(id, started, player)
        .arg(testMode)
        .arg(outcome);
}

} // namespace

// Each case, and each row of a case's data, runs between init() and cleanup() and so has a folder
// to itself: ids start from 1 again, and nothing left by one case is seen by the next.
class TestHistoryFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noIdOrCountSizesMemory_data();
    void noIdOrCountSizesMemory();
    void aFifoBesideTheHistoryNeverBlocks_data();
    void aFifoBesideTheHistoryNeverBlocks();
    void theWindowGoesOnWhileTheHistoryOpens_data();
    void theWindowGoesOnWhileTheHistoryOpens();
    void aDiskFullForAMomentLosesNothing();
    void theMarksRulesOfVersion2_data();
    void theMarksRulesOfVersion2();
    void version1IsMigratedKeepingEveryGame();
    void streaksFollowTheStartNotTheId();
    void anUnmigratedHistorySortsByRows();
    void theListReadsAPageAtATime();

private:
    // Valid only between init() and cleanup(), while dir_ is set.
    QString file() const { return dir_->filePath("Huebreaker/history.sqlite"); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestHistoryFaults::initTestCase() {
    QCoreApplication::setApplicationName("Huebreaker");
}

void TestHistoryFaults::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // SQLite makes a missing file but not a missing folder, and some cases write the file before
    // any History is opened on it.
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
}

void TestHistoryFaults::cleanup() {
    // Destroying the QTemporaryDir deletes the folder with the history in it. The cases' own
    // History objects are local and already gone by now.
    dir_.reset();
}

// The ids step past what narrower types can hold: the first fits 32 bits but is huge as a size,
// 2^31 is one too many for a signed int, 2^53 + 1 is the first whole number a double cannot hold,
// and 2^63 - 1 is SQLite's largest rowid.
void TestHistoryFaults::noIdOrCountSizesMemory_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("three hundred million") << "300000000";
    QTest::newRow("2^31") << "2147483648";
    QTest::newRow("2^53 + 1") << "9007199254740993";
    QTest::newRow("2^63 - 1") << "9223372036854775807";
}

void TestHistoryFaults::noIdOrCountSizesMemory() {
    QFETCH(QString, id);
    {
        History h(file());
        playGame(h.recorder, {.player = "Ann"});
    }
    // Written past the recorder, between two of its games, so that the next game has to be added
    // to a file that already holds the extreme id. After 2^63 - 1 there is no higher id to give,
    // so the case expects none in particular for Cat's game.
    QVERIFY(execFile(file(), {gameValues(id, "2026-12-21T10:00:00Z", "Bob", 0, "won")}));
    History h(file());
    playGame(h.recorder, {.player = "Cat", .outcome = Outcome::lost, .rows = 10});
    const auto games = h.recorder.games({});
    QCOMPARE(games.size(), 3u);
    // Compared as decimal text, digit for digit, so an id rounded through a double or cut to 32
    // bits on its way would show.
    QCOMPARE(QString::number(games[0].id), id); // started last
    QCOMPARE(h.recorder.statistics({}).played, 3);
    QCOMPARE(h.recorder.players(), (std::vector<std::string>{"Ann", "Bob", "Cat"}));
    QVERIFY(h.questions.asked.empty());
}

void TestHistoryFaults::aFifoBesideTheHistoryNeverBlocks_data() {
    QTest::addColumn<QString>("side");
    QTest::newRow("rollback journal") << "-journal";
    QTest::newRow("WAL") << "-wal";
    QTest::newRow("WAL's shared memory") << "-shm";
}

// Opening a FIFO normally waits until another process opens its other end, which here never
// happens. The store therefore has to see what kind of file it is before opening it, tell the
// player once and stop recording.
void TestHistoryFaults::aFifoBesideTheHistoryNeverBlocks() {
#ifdef Q_OS_WIN
    QSKIP("FIFOs are of Unix file systems");
#else
    QFETCH(QString, side);
    {
        History h(file());
        playGame(h.recorder, {.player = "Ann"});
    }
    // mkfifo() fails where a file of that name exists, and clearing all three names leaves the
    // FIFO as the only thing beside the history.
    for (const char* s : {"-journal", "-wal", "-shm"})
        QFile::remove(file() + s);
    const QString fifo = file() + side;
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // Opened in place on a thread of the test's own, so that a block shows
    // as a failure instead of a test that never ends.
    std::atomic<bool> done{false};
    // Plain variables are enough for these two: the thread writes them before it ends, and they
    // are read only after join(). Only the flag polled meanwhile has to be atomic.
    QStringList said;
    bool recording = true;
    // The History is made, used and destroyed inside the thread, so a block in closing the file
    // would be noticed as well as one in opening it.
    std::thread run([&] {
        History h(file());
        playGame(h.recorder, {.player = "Cat"});
        said = h.messages();
        recording = h.recorder.recording();
        done = true;
    });
    const QDeadlineTimer deadline(20000);
    while (!done && !deadline.hasExpired())
        QThread::msleep(5);
    // A QVERIFY would return from here and destroy a thread that is still joinable, which ends the
    // program without a message, and a blocked thread can't be joined. qFatal at least names the
    // FIFO.
    if (!done)
        qFatal("opening the history blocked on the FIFO at %s", qPrintable(fifo));
    run.join();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].contains("history.sqlite" + side + " is not a regular file"), qPrintable(said[0]));
    QVERIFY(!recording);
    struct stat st {};
    // lstat() looks at the name without opening it, so this check cannot block. It shows that the
    // FIFO was neither removed nor replaced by a regular file.
    QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    // Nothing was written to the history (read once the FIFO is gone).
    QVERIFY(QFile::remove(fifo));
    QCOMPARE(endedGames(file()), QStringList{"1|Ann|won"});
#endif
}

void TestHistoryFaults::theWindowGoesOnWhileTheHistoryOpens_data() {
    QTest::addColumn<int>("games");
    QTest::newRow("a few games") << 200;
    QTest::newRow("fifty thousand games") << 50000;
}

// The file is filled first, then opened on a worker while Eve's game starts at once. The ids
// follow from that: the generated games come first, Dan's is games + 1, and Eve's, written last,
// is games + 2, so 202 for the row of 200.
void TestHistoryFaults::theWindowGoesOnWhileTheHistoryOpens() {
    QFETCH(int, games);
    {
        History h(file());
        h.recorder.open();
    }
    QVERIFY(addGeneratedGames(file(), games));
    // Another program's game.
    QVERIFY(execFile(file(), {gameValues("NULL", "2026-12-01T00:00:00Z", "Dan", 0, "won")}));

    History h(file(), SqliteHistoryStore::Opening::onWorker);
    QEventLoop loop;
    int changes = 0;
    // The recorder's first notice ends the wait below.
    h.recorder.subscribe([&] {
        ++changes;
        loop.quit();
    });
    const double cpuBefore = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    GameStart start;
    start.player = "Eve";
    h.recorder.startGame(start);
    h.recorder.recordRow({1, "1234", 1, 1, 5});
    const double eventsCpu = threadCpuMs() - cpuBefore;
    // Checked before the loop has run.
    QVERIFY(h.store.busy());
    // The game waits in memory, in order, while the worker opens.
    QCOMPARE(h.recorder.unwritten(), std::size_t(2));
    // A limit on the wait: if no notice comes within a minute, the loop ends anyway and the check
    // of the changes fails instead of the test hanging.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    const double openCpu = threadCpuMs() - cpuBefore;
    const qint64 openWall = wall.elapsed();
    QVERIFY(changes >= 1);
    QVERIFY(!h.store.busy());
    // The window's thread only hands the work over and takes the result.
    // How long it waits is a cost, measured beside the rest in bench/history
    // ("window's thread: longest wait while it opens"); the figures here are
    // for a reader of the log.
    qInfo("%d games: opened in %lld ms, the window's thread spent %.1f ms of it (%.1f ms on the game's events)",
          games, openWall, openCpu, eventsCpu);
    QCOMPARE(h.recorder.unwritten(), std::size_t(0));
    QCOMPARE(h.recorder.gameInProgress(), GameId(games + 2));
    QCOMPARE(queryFile(file(), "SELECT player, ended FROM games WHERE id = " + QString::number(games + 2)),
             QStringList{"Eve|NULL"});
    QCOMPARE(queryFile(file(), "SELECT guess FROM rows WHERE game_id = " + QString::number(games + 2)),
             QStringList{"1234"});
    const HistoryStatistics all = h.recorder.statistics({});
    // Eve's game is written but not ended, so it isn't counted yet: 200 generated games and Dan's
    // make 201.
    QCOMPARE(all.played, games + 1);
    // Every third generated game is not won, by whole-number division: 200 - 66 + 1 = 135, the 1
    // being Dan's. Eve's win then makes it 136.
    QCOMPARE(all.won, games - games / 3 + 1);
    h.recorder.endGame(Outcome::won, 9, "1234");
    QCOMPARE(h.recorder.statistics({}).won, games - games / 3 + 2);
    // The recorder's figures, after a game was added to them, must equal those worked out afresh
    // from the whole list.
    QCOMPARE(h.recorder.statistics({}), computeStatistics(h.recorder.games({})));
    QCOMPARE(h.recorder.lastEndedGame(), GameId(games + 2));
}

void TestHistoryFaults::aDiskFullForAMomentLosesNothing() {
#ifdef Q_OS_WIN
    QSKIP("the file size limit is a Unix process limit");
#else
    History h(file());
    playGame(h.recorder, {.player = "Ann"});
    // No file of this process may grow: every write of the history fails.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ would end the process by default; with it ignored, a write past the limit fails with
    // an error that the store can handle. Only the soft limit is lowered, because a process may
    // raise that again up to the hard limit without privileges.
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit full = before;
    full.rlim_cur = 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    playGame(h.recorder, {.player = "Bob", .rows = 3});
    // Kept in a variable and checked only after the limit is back: a failing QCOMPARE returns at
    // once, and would leave the rest of the run unable to write files.
    const std::size_t waiting = h.recorder.unwritten();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
    // Bob's start, three rows and end make five events, all waiting in memory.
    QCOMPARE(waiting, std::size_t(5));
    // Cat's game brings the next writes. Bob's waiting events have to go in before it, which the
    // ids 2 and 3 below show.
    playGame(h.recorder, {.player = "Cat", .outcome = Outcome::lost, .rows = 10});
    QCOMPARE(h.recorder.unwritten(), std::size_t(0));
    QCOMPARE(endedGames(file()), (QStringList{"1|Ann|won", "2|Bob|won", "3|Cat|lost"}));
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM rows WHERE game_id = 2"), QStringList{"3"});
    // One message for the whole fault, although each of Bob's events went unwritten.
    QCOMPARE(h.questions.asked.size(), 1u);
    QVERIFY2(h.messages()[0].contains("cannot be written just now"), qPrintable(h.messages()[0]));
    const HistoryStatistics s = h.recorder.statistics({});
    QCOMPARE(s.won, 2);
    QCOMPARE(s.bestStreak, 2);
    QCOMPARE(queryFile(file(), "PRAGMA integrity_check"), QStringList{"ok"});
#endif
}

// In a table that is not STRICT, SQLite's INTEGER column would still store 'x' as text and 1.5 as
// a fraction, so such marks need a check of their own. The sum counts too: 3 blacks and 2 whites
// are 5 marks for the 4 markers of '1234'.
void TestHistoryFaults::theMarksRulesOfVersion2_data() {
    QTest::addColumn<QString>("values"); // guess, blacks, whites
    QTest::addColumn<bool>("taken");
    QTest::newRow("a win of four") << "'2222', 4, 0" << true;
    QTest::newRow("six whites of six") << "'123456', 0, 6" << true;
    QTest::newRow("no marks") << "'1111', 0, 0" << true;
    QTest::newRow("2^31 blacks") << "'1111', 2147483648, 0" << false;
    QTest::newRow("-2^31 whites") << "'1111', 0, -2147483648" << false;
    QTest::newRow("seven blacks") << "'123456', 7, 0" << false;
    QTest::newRow("more marks than markers") << "'1234', 3, 2" << false;
    QTest::newRow("marks as text") << "'1234', 'x', 0" << false;
    QTest::newRow("marks as a fraction") << "'1234', 1.5, 0" << false;
}

void TestHistoryFaults::theMarksRulesOfVersion2() {
    QFETCH(QString, values);
    QFETCH(bool, taken);
    {
        History h(file());
        playGame(h.recorder, {.player = "Ann", .rows = 1});
    }
    // Game 1 exists, and row 5 is free and within 1 to 10, so only the marks can be the reason for
    // a refusal.
    QCOMPARE(execFile(file(), {"INSERT INTO rows (game_id, row, guess, blacks, whites) VALUES (1, 5, " +
                               values + ")"}),
             taken);
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM rows").value(0), taken ? "2" : "1");
    // An update is held to the same rules.
    QCOMPARE(execFile(file(), {"UPDATE rows SET blacks = 9 WHERE game_id = 1 AND row = 1"}), false);
}

// The file is built by plain SQL, without the store, and then opened once, which takes it through
// both migrations, from version 1 to 3. What must survive is read before that opening.
void TestHistoryFaults::version1IsMigratedKeepingEveryGame() {
    QStringList statements = version1Schema;
    statements << gameValues("1", "2026-12-01T10:00:00Z", "Ann", 0, "won")
               << gameValues("2", "2026-12-01T11:00:00Z", "KIWI", 1, "won")
               << gameValues("3", "2026-12-01T12:00:00Z", "Bob", 0, "lost")
               << gameValues("4", "2026-12-01T13:00:00Z", "KIWI", 1, "quit")
               << "INSERT INTO rows VALUES (1, 1, '2222', 4, 0, 40)"
               << "INSERT INTO rows VALUES (2, 1, '2222', 4, 0, 40)"
               // Marks no game gives, written by some other tool: kept as they are.
               << "INSERT INTO rows VALUES (3, 1, '1111', 2147483648, -2147483648, 40)";
    QVERIFY(execFile(file(), statements));
    const QStringList before = queryFile(file(), "SELECT * FROM rows ORDER BY game_id, row");
    History h(file());
    // Two of the four: an empty choice leaves out the test-mode games, though they stay in the
    // file.
    QCOMPARE(h.recorder.games({}).size(), 2u);
    QVERIFY(h.questions.asked.empty());
    QCOMPARE(queryFile(file(), "PRAGMA user_version"), QStringList{"3"});
    // Every game kept; the test mode's name gone from the test-mode games.
    QCOMPARE(queryFile(file(), "SELECT id, player, test_mode, outcome FROM games ORDER BY id"),
             (QStringList{"1|Ann|0|won", "2||1|won", "3|Bob|0|lost", "4||1|quit"}));
    QCOMPARE(queryFile(file(), "SELECT * FROM rows ORDER BY game_id, row"), before);
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM games WHERE player = 'KIWI'"), QStringList{"0"});
    QCOMPARE(h.recorder.players(), (std::vector<std::string>{"Ann", "Bob"}));
    // Version 3 counts each game's rows, and keeps the count as rows come
    // and go, whoever writes them.
    QCOMPARE(queryFile(file(),
                       "SELECT group_concat(checked_rows) FROM (SELECT checked_rows FROM games ORDER BY id)"),
             QStringList{"1,1,1,0"});
    // Starting from 1,1,1,0: the two inserts give 1,1,1,2, the delete 0,1,1,2, and moving game 2's
    // row to game 1 gives 1,0,1,2. The delete must come before the move, since game 1 would
    // otherwise already have a row 1 and the primary key would refuse the second.
    QVERIFY(execFile(file(), {"INSERT INTO rows VALUES (4, 1, '1111', 0, 0, 40)",
                              "INSERT INTO rows VALUES (4, 2, '1111', 0, 0, 40)",
                              "DELETE FROM rows WHERE game_id = 1",
                              "UPDATE rows SET game_id = 1 WHERE game_id = 2"}));
    QCOMPARE(queryFile(file(),
                       "SELECT group_concat(checked_rows) FROM (SELECT checked_rows FROM games ORDER BY id)"),
             QStringList{"1,0,1,2"});
    QCOMPARE(queryFile(file(), "PRAGMA integrity_check"), QStringList{"ok"});
}

void TestHistoryFaults::anUnmigratedHistorySortsByRows() {
    // A name of version 3's taken by the player's own index: the migration
    // to version 3 fails, and the history is shown read only as version 2,
    // without a count of each game's rows.
    QStringList statements = version1Schema;
    // Game 1 has two rows, game 2 none and game 3 one, so the order by rows, fewest first, is 2,
    // 3, 1 and differs from both the ids and the starting times.
    statements << gameValues("1", "2026-12-01T10:00:00Z", "Ann", 0, "won")
               << gameValues("2", "2026-12-01T11:00:00Z", "Ann", 0, "quit")
               << gameValues("3", "2026-12-01T12:00:00Z", "Ann", 0, "won")
               << "INSERT INTO rows VALUES (1, 1, '1111', 0, 0, 40)"
               << "INSERT INTO rows VALUES (1, 2, '2222', 4, 0, 40)"
               << "INSERT INTO rows VALUES (3, 1, '2222', 4, 0, 40)"
               << "CREATE INDEX games_by_rows ON rows(row)";
    QVERIFY(execFile(file(), statements));
    History h(file());
    const ListOrder byRows{ListColumn::rows, false};
    // This first call also opens the history, so the version is read only after it: 2 shows that
    // the step from version 1 was kept when the next one failed.
    const std::vector<GameSummary> first = h.recorder.gamesSorted({}, byRows, std::nullopt, 2);
    QCOMPARE(queryFile(file(), "PRAGMA user_version"), QStringList{"2"});
    GameId id = 0;
    // Read only means that the store itself refuses a new game, and says so by its result.
    QCOMPARE(h.store.addGame({}, id), HistoryFault::unwritable);
    QCOMPARE(first.size(), 2u);
    QCOMPARE(first[0].id, GameId(2));
    QCOMPARE(first[1].id, GameId(3));
    // Goes on after the last game of the first page. One game is left, so the page is shorter than
    // the two asked for.
    const std::vector<GameSummary> next = h.recorder.gamesSorted({}, byRows, first.back(), 2);
    QCOMPARE(next.size(), 1u);
    QCOMPARE(next[0].id, GameId(1));
}

void TestHistoryFaults::streaksFollowTheStartNotTheId() {
    // Another copy of the program, or a file merged by hand, writes games
    // out of the order they were played.
    QVERIFY(execFile(file(), version1Schema));
    // Taken by id, the games would give a current streak of 1. With the two games of 11:00 the
    // other way round, the loss would come after 5 and both streaks would be 2. Only the right
    // order gives 3 and 3.
    QVERIFY(execFile(file(), {gameValues("1", "2026-12-01T13:00:00Z", "Ann", 0, "won"),
                              gameValues("2", "2026-12-01T10:00:00Z", "Ann", 0, "won"),
                              gameValues("3", "2026-12-01T12:00:00Z", "Ann", 0, "won"),
                              gameValues("4", "2026-12-01T11:00:00Z", "Ann", 0, "lost"),
                              gameValues("5", "2026-12-01T11:00:00Z", "Ann", 0, "won")}));
    History h(file());
    // In the order started: 2 won, 4 lost, 5 won (same second, higher id), 3 won, 1 won.
    QStringList order;
    for (const GameSummary& g : h.recorder.games({}))
        order << QString::number(g.id);
    // The list runs from the latest start to the earliest, the reverse of the order in which
    // streaks are counted.
    QCOMPARE(order, (QStringList{"1", "3", "5", "4", "2"}));
    const HistoryStatistics s = h.recorder.statistics({});
    QCOMPARE(s.currentStreak, 3);
    QCOMPARE(s.bestStreak, 3);
    QCOMPARE(computeStatistics(h.recorder.games({})), s);
}

void TestHistoryFaults::theListReadsAPageAtATime() {
    {
        History h(file());
        h.recorder.open();
    }
    QVERIFY(addGeneratedGames(file(), 1000));
    History h(file());
    // No limit at all, one by player, one by the first field, and both together, so that paging is
    // tried with each kind of filter.
    const HistoryChoice choices[] = {{}, {std::nullopt, "Bob"}, {1, std::nullopt}, {2, "Cat"}};
    for (const HistoryChoice& choice : choices) {
        const std::vector<GameSummary> all = h.recorder.games(choice);
        std::vector<GameSummary> paged;
        std::optional<GamePlace> after;
        for (;;) {
            const auto page = h.recorder.gamesBefore(choice, after, 70);
            paged.insert(paged.end(), page.begin(), page.end());
            // A short page is the last. 1000 games make 14 full pages and one of 20; a number
            // divisible by 70 would end with an empty page, which this also stops at before back()
            // is called on it.
            if (page.size() < 70)
                break;
            // The next page starts after this place, not at a counted offset, so a wrong place
            // would show as a game repeated or skipped.
            after = placeOf(page.back());
        }
        // Two empty lists would be equal and prove nothing.
        QVERIFY(!all.empty());
        QVERIFY(paged == all);
        QCOMPARE(h.recorder.statistics(choice), computeStatistics(all));
    }
}

// No window is needed: a QCoreApplication is enough for the event loop and timers used above.
QTEST_GUILESS_MAIN(TestHistoryFaults)
#include "tst_HistoryFaults.moc"
