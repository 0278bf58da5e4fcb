// The game history in a real SQLite file under a temporary XDG_DATA_HOME:
// what each game writes, the file a new history starts, the statistics of a
// fixed history, and every fault with nothing lost that was there before.
#include "toolkit/QtUtcClock.h"
#include "toolkit/SqliteHistoryStore.h"

#include "Fakes.h"
#include "HistoryFiles.h"
#include "ProcessorWait.h"
#include "game/HistoryRecorder.h"
#include "game/HistoryStatistics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace hb;
using namespace hb::test;

// Plays games through a HistoryRecorder over a SqliteHistoryStore and then reads the file by its
// path with queryFile, so the checks see what was written and not only what the recorder says. A
// History bundles the store, the fakes and the recorder; closing one and making another on the
// same file stands for a new run of the program. The file sits under dataHome_, which init makes
// anew and cleanup deletes around each test and each data row. The program can also be its own
// child: with childVariable set, initTestCase plays two games, prints what it was told and exits
// before any test starts.
Q_DECLARE_METATYPE(hb::StatisticsTexts)
Q_DECLARE_METATYPE(hb::HistoryChoice)
Q_DECLARE_METATYPE(hb::test::PlayedGame)

namespace {

// The child run of readOnlyFolderRecordsNothing: plays a game against the
// history named here, as another user, and prints what it was told.
constexpr char childVariable[] = "HB_HISTORY_READONLY_CHILD";

#ifndef Q_OS_WIN
// Another user may not reach this program where it was built (a clone in
// root's mode-700 home): the copy it runs sits in a folder of its own under
// the temporary folder, which every user must be able to pass through.
// Returns the copy's path, or the empty text with the reason in why.
QString programForAnotherUser(const QTemporaryDir& folder, QString& why) {
    // absolutePath drops the last part of a path, so for a folder /tmp/abc the walk looks at /tmp
    // and then at /. The folder itself is not looked at here: QTemporaryDir makes it for its owner
    // alone, and the chmod below opens it.
    for (QString dir = QFileInfo(folder.path()).absolutePath();; dir = QFileInfo(dir).absolutePath()) {
        struct stat st {};
        // The execute bit for others on a folder is the right to pass through it; the right to
        // list it is not needed. A folder that cannot be examined counts as closed.
        if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
            why = dir + " cannot be passed through by other users: set TMPDIR to a folder they can reach";
            return {};
        }
        // The root is checked too before the walk ends here. Its absolutePath is "/" again, so
        // without this the loop would never finish.
        if (dir == "/")
            break;
    }
    const QString copy = folder.path() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The order matters: the copy must exist before its mode can be set, and a failed step stops
    // the ones after it. All three failures give the same reason in why. The copy goes away with
    // the folder, so the caller must keep the folder until the child has ended.
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy) ||
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(copy).constData(), 0755) != 0) {
        why = "cannot copy the test program to " + copy;
        return {};
    }
    return copy;
}
#endif

// A recorder on a store, with the fakes it answers through.
struct History {
    // The busy timeout is short by default, so a test that meets a lock is not held up for long;
    // aPassingLockLosesNothing passes the store's own default instead.
    explicit History(const QString& file, int busyMs = 200) : store(file, busyMs) {}
    SqliteHistoryStore store;
    ScriptedQuestions questions;
    FakeUtcClock clock;
    // Must stay below the three members it is built from: members are made in the order they are
    // declared and destroyed in the reverse order, so the recorder goes first.
    HistoryRecorder recorder{store, questions, clock};
    // One "title: text" for each thing the recorder told the player, in the order told. The child
    // prints these, and its parent looks for the "History Error: " in front.
    QStringList messages() const {
        QStringList texts;
        for (const auto& a : questions.asked)
            texts << QString::fromStdString(a.title + ": " + a.text);
        return texts;
    }
};

// A file that cannot be opened reads as empty. Only the main file is read, not what SQLite may
// still hold in the "-wal" file beside it; tests that need the whole history in these bytes run a
// checkpoint first.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One "id|player|outcome" for each ended game, such as "1|Ann|won". A game still open has no ended
// time and is left out.
QStringList endedGames(const QString& file) {
    return queryFile(file, "SELECT id, player, outcome FROM games WHERE ended IS NOT NULL ORDER BY id");
}

// A few games to find again after a fault.
void recordEarlierGames(const QString& file) {
    // The History is gone when this returns, so callers can change the file with no connection of
    // this function left on it.
    History h(file);
    playGame(h.recorder, {.player = "Ann", .outcome = Outcome::won, .rows = 3});
    playGame(h.recorder, {.player = "Bob", .outcome = Outcome::lost, .rows = 10});
}

// What endedGames gives after recordEarlierGames on a new file, where ids start at 1. Tests append
// the games they add, so the next id is 3.
const QStringList earlierGames = {"1|Ann|won", "2|Bob|lost"};

} // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theFileIsInTheDataFolder();
    void games_data();
    void games();
    void theCodeIsWrittenOnlyAtTheEnd();
    void aKilledGameReadsAsAbandoned();
    void aGameIsReadInFull();
    void aGameWithRowsMissingReadsWhatItHas();
    void theLastEndedGame();
    void migratesFromAnEmptyFile_data();
    void migratesFromAnEmptyFile();
    void foreignKeysAreOn();
    void statistics_data();
    void statistics();
    void playersOfTheHistory();
    void sortedPagesFollowTheListOrder();
    void deletionKeepsTheGameBeingPlayed();
    void brokenFileIsRenamed_data();
    void brokenFileIsRenamed();
    void newerVersionIsReadOnly();
    void aPassingLockLosesNothing();
    void twoCopiesBothRecord();
    void folderCannotBeMade();
    void readOnlyFolderRecordsNothing();
    void onlyARegularFileIsOpened_data();
    void onlyARegularFileIsOpened();

private:
    // Good only between init and cleanup, while dataHome_ is set. initTestCase runs before the
    // first init, which is why the child takes its path from the environment instead.
    QString file() const { return dataHome_->path() + "/Huebreaker/history.sqlite"; }
    std::unique_ptr<QTemporaryDir> dataHome_;
};

void TestHistoryStore::initTestCase() {
    // The name is also the folder under the data home that file() spells out, so the two must
    // change together.
    QCoreApplication::setApplicationName("Huebreaker");
    if (const QString file = qEnvironmentVariable(childVariable); !file.isEmpty()) {
        // Two games, so that the parent can see that a fault is told once and not again for the
        // second game.
        History h(file);
        playGame(h.recorder, {.player = "Cat"});
        playGame(h.recorder, {.player = "Cat"});
        const QStringList said = h.messages();
        // The first line carries the number of messages and whether the recorder still records;
        // the parent compares it whole with "1 not-recording".
        std::printf("child: %d %s\n", int(said.size()),
                    h.recorder.recording() ? "recording" : "not-recording");
        // A line break inside a message becomes a space, since the parent keeps only the lines
        // that begin with "child: " and would lose the rest of the text.
        for (const QString& s : said)
            std::printf("child: %s\n", qPrintable(QString(s).replace('\n', ' ')));
        // _Exit need not flush the output buffers, and output to a pipe is buffered, so without
        // this the parent could read nothing.
        std::fflush(stdout);
        // Leaves at once, without running destructors or the tests themselves. A child that went
        // on into the tests would start children of its own.
        std::_Exit(0);
    }
}

// Qt Test calls this before each test function, and for a data-driven one before each data row, so
// no history is carried from one row to the next.
void TestHistoryStore::init() {
    dataHome_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dataHome_->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_->path()));
}

// Destroying the QTemporaryDir removes the folder with all that is in it. A History must therefore
// be local to its test, so that it has closed the file by now.
void TestHistoryStore::cleanup() {
    dataHome_.reset();
}

void TestHistoryStore::theFileIsInTheDataFolder() {
#ifdef Q_OS_WIN
    QSKIP("XDG_DATA_HOME is Unix's; the history under %APPDATA% is tests/windows/tst_HistoryFile");
#else
    QCOMPARE(SqliteHistoryStore::defaultFile(), file());
    SqliteHistoryStore store(SqliteHistoryStore::defaultFile());
    QCOMPARE(store.open({})->access, HistoryOpened::Access::readWrite);
    QVERIFY(QFileInfo(file()).isFile());
    // Games are stamped in UTC to the second.
    const QString now = QString::fromStdString(QtUtcClock().nowUtc());
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$").match(now).hasMatch(),
             qPrintable(now));
    // The stamp may lie up to four whole seconds to either side of the present, which leaves room
    // for a slow machine but not for a local time taken as UTC.
    QVERIFY(qAbs(QDateTime::fromString(now, Qt::ISODate).secsTo(QDateTime::currentDateTimeUtc())) < 5);
#endif
}

// Each text in the rows column reads row|guess|blacks|whites|seconds. The times are spread evenly
// over the game: 90 seconds over three rows give 30, 60 and 90. Only the last guess of a won game
// equals the code, so it alone has four blacks.
void TestHistoryStore::games_data() {
    QTest::addColumn<PlayedGame>("game");
    QTest::addColumn<QString>("gameRow");
    QTest::addColumn<QStringList>("rows");
    // gameRow: player|positions|colours|repeats|preview|timed|seconds|outcome|test_mode|code
    QTest::newRow("won in three, timed")
        << PlayedGame{.player = "Ann", .outcome = Outcome::won, .rows = 3, .seconds = 90}
        << "Ann|4|6|1|0|1|90|won|0|2222" << QStringList{"1|1111|0|0|30", "2|1111|0|0|60", "3|2222|4|0|90"};
    // Six positions widen the guesses and the code to six digits. The game is lost, so even the
    // tenth guess misses the code; 100 seconds over ten rows put the rows ten seconds apart.
    QTest::newRow("lost after ten, six markers, eight colours")
        << PlayedGame{.player = "Bob",
                      .positions = 6,
                      .colours = 8,
                      .outcome = Outcome::lost,
                      .rows = 10,
                      .seconds = 100}
        << "Bob|6|8|1|0|1|100|lost|0|222222"
        << QStringList{"1|111111|0|0|10", "2|111111|0|0|20",  "3|111111|0|0|30", "4|111111|0|0|40",
                       "5|111111|0|0|50", "6|111111|0|0|60",  "7|111111|0|0|70", "8|111111|0|0|80",
                       "9|111111|0|0|90", "10|111111|0|0|100"};
    // An untimed game has NULL for its seconds, both in the game and in its row, and not 0. A
    // missing name is stored as empty text, which is why the line begins with a bare "|" and not
    // with NULL.
    QTest::newRow("quit after one, untimed, no name")
        << PlayedGame{.player = "", .timed = false, .outcome = Outcome::quit, .rows = 1}
        << "|4|6|1|0|0|NULL|quit|0|2222" << QStringList{"1|1111|0|0|NULL"};
    // A game without rows is still kept, with its time and code; only the rows table has nothing
    // for it.
    QTest::newRow("quit before a check") << PlayedGame{.outcome = Outcome::quit, .rows = 0, .seconds = 5}
                                         << "Ann|4|6|1|0|1|5|quit|0|2222" << QStringList{};
    QTest::newRow("test mode kept, marked, without the test mode's name")
        << PlayedGame{.player = "KIWI", .testMode = true, .rows = 1, .seconds = 3}
        << "|4|6|1|0|1|3|won|1|2222" << QStringList{"1|2222|4|0|3"};
    // With no outcome, playGame leaves the game open and games() ends it through endProgram(25,
    // "2222"). So the game shows 25 seconds although its last row was checked at 20.
    QTest::newRow("abandoned at exit")
        << PlayedGame{.outcome = std::nullopt, .rows = 2, .seconds = 20}
        << "Ann|4|6|1|0|1|25|abandoned|0|2222" << QStringList{"1|1111|0|0|10", "2|1111|0|0|20"};
}

void TestHistoryStore::games() {
    QFETCH(PlayedGame, game);
    QFETCH(QString, gameRow);
    QFETCH(QStringList, rows);
    {
        // The block closes the history before the file is read below.
        History h(file());
        playGame(h.recorder, game);
        if (!game.outcome)
            h.recorder.endProgram(25, "2222");
        QVERIFY2(h.questions.asked.empty(), qPrintable(h.messages().join('\n')));
    }
    QCOMPARE(queryFile(file(),
                       "SELECT player, positions, colours, repeats, preview, timed, seconds, outcome, "
                       "test_mode, code FROM games"),
             QStringList{gameRow});
    // The same two stamps hold for each data row, with no rows or with ten: the start and the end
    // each take one reading of the fake clock, and recording a row takes none.
    QCOMPARE(queryFile(file(), "SELECT started, ended, palette FROM games"),
             QStringList{"2026-12-20T09:00:00Z|2026-12-20T09:00:01Z|"
                         "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF"});
    QCOMPARE(queryFile(file(),
                       "SELECT row, guess, blacks, whites, seconds FROM rows WHERE game_id = 1 ORDER BY row"),
             rows);
}

void TestHistoryStore::theCodeIsWrittenOnlyAtTheEnd() {
    History h(file());
    playGame(h.recorder, {.outcome = std::nullopt, .rows = 2});
    // Read while the game is played, as another program could.
    QCOMPARE(queryFile(file(), "SELECT ended, outcome, code, seconds FROM games"),
             QStringList{"NULL|NULL|NULL|NULL"});
    // Rows reach the file as they are recorded, not together at the end, so a killed program loses
    // only what it had not yet checked.
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM rows"), QStringList{"2"});
    // The time and the code stored are the ones given here, and they fill the columns that were
    // NULL before.
    h.recorder.endGame(Outcome::lost, 70, "3516");
    QCOMPARE(queryFile(file(), "SELECT outcome, code, seconds FROM games"), QStringList{"lost|3516|70"});
}

void TestHistoryStore::aKilledGameReadsAsAbandoned() {
    {
        // A run that ends without a word: its game never takes an end.
        History h(file());
        playGame(h.recorder, {.player = "Ann"});
        // No outcome and no endProgram: destroying the History does not end the game, so ended
        // stays NULL in the file.
        playGame(h.recorder, {.player = "Ann", .outcome = std::nullopt, .rows = 1});
    }
    History h(file());
    // The newest game comes first, so index 0 is the open one and index 1 the won one. The file
    // holds no outcome for the open game; "abandoned" is how its missing end is read.
    const auto games = h.recorder.games({});
    QCOMPARE(games.size(), 2u);
    QCOMPARE(games[0].outcome, Outcome::abandoned);
    QCOMPARE(games[0].rows, 1);
    QCOMPARE(games[1].outcome, Outcome::won);
}

void TestHistoryStore::aGameIsReadInFull() {
    // The settings differ from those in games(), with no repeats and with the preview on, so a
    // column that was ignored or mixed up with another would show. The start time is left unset,
    // for the recorder to stamp.
    GameStart start;
    start.player = "Ann";
    start.positions = 6;
    start.colours = 8;
    start.repeats = false;
    start.preview = true;
    start.timed = true;
    start.testMode = true;
    start.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
    // Each row has its own guess, marks and time, so a change of order or a swap of blacks and
    // whites cannot pass unseen. The last guess is the code, as a won game needs.
    const std::vector<CheckedRow> rows = {
        {1, "123456", 1, 2, 14}, {2, "654321", 0, 6, 31}, {3, "612345", 6, 0, 52}};
    GameId id = 0;
    {
        History h(file());
        h.recorder.startGame(start);
        // Asked while the game is open, since gameInProgress has a value only then. The id is
        // declared outside the block because the second run needs it.
        id = *h.recorder.gameInProgress();
        for (const CheckedRow& row : rows)
            h.recorder.recordRow(row);
        // The game being played is not there to read yet.
        QVERIFY(!h.recorder.game(id));
        // The game's 53 seconds are one more than the last row's 52, which shows that the total is
        // stored by itself and not taken from the rows.
        h.recorder.endGame(Outcome::won, 53, "612345");
    }
    // Read by a new run, from the file.
    History h(file());
    const std::optional<GameRecord> game = h.recorder.game(id);
    QVERIFY(game);
    // Starts from what was handed to startGame and then changes the two fields the recorder sets
    // itself: the start time, from the first clock reading, and the name, which test mode drops.
    GameRecord expected{id, start, rows, GameEnd{Outcome::won, "2026-12-20T09:00:01Z", 53, "612345"}};
    expected.start.started = "2026-12-20T09:00:00Z";
    expected.start.player = ""; // a test-mode game keeps no name
    QVERIFY(*game == expected);
    QCOMPARE(game->outcome(), Outcome::won);
    // An id with no game gives an empty result, not a fault.
    QVERIFY(!h.recorder.game(id + 1));
}

void TestHistoryStore::aGameWithRowsMissingReadsWhatItHas() {
    {
        History h(file());
        playGame(h.recorder, {.player = "Ann", .timed = false, .outcome = Outcome::quit, .rows = 4});
        // A killed run's game: no end, so no code either.
        playGame(h.recorder, {.player = "Bob", .outcome = std::nullopt, .rows = 2});
    }
    // Runs after the first History has closed. Of rows 1 to 4 of the quit game, 2 and 4 stay.
    QVERIFY(execFile(file(), {"DELETE FROM rows WHERE game_id = 1 AND row IN (1, 3)"}));
    History h(file());
    const std::optional<GameRecord> quit = h.recorder.game(1);
    QVERIFY(quit);
    // The rows left keep their own numbers and are not counted anew: the first one read is row 2,
    // the second row 4.
    QCOMPARE(quit->rows.size(), std::size_t(2));
    QCOMPARE(quit->rows[0].row, 2);
    QCOMPARE(quit->rows[1].row, 4);
    QVERIFY(!quit->rows[0].seconds);
    QCOMPARE(quit->outcome(), Outcome::quit);
    const std::optional<GameRecord> killed = h.recorder.game(2);
    QVERIFY(killed);
    // end stays empty so that a caller can tell a game without an end from one stored as
    // abandoned; outcome() gives abandoned for both.
    QVERIFY(!killed->end);
    QCOMPARE(killed->outcome(), Outcome::abandoned);
    QCOMPARE(killed->rows.size(), std::size_t(2));
}

void TestHistoryStore::theLastEndedGame() {
    History h(file());
    QVERIFY(!h.recorder.lastEndedGame());
    playGame(h.recorder, {.player = "Ann", .outcome = std::nullopt, .rows = 1});
    // Only a game that has ended counts.
    QVERIFY(!h.recorder.lastEndedGame());
    playGame(h.recorder, {.player = "Ann"}); // the first is ended as abandoned here
    QCOMPARE(h.recorder.lastEndedGame(), std::optional<GameId>(2));
    // A test-mode game counts as the last ended one, although the statistics leave such games out.
    playGame(h.recorder, {.player = "Ann", .testMode = true, .outcome = Outcome::lost, .rows = 10});
    QCOMPARE(h.recorder.lastEndedGame(), std::optional<GameId>(3));
    // An end written by another copy of the program later in time wins over
    // a higher id.
    QVERIFY(execFile(file(), {"UPDATE games SET ended = '2099-01-01T00:00:00Z' WHERE id = 1"}));
    // The end time decides, not the id. Stamps of this form sort as text in the order of time, so
    // 2099 comes after the 2026 of the other two.
    QCOMPARE(h.recorder.lastEndedGame(), std::optional<GameId>(1));
}

void TestHistoryStore::migratesFromAnEmptyFile_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("no file yet, no folder yet") << false;
    QTest::newRow("an empty file") << true;
}

void TestHistoryStore::migratesFromAnEmptyFile() {
    QFETCH(bool, fileExists);
    // Opening for writing makes a file of zero bytes, and leaving the block closes it before the
    // store comes. In the other case even the folder is missing and the store has to make it.
    if (fileExists) {
        QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    {
        SqliteHistoryStore store(file());
        const HistoryOpened opened = *store.open({});
        QCOMPARE(opened.access, HistoryOpened::Access::readWrite);
        QCOMPARE(opened.fault, HistoryFault::none);
    }
    // The version a new history gets. newerVersionIsReadOnly sets 4 as one above it, so a new
    // version of the tables changes both tests.
    QCOMPARE(queryFile(file(), "PRAGMA user_version"), QStringList{"3"});
    QCOMPARE(queryFile(file(), "PRAGMA journal_mode"), QStringList{"wal"});
    // Names that begin with sqlite_ belong to SQLite itself and are left out. This list and the
    // columns below are exact, so a change to the tables must be made here as well.
    QCOMPARE(queryFile(file(), "SELECT type, name FROM sqlite_master WHERE type IN ('index', 'trigger') AND "
                               "name NOT LIKE 'sqlite_%' ORDER BY type, name"),
             (QStringList{"index|games_by_outcome", "index|games_by_player", "index|games_by_rows",
                          "index|games_by_time", "index|games_in_order", "index|games_of_player",
                          "index|games_of_type", "trigger|rows_counted", "trigger|rows_marks_checked",
                          "trigger|rows_marks_checked_on_update", "trigger|rows_moved",
                          "trigger|rows_uncounted"}));
    QCOMPARE(queryFile(file(), "SELECT group_concat(name, ',') FROM pragma_table_info('games')"),
             QStringList{"id,started,ended,player,positions,colours,repeats,preview,timed,seconds,outcome,"
                         "test_mode,code,palette,checked_rows"});
    QCOMPARE(queryFile(file(), "SELECT group_concat(name, ',') FROM pragma_table_info('rows')"),
             QStringList{"game_id,row,guess,blacks,whites,seconds"});
    // pk is above 0 for the columns of the primary key. The key joins game and row, so a game
    // cannot hold the same row number twice.
    QCOMPARE(queryFile(file(), "SELECT group_concat(name, ',') FROM pragma_table_info('rows') WHERE pk > 0"),
             QStringList{"game_id,row"});
    // Opened again, the file is taken as it is.
    const QByteArray before = contents(file());
    SqliteHistoryStore again(file());
    QCOMPARE(again.open({})->fault, HistoryFault::none);
    QCOMPARE(contents(file()), before);
}

// SQLite enforces foreign keys only on a connection that has turned them on, so this is tested
// through the store's own connection and not through queryFile.
void TestHistoryStore::foreignKeysAreOn() {
    SqliteHistoryStore store(file());
    store.open({});
    // A row of no game can never be written: it is refused, not tried again.
    QCOMPARE(store.addRow(99, {1, "1234", 0, 0, 1}), HistoryFault::refused);
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM rows"), QStringList{"0"});
}

void TestHistoryStore::statistics_data() {
    QTest::addColumn<HistoryChoice>("choice");
    QTest::addColumn<StatisticsTexts>("shown");
    QTest::addColumn<QString>("bars"); // rows 1..10, then lost
    auto texts = [](const char* played, const char* won, const char* percent, const char* current,
                    const char* best, const char* guesses, const char* time) {
        return StatisticsTexts{played, won, percent, current, best, guesses, time};
    };
    // The bars hold the wins in 1 to 10 rows and then the losses. Here two wins in two rows and
    // one each in three to seven make 7 wins and (4+3+4+5+6+7)/7 = 4.1 rows on average. 7 of 10 is
    // 70 percent; the two games that are in no bar were neither won nor lost.
    QTest::newRow("all types, all players")
        << HistoryChoice{} << texts("10", "7", "70", "1", "2", "4.1", "00:02:43") << "0 2 1 1 1 1 1 0 0 0 1";
    // Type 0. The wins took 2, 3, 4 and 5 rows, so 14/4 = 3.5, and 4 of 5 games is 80 percent.
    QTest::newRow("four markers, six colours")
        << HistoryChoice{0, {}} << texts("5", "4", "80", "2", "2", "3.5", "00:01:57")
        << "0 1 1 1 1 0 0 0 0 0 1";
    // An unset type means all types. Four wins, one loss and the abandoned game make six played;
    // 4/6 is shown as 67, so percentages are rounded and not cut off.
    QTest::newRow("Ann: a streak across the abandoned game and a loss")
        << HistoryChoice{{}, "Ann"} << texts("6", "4", "67", "1", "2", "3.5", "00:01:57")
        << "0 1 1 1 1 0 0 0 0 0 1";
    // The quit counts as played but has no bar. The two wins took 2 and 6 rows, an average of 4.0,
    // and with no timed game the time is "-" and not zero.
    QTest::newRow("Bob on four markers, eight colours: a quit, no timed game")
        << HistoryChoice{1, "Bob"} << texts("3", "2", "67", "1", "1", "4.0", "-") << "0 1 0 0 0 1 0 0 0 0 0";
    // Empty text is a player of its own, the one without a name, while an unset player means all
    // of them.
    QTest::newRow("the player without a name")
        << HistoryChoice{3, ""} << texts("1", "1", "100", "1", "1", "7.0", "00:05:01")
        << "0 0 0 0 0 0 1 0 0 0 0";
    // With nothing played, the counts are 0 and the figures that would need a division or a streak
    // are "-".
    QTest::newRow("a type nobody played")
        << HistoryChoice{2, "Bob"} << texts("0", "0", "-", "-", "-", "-", "-") << "0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("test mode left out")
        << HistoryChoice{{}, "KIWI"} << texts("0", "0", "-", "-", "-", "-", "-") << "0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("no aids: every game of the fixture")
        << HistoryChoice{{}, {}, Aids::none} << texts("10", "7", "70", "1", "2", "4.1", "00:02:43")
        << "0 2 1 1 1 1 1 0 0 0 1";
    QTest::newRow("the preview: none played with it")
        << HistoryChoice{{}, {}, Aids::previewOnly} << texts("0", "0", "-", "-", "-", "-", "-")
        << "0 0 0 0 0 0 0 0 0 0 0";
    // The time is the one at which statistics() lets this run begin, by setting the fake clock to
    // 60 readings, so only this run's ended game is counted.
    QTest::newRow("since this run began: the game being played left out")
        << HistoryChoice{{}, {}, Aids::any, "2026-12-20T09:01:00Z"}
        << texts("1", "1", "100", "1", "1", "2.0", "00:00:50") << "0 1 0 0 0 0 0 0 0 0 0";
    // The range holds the abandoned game and one win, so 1 of 2 is 50 percent. Streaks count only
    // the games in the range; wins from before it do not lengthen them.
    QTest::newRow("Ann since the killed run's game: a streak from the range's start")
        << HistoryChoice{{}, "Ann", Aids::any, "2026-12-20T09:00:18Z"}
        << texts("2", "1", "50", "1", "1", "2.0", "00:00:50") << "0 1 0 0 0 0 0 0 0 0 0";
}

void TestHistoryStore::statistics() {
    QFETCH(HistoryChoice, choice);
    QFETCH(StatisticsTexts, shown);
    QFETCH(QString, bars);
    {
        // The first History is closed before the second opens the file, so what is counted below
        // from the earlier runs comes from the file alone.
        History h(file());
        playEarlierRuns(h.recorder);
    }
    History h(file());
    // This run starts after the earlier ones ended.
    h.clock.readings = 60;
    playThisRun(h.recorder);
    // The figures are worked out here from the list of games, then compared with those of the
    // recorder's own statistics, so the two ways cannot drift apart.
    const HistoryStatistics s = computeStatistics(h.recorder.games(choice));
    QCOMPARE(statisticsTexts(s), shown);
    // The counts kept (or, for a range of dates, counted from the file) give
    // the figures of the list.
    QCOMPARE(h.recorder.statistics(choice), s);
    QStringList barTexts;
    for (int bar : s.bars)
        barTexts << QString::number(bar);
    QCOMPARE(barTexts.join(' '), bars);
}

void TestHistoryStore::sortedPagesFollowTheListOrder() {
    // The file's order for each column and way, read three games a page,
    // is the order listedBefore gives the same games: ties by date, the
    // untimed and the unnamed, the game being played left out.
    {
        History h(file());
        playEarlierRuns(h.recorder);
    }
    History h(file());
    h.clock.readings = 60;
    playThisRun(h.recorder);
    // Two choices, six columns and two directions make 24 orders, each read from its first page to
    // its last.
    for (const HistoryChoice& choice : {HistoryChoice{}, HistoryChoice{{}, "Ann"}})
        for (const ListColumn column : {ListColumn::date, ListColumn::player, ListColumn::gameType,
                                        ListColumn::outcome, ListColumn::rows, ListColumn::time})
            for (const bool descending : {false, true}) {
                const ListOrder order{column, descending};
                std::vector<GameSummary> expected = h.recorder.games(choice);
                // std::sort may swap games that compare equal, so this relies on listedBefore
                // telling any two games apart, down to those with the same value in the column.
                std::sort(expected.begin(), expected.end(), [&](const GameSummary& a, const GameSummary& b) {
                    return listedBefore(a, b, order);
                });
                std::vector<GameSummary> paged;
                // A page of three may have another after it, and a shorter one is the last: ten
                // games come as 3, 3, 3 and 1, and Ann's six as 3, 3 and an empty page.
                for (std::vector<GameSummary> page; paged.empty() || page.size() == 3;) {
                    // A page begins after the last game already read and not at a count of games
                    // to skip; the first page has no such game and passes none.
                    page = h.recorder.gamesSorted(
                        choice, order, paged.empty() ? std::nullopt : std::optional(paged.back()), 3);
                    paged.insert(paged.end(), page.begin(), page.end());
                    // Needed for when the first page is empty: paged would then stay empty too,
                    // and the loop would ask for ever.
                    if (page.empty())
                        break;
                }
                QCOMPARE(paged, expected);
                // Guards against both lists being short or empty in the same way, which the
                // comparison above would accept.
                QCOMPARE(paged.size(), choice.player ? std::size_t(6) : std::size_t(10));
            }
}

void TestHistoryStore::deletionKeepsTheGameBeingPlayed() {
    History h(file());
    playGame(h.recorder, {.rows = 2});
    playGame(h.recorder, {.outcome = Outcome::lost, .rows = 10});
    playGame(h.recorder, {.rows = 3});
    playGame(h.recorder, {.outcome = std::nullopt, .rows = 1});
    const GameId playing = *h.recorder.gameInProgress();
    // The games so far are a win, a loss, a win and one still open. The loss parts the wins and
    // the open game does not count, so the best streak is 1.
    QCOMPARE(h.recorder.statistics({}).bestStreak, 1);
    // The loss goes, and with it the break between the two wins.
    QVERIFY(h.recorder.deleteGames({2, playing}));
    // Game 4 was named for deletion too but stays, and the call still reports success. The inner
    // query sorts the ids, since group_concat by itself promises no order.
    QCOMPARE(queryFile(file(), "SELECT group_concat(id) FROM (SELECT id FROM games ORDER BY id)"),
             QStringList{"1,3,4"});
    // The rows of a deleted game go with it.
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM rows WHERE game_id = 2"), QStringList{"0"});
    // Two wins are left, now next to each other, and the loss has gone from its bar, so the kept
    // counts follow a deletion and not only a game's end.
    const HistoryStatistics s = h.recorder.statistics({});
    QCOMPARE(s.played, 2);
    QCOMPARE(s.bestStreak, 2);
    QCOMPARE(s.bars[lostBar], 0);
    // The game being played goes on being recorded and counted at its end.
    h.recorder.recordRow({2, "2222", 4, 0, 2});
    // Works only because the open game's record was kept. Games 1, 3 and 4 are then three wins in
    // a row.
    h.recorder.endGame(Outcome::won, 2, "2222");
    QCOMPARE(h.recorder.statistics({}).currentStreak, 3);
}

void TestHistoryStore::playersOfTheHistory() {
    History h(file());
    // Ann plays twice but is listed once, the names come sorted with the empty one first, and KIWI
    // is missing because a test-mode game keeps no name.
    for (const char* name : {"Zoe", "Ann", "", "KIWI", "Ann"})
        playGame(h.recorder, {.player = name, .testMode = std::string(name) == "KIWI"});
    QCOMPARE(h.recorder.players(), (std::vector<std::string>{"", "Ann", "Zoe"}));
}

void TestHistoryStore::brokenFileIsRenamed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("random bytes") << "random";
    QTest::newRow("another program's database") << "foreign";
    QTest::newRow("a history failing its check") << "damaged";
}

void TestHistoryStore::brokenFileIsRenamed() {
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(file()).absolutePath()));
    if (kind == "random") {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray bytes(64 * 1024, '\0');
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator generator(14);
        for (char& b : bytes)
            b = char(generator.bounded(256));
        f.write(bytes);
    } else if (kind == "foreign") {
        // A sound SQLite file, but with a table that is not the history's. It too must be set
        // aside with its contents and not written into.
        QVERIFY(execFile(file(), {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"}));
    } else {
        {
            History h(file());
            // 300 games of ten rows make 3000 rows, enough to carry the file past the 40 pages
            // asked for below.
            for (int i = 0; i < 300; ++i)
                playGame(h.recorder, {.player = "Ann " + std::to_string(i), .rows = 10});
        }
        // Moves the contents of the write-ahead log into the main file and stops using the log.
        // Otherwise SQLite could read good pages from the log in place of the ones overwritten
        // here.
        QVERIFY(execFile(file(), {"PRAGMA wal_checkpoint(TRUNCATE)", "PRAGMA journal_mode = DELETE"}));
        // Garbage over the pages after the first few leaves a file SQLite
        // opens but whose check fails.
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The garbage covers pages 8 to 27, bytes 32768 to 114687, so it must fall inside the file
        // and not lengthen it.
        QVERIFY(f.size() > 40 * 4096);
        f.seek(8 * 4096);
        f.write(QByteArray(20 * 4096, '\x5A'));
    }
    // Read after the blocks above have closed the file, so that the last bytes written are in it.
    const QByteArray broken = contents(file());

    History h(file());
    playGame(h.recorder, {.player = "Ann", .rows = 2});
    QCOMPARE(h.questions.asked.size(), 1u);
    QCOMPARE(h.questions.asked[0].title, "History Error");
    // The old file stays in the same folder under a name with a UTC stamp, such as
    // history.sqlite.broken-20261220T090000Z, and the message must give that name so the player
    // can find it.
    const QStringList kept =
        QDir(QFileInfo(file()).absolutePath()).entryList({"history.sqlite.broken-*"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(QRegularExpression("^history\\.sqlite\\.broken-\\d{8}T\\d{6}Z$").match(kept[0]).hasMatch());
    QVERIFY2(QString::fromStdString(h.questions.asked[0].text).contains(kept[0]),
             h.questions.asked[0].text.c_str());
    // The broken file is kept as it was; the new history took the game.
    QCOMPARE(contents(QFileInfo(file()).absolutePath() + "/" + kept[0]), broken);
    QCOMPARE(endedGames(file()), QStringList{"1|Ann|won"});
    QVERIFY(h.recorder.recording());
}

void TestHistoryStore::newerVersionIsReadOnly() {
    recordEarlierGames(file());
    // One above the version this program writes. The checkpoint puts the version and the games
    // into the main file, so that the bytes compared below are the whole history.
    QVERIFY(execFile(file(), {"PRAGMA user_version = 4", "PRAGMA wal_checkpoint(TRUNCATE)"}));
    const QByteArray before = contents(file());
    History h(file());
    playGame(h.recorder, {.player = "Cat"});
    QCOMPARE(h.questions.asked.size(), 1u);
    QVERIFY(QString::fromStdString(h.questions.asked[0].text).contains("newer version"));
    // Shown, never written.
    QCOMPARE(h.recorder.games({}).size(), 2u);
    GameId id = 0;
    // Asks the store directly, past the recorder, to show that the store itself refuses to write.
    QCOMPARE(h.store.addGame({}, id), HistoryFault::unwritable);
    QCOMPARE(contents(file()), before);
    QCOMPARE(queryFile(file(), "PRAGMA user_version"), QStringList{"4"});
}

void TestHistoryStore::aPassingLockLosesNothing() {
    recordEarlierGames(file());
    // The longest time is checked below, so the store runs with the timeout the program really
    // uses and not the 200 ms of the other tests.
    History h(file(), SqliteHistoryStore::defaultBusyTimeoutMs);
    playGame(h.recorder, {.player = "Cat"});
    qint64 longest = 0;
    {
        // Another program holds the file for writing for a while.
        FileConnection other(file());
        // Holds the write lock until the ROLLBACK below, so the events in between cannot reach the
        // file and must be kept by the recorder.
        QVERIFY(other.exec("BEGIN EXCLUSIVE"));
        GameStart start;
        start.player = "Dan";
        // Each event's own time: the time the thread waited for a processor
        // on a busy machine is not the event's.
        QElapsedTimer t;
        // Runs one event and keeps the longest time seen. If 120 ms pass and the thread waited 50
        // of them for a processor, 70 count.
        auto timed = [&](auto event) {
            const qint64 queued = threadTimes().waitingForProcessor;
            t.start();
            event();
            longest = std::max(longest, t.elapsed() - (threadTimes().waitingForProcessor - queued));
        };
        timed([&] { h.recorder.startGame(start); });
        timed([&] { h.recorder.recordRow({1, "1111", 0, 0, 10}); });
        timed([&] { h.recorder.recordRow({2, "2222", 4, 0, 20}); });
        timed([&] { h.recorder.endGame(Outcome::won, 21, "2222"); });
        playGame(h.recorder, {.player = "Eve", .outcome = Outcome::lost, .rows = 10});
        QCOMPARE(h.recorder.unwritten(), std::size_t(4 + 12)); // each game: its start, rows and end
        QVERIFY(other.exec("ROLLBACK"));
    }
    // A check waits for the lock no longer than its busy timeout.
    QVERIFY2(longest <= 100, qPrintable(QString::number(longest)));
    // The first events after the lock is gone also write what was kept, and before the new game:
    // Fay gets id 6, after Dan and Eve.
    playGame(h.recorder, {.player = "Fay"});
    QCOMPARE(h.recorder.unwritten(), std::size_t(0));
    // Sixteen events were held back, but the player is told only once.
    QCOMPARE(h.questions.asked.size(), 1u);
    QVERIFY2(h.messages()[0].contains("another program") && h.messages()[0].contains("kept"),
             qPrintable(h.messages()[0]));
    QVERIFY(h.recorder.recording());
    // Everything in the order it was played, the win a win.
    QCOMPARE(endedGames(file()),
             (earlierGames + QStringList{"3|Cat|won", "4|Dan|won", "5|Eve|lost", "6|Fay|won"}));
    QCOMPARE(queryFile(file(), "SELECT row, guess, blacks, seconds FROM rows WHERE game_id = 4 ORDER BY row"),
             (QStringList{"1|1111|0|10", "2|2222|4|20"}));
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM rows WHERE game_id = 5"), QStringList{"10"});
    // Dan's win must be found in the list and in the kept counts alike, though both were written
    // late.
    const HistoryChoice dan{std::nullopt, "Dan"};
    QCOMPARE(computeStatistics(h.recorder.games(dan)).won, 1);
    QCOMPARE(h.recorder.statistics(dan).won, 1);
}

void TestHistoryStore::twoCopiesBothRecord() {
    // Two stores, each with its own connection to the same file, as two copies of the program
    // would have.
    History a(file()), b(file());
    GameStart ann, bob;
    ann.player = "Ann";
    bob.player = "Bob";
    // The two games of each round overlap: the second starts before the first has a row, and it
    // ends first. Each recorder must therefore hold on to the id of its own game.
    for (int i = 0; i < 5; ++i) {
        a.recorder.startGame(ann);
        b.recorder.startGame(bob);
        a.recorder.recordRow({1, "1234", 1, 0, 1});
        b.recorder.recordRow({1, "4321", 0, 1, 1});
        b.recorder.endGame(Outcome::lost, 2, "1111");
        a.recorder.endGame(Outcome::won, 2, "1234");
    }
    QVERIFY(a.questions.asked.empty() && b.questions.asked.empty());
    // IS NOT NULL gives 1 or 0, so the sum counts the games with an outcome: five of five for each
    // player.
    QCOMPARE(
        queryFile(file(), "SELECT player, count(*), sum(outcome IS NOT NULL) FROM games GROUP BY player"),
        (QStringList{"Ann|5|5", "Bob|5|5"}));
    QCOMPARE(queryFile(file(), "SELECT count(*) FROM rows"), QStringList{"10"});
    QCOMPARE(queryFile(file(), "PRAGMA integrity_check"), QStringList{"ok"});
    // Each copy's statistics count the other's games too.
    for (History* copy : {&a, &b}) {
        const auto games = copy->recorder.games({});
        QCOMPARE(games.size(), 10u);
        QCOMPARE(computeStatistics(games).won, 5);
        QCOMPARE(QString::fromStdString(games[0].player), "Bob"); // the last game started
        QCOMPARE(copy->recorder.players(), (std::vector<std::string>{"Ann", "Bob"}));
    }
    // And a game the other copy ends later shows its end.
    a.recorder.startGame(ann);
    // The other copy's open game is listed at once, as the eleventh. This copy sees only a game
    // without an end, so it reads as abandoned until the end is written.
    QCOMPARE(b.recorder.games({}).size(), 11u);
    QCOMPARE(b.recorder.games({})[0].outcome, Outcome::abandoned);
    a.recorder.endGame(Outcome::won, 3, "1234");
    QCOMPARE(b.recorder.games({})[0].outcome, Outcome::won);
}

void TestHistoryStore::folderCannotBeMade() {
    // The data folder's place is taken by a file.
    QFile blocker(dataHome_->path() + "/Huebreaker");
    // Opening creates the file, and no folder can then be made under the same name.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    History h(file());
    playGame(h.recorder, {});
    playGame(h.recorder, {});
    QCOMPARE(h.questions.asked.size(), 1u);
    QVERIFY(h.messages()[0].contains("cannot be written"));
    // Reading a history that could not be opened gives an empty list and no second message.
    QVERIFY(h.recorder.games({}).empty());
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

void TestHistoryStore::readOnlyFolderRecordsNothing() {
#ifdef Q_OS_WIN
    QSKIP("runs the child as another Unix user");
#else
    // Root writes anywhere: the child plays as nobody.
    if (::geteuid() != 0)
        QSKIP("needs root to run the child as another user");
    recordEarlierGames(file());
    const QString folder = QFileInfo(file()).absolutePath();
    // After this the main file holds all the games, so the two side files can be removed without
    // losing any.
    QVERIFY(execFile(file(), {"PRAGMA wal_checkpoint(TRUNCATE)"}));
    for (const char* side : {"-wal", "-shm"})
        QFile::remove(file() + side);
    const QByteArray before = contents(file());
    // The temporary folder belongs to its owner alone, so others are let through. The history's
    // folder can then be read but takes no new files, and the history itself can only be read.
    QVERIFY(::chmod(QFile::encodeName(dataHome_->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    QVERIFY(::chmod(QFile::encodeName(file()).constData(), 0444) == 0);

    const QTemporaryDir programFolder;
    QString why;
    const QString program = programForAnotherUser(programFolder, why);
    QVERIFY2(!program.isEmpty(), qPrintable(why));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Tells the copy to act as the child. The variable has to come through runuser, which passes
    // on the environment when it is used with -u.
    env.insert(childVariable, file());
    child.setProcessEnvironment(env);
    child.start("runuser", {"-u", "nobody", "--", program});
    QVERIFY(child.waitForFinished(30000));
    QStringList said;
    // The test framework prints lines of its own, so only the marked ones are kept; mid(7) cuts
    // off the seven characters of "child: ".
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
        if (line.startsWith("child: "))
            said << line.mid(7);
    QVERIFY2(said.size() >= 2, qPrintable(child.readAllStandardError()));
    // Two games were played but only one message was given, and the recorder has stopped
    // recording.
    QCOMPARE(said[0], "1 not-recording");
    QVERIFY2(said[1].startsWith("History Error: ") && said[1].contains("cannot be written"),
             qPrintable(said[1]));
    QCOMPARE(contents(file()), before);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QCOMPARE(endedGames(file()), earlierGames);
#endif
}

void TestHistoryStore::onlyARegularFileIsOpened_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a link that leads nowhere") << "dangling" << false;
    QTest::newRow("a link to a history") << "link" << true;
}

void TestHistoryStore::onlyARegularFileIsOpened() {
#ifdef Q_OS_WIN
    QSKIP("FIFOs and symbolic links are of Unix file systems");
#else
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    const QString folder = QFileInfo(file()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const QString elsewhere = dataHome_->path() + "/elsewhere.sqlite";
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(file()).constData(), 0600) == 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(file()));
    else if (kind == "dangling")
        QVERIFY(QFile::link(elsewhere, file()));
    else {
        // The history is made at the other path first, and file() is then only a link to it, so
        // the new game must arrive behind the link.
        recordEarlierGames(elsewhere);
        QVERIFY(QFile::link(elsewhere, file()));
    }
    History h(file());
    playGame(h.recorder, {.player = "Cat"});
    QCOMPARE(h.questions.asked.size(), opens ? 0u : 1u);
    if (opens) {
        QCOMPARE(endedGames(elsewhere), earlierGames + QStringList{"3|Cat|won"});
        // The checks below hold only for the kinds that are refused.
        return;
    }
    QVERIFY(h.messages()[0].contains("cannot be written"));
    QVERIFY(!QFileInfo::exists(elsewhere)); // nothing made behind the link
    struct stat st {};
    // lstat looks at the link itself and not at what it leads to, so it also works for the link
    // that leads nowhere, and it shows that what stood there was not removed.
    QCOMPARE(::lstat(QFile::encodeName(file()).constData(), &st), 0);
    // Each of these two checks binds only its own kind; for the others the first half is already
    // true.
    QVERIFY(kind != "fifo" || S_ISFIFO(st.st_mode));
    QVERIFY(kind != "folder" || S_ISDIR(st.st_mode));
#endif
}

// Makes a QCoreApplication without any display. The same main serves the child, which leaves in
// initTestCase.
QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_HistoryStore.moc"
