// The recorder between the game's events and the history store: what each
// event writes, the abandoned end at exit, the game in progress kept out of
// the statistics, and one message per run for any fault.
#include "game/HistoryRecorder.h"

#include "Fakes.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

// The start time is left unset; the recorder fills it in from its clock.
GameStart start(const char* player) {
    GameStart s;
    s.player = player;
    s.positions = 4;
    s.colours = 6;
    s.timed = true;
    s.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
    return s;
}

} // namespace

class TestHistoryRecorder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordsAGameAsItIsPlayed();
    void endProgramAbandonsTheGameInProgress();
    void startGameAbandonsAGameLeftOpen();
    void theGameInProgressIsNoStatistic();
    void observersHearOfEndedGames();
    void faultAtOpening_data();
    void faultAtOpening();
    void aPassingWriteFaultLosesNothing_data();
    void aPassingWriteFaultLosesNothing();
    void aFaultStillThereAtTheEndLosesOnlyTheUnwritten();
    void aLockAtOpeningIsTriedAgain();
    void gamesWaitForAnOpenInTheBackground();
    void theProgramsEndWaitsForTheOpen();
    void theProgramsEndWaitsOnlyForSomethingToWrite();
    void testModeKeepsNoName();
    void renamedFileShowsOneMessageAndRecords();
    void helpers();

private:
    // The recorder is made from the three objects above it. Members are destroyed in reverse
    // order, so it goes before them.
    std::unique_ptr<FakeHistoryStore> store_;
    std::unique_ptr<ScriptedQuestions> questions_;
    std::unique_ptr<FakeUtcClock> clock_;
    std::unique_ptr<HistoryRecorder> recorder_;
};

void TestHistoryRecorder::init() {
    // New fakes for every test and data row, so their counts of opens, writes and questions begin
    // at zero.
    store_ = std::make_unique<FakeHistoryStore>();
    questions_ = std::make_unique<ScriptedQuestions>();
    clock_ = std::make_unique<FakeUtcClock>();
    recorder_ = std::make_unique<HistoryRecorder>(*store_, *questions_, *clock_);
}

void TestHistoryRecorder::cleanup() {
    // The next init() replaces the store first, which would destroy it while a recorder made on it
    // still existed. Dropping the recorder here keeps the order right.
    recorder_.reset();
}

void TestHistoryRecorder::recordsAGameAsItIsPlayed() {
    recorder_->startGame(start("Ann"));
    // Nobody called open(): the first game opens the store itself.
    QCOMPARE(store_->opens, 1);
    QCOMPARE(store_->games_.size(), 1u);
    QCOMPARE(store_->games_[0].start.started, "2026-12-20T09:00:00Z");
    QCOMPARE(store_->games_[0].start.player, "Ann");
    QVERIFY(!store_->games_[0].end); // nothing of the end, the code least of all
    recorder_->recordRow({1, "1234", 1, 2, 15});
    recorder_->recordRow({2, "3516", 4, 0, 40});
    recorder_->endGame(Outcome::won, 41, "3516");
    // A reference is enough, because no further game is added to the list in this test.
    const auto& game = store_->games_[0];
    QCOMPARE(game.rows.size(), 2u);
    QCOMPARE(game.rows[1], (CheckedRow{2, "3516", 4, 0, 40}));
    // The end is one second after the start although two rows came between, as the fake clock
    // moves on with each reading and a row takes none.
    QCOMPARE(*game.end, (GameEnd{Outcome::won, "2026-12-20T09:00:01Z", 41, "3516"}));
    QVERIFY(!recorder_->gameInProgress());
    // After the end nothing more is written to that game.
    recorder_->recordRow({3, "1111", 0, 0, 50});
    // With no game in progress this must not turn the won game into an abandoned one.
    recorder_->endProgram(60, "3516");
    QCOMPARE(game.rows.size(), 2u);
    QCOMPARE(game.end->outcome, Outcome::won);
    QCOMPARE(store_->opens, 1);
    QVERIFY(questions_->asked.empty());
}

void TestHistoryRecorder::endProgramAbandonsTheGameInProgress() {
    recorder_->startGame(start("Ann"));
    recorder_->recordRow({1, "1234", 0, 1, std::nullopt});
    // The recorder gets the code only now, with the end. An untimed game has no seconds, and the
    // missing value is passed on as it is.
    recorder_->endProgram(std::nullopt, "6543");
    QCOMPARE(*store_->games_[0].end,
             (GameEnd{Outcome::abandoned, "2026-12-20T09:00:01Z", std::nullopt, "6543"}));
}

void TestHistoryRecorder::startGameAbandonsAGameLeftOpen() {
    recorder_->startGame(start("Ann"));
    // The first game never had an end. Starting another one writes an abandoned end for it, so
    // that no more than one game is open at a time.
    recorder_->startGame(start("Bob"));
    QCOMPARE(store_->games_.size(), 2u);
    QCOMPARE(store_->games_[0].end->outcome, Outcome::abandoned);
    QVERIFY(!store_->games_[1].end);
    // The ids follow the order of writing, so Bob's game is number 2.
    QCOMPARE(recorder_->gameInProgress(), GameId(2));
}

void TestHistoryRecorder::theGameInProgressIsNoStatistic() {
    recorder_->startGame(start("Ann"));
    recorder_->endGame(Outcome::lost, 10, "1111");
    recorder_->startGame(start("Ann"));
    // Game 2 is in the store but has no end yet. The query leaves it out and gives game 1 alone.
    const auto games = recorder_->games({});
    QCOMPARE(games.size(), 1u);
    QCOMPARE(games[0].id, GameId(1));
    recorder_->endGame(Outcome::quit, 5, "2222");
    // Once ended, game 2 counts as well; a game that was quit is not left out.
    QCOMPARE(recorder_->games({}).size(), 2u);
}

void TestHistoryRecorder::observersHearOfEndedGames() {
    // Opened before anyone subscribes, so that a notice from the opening cannot be counted below.
    recorder_->open();
    int a = 0, b = 0;
    const int first = recorder_->subscribe([&] { ++a; });
    recorder_->subscribe([&] { ++b; });
    recorder_->startGame(start("Ann"));
    recorder_->recordRow({1, "1234", 0, 0, 1});
    // Neither the start of a game nor a row is told to the observers.
    QCOMPARE(a + b, 0);
    recorder_->endGame(Outcome::won, 2, "1234");
    QCOMPARE(a, 1);
    // The number returned by subscribe() removes that observer and leaves the other in place.
    recorder_->unsubscribe(first);
    recorder_->startGame(start("Ann"));
    recorder_->endProgram(3, "1234");
    QCOMPARE(a, 1);
    // The abandoned end at the program's exit is told like any other end, so b has heard two.
    QCOMPARE(b, 2);
}

void TestHistoryRecorder::faultAtOpening_data() {
    // The enums travel as plain numbers and are cast back in the test.
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("says");
    // Both rows forbid writing, but differ in reading: without access no game can be listed, while
    // a read-only store still lists the earlier one.
    QTest::newRow("folder cannot be made")
        << int(HistoryOpened::Access::none) << int(HistoryFault::unwritable) << "cannot be written";
    QTest::newRow("newer version, read-only")
        << int(HistoryOpened::Access::readOnly) << int(HistoryFault::newerVersion) << "newer version";
}

void TestHistoryRecorder::faultAtOpening() {
    QFETCH(int, access);
    QFETCH(int, fault);
    QFETCH(QString, says);
    // This is what the fake store answers when it is opened, so it must be set before open().
    store_->opened = {HistoryOpened::Access(access), HistoryFault(fault), "/home/ann/history.sqlite"};
    store_->games_.push_back({start("Ann"), {}, GameEnd{Outcome::won, "", 1, "1234"}}); // an earlier run's
    recorder_->open();
    QCOMPARE(questions_->asked.size(), 1u);
    QCOMPARE(questions_->asked[0].title, "History Error");
    const QString text = QString::fromStdString(questions_->asked[0].text);
    QVERIFY2(text.contains(says) && text.contains("/home/ann/history.sqlite"), qPrintable(text));
    // Games are played on, unrecorded, without a second message.
    for (int game = 0; game < 3; ++game) {
        recorder_->startGame(start("Ann"));
        recorder_->recordRow({1, "1234", 0, 0, 1});
        recorder_->endGame(Outcome::lost, 1, "1111");
    }
    recorder_->endProgram(1, "1111");
    // Nothing is even tried: after such a fault the recorder writes no more in this run.
    QCOMPARE(store_->writes, 0);
    QCOMPARE(store_->games_.size(), 1u);
    QCOMPARE(questions_->asked.size(), 1u);
    // These faults are not tried again at the next game, unlike a lock at opening.
    QCOMPARE(store_->opens, 1);
    QVERIFY(!recorder_->recording());
    // A read-only history is still shown.
    QCOMPARE(recorder_->games({}).size(), access == int(HistoryOpened::Access::none) ? 0u : 1u);
}

void TestHistoryRecorder::aPassingWriteFaultLosesNothing_data() {
    QTest::addColumn<int>("failFrom"); // the write that fails: 0 the game, 1 its row, 2 its end
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("says");
    QTest::newRow("disk full at Start Game")
        << 0 << int(HistoryFault::unwritable) << "cannot be written just now";
    QTest::newRow("locked at a check") << 1 << int(HistoryFault::locked) << "another program";
    QTest::newRow("unwritable at the end")
        << 2 << int(HistoryFault::unwritable) << "cannot be written just now";
}

void TestHistoryRecorder::aPassingWriteFaultLosesNothing() {
    QFETCH(int, failFrom);
    QFETCH(int, fault);
    QFETCH(QString, says);
    store_->failWrites = HistoryFault(fault);
    // The fake counts its writes from 0 and fails from this one on, so the writes before it get
    // through.
    store_->failFrom = failFrom;
    // Five events follow: Ann's start, row and end, then Bob's start and row. Each wants one
    // write.
    recorder_->startGame(start("Ann"));
    recorder_->recordRow({1, "1234", 0, 0, 1});
    recorder_->endGame(Outcome::won, 2, "1234");
    recorder_->startGame(start("Bob"));
    recorder_->recordRow({1, "4321", 0, 0, 1});
    QCOMPARE(questions_->asked.size(), 1u);
    QCOMPARE(questions_->asked[0].title, "History Error");
    const QString text = QString::fromStdString(questions_->asked[0].text);
    QVERIFY2(text.contains(says) && text.contains("kept"), qPrintable(text));
    // One try at each event, from the oldest unwritten write.
    QCOMPARE(store_->writes, 5);
    // If the very first write fails there is no game at all. Otherwise Ann's is there, and Bob's
    // waits behind the write that failed.
    QCOMPARE(store_->games_.size(), std::size_t(failFrom > 0 ? 1 : 0));
    // With failFrom at 1, Ann's start is written and her row fails. That row stays at the head of
    // the queue and is tried once at each of the four events, which makes 1 + 4 = 5 writes and
    // leaves 5 - 1 = 4 unwritten. Stopping at the first failure keeps the order, so no row is
    // stored before its game.
    QCOMPARE(recorder_->unwritten(), std::size_t(5 - failFrom));
    // The fault passes: the next event writes everything, in order.
    store_->failWrites = HistoryFault::none;
    // The sixth event adds its own write to the queue, and then the whole queue goes out.
    recorder_->endGame(Outcome::lost, 3, "1111");
    QCOMPARE(recorder_->unwritten(), std::size_t(0));
    QCOMPARE(store_->games_.size(), 2u);
    QCOMPARE(store_->games_[0].start.player, "Ann");
    QCOMPARE(store_->games_[0].rows, (std::vector<CheckedRow>{{1, "1234", 0, 0, 1}}));
    // The end keeps the time at which it happened, although it was written later, after Bob's game
    // had begun.
    QCOMPARE(*store_->games_[0].end, (GameEnd{Outcome::won, "2026-12-20T09:00:01Z", 2, "1234"}));
    QCOMPARE(store_->games_[1].rows, (std::vector<CheckedRow>{{1, "4321", 0, 0, 1}}));
    QCOMPARE(store_->games_[1].end->outcome, Outcome::lost);
    QCOMPARE(questions_->asked.size(), 1u);
    // A fault in writing does not switch recording off, unlike the faults at opening tested above.
    QVERIFY(recorder_->recording());
}

void TestHistoryRecorder::aFaultStillThereAtTheEndLosesOnlyTheUnwritten() {
    recorder_->startGame(start("Ann"));
    recorder_->endGame(Outcome::won, 2, "1234");
    store_->failWrites = HistoryFault::locked;
    // The writes made so far become the first number to fail, so Ann's game is whole and the fault
    // starts with Bob's.
    store_->failFrom = store_->writes;
    recorder_->startGame(start("Bob"));
    recorder_->recordRow({1, "4321", 0, 0, 1});
    const int before = store_->writes;
    recorder_->endProgram(3, "1111");
    // Bob's start, row and abandoned end are waiting. The exit tries the oldest, and as that fails
    // it does not try the two behind it.
    QCOMPARE(store_->writes, before + 1); // the last try
    // Bob's game is lost as a whole, because its start is the write that never got through. Ann's
    // remains with its end.
    QCOMPARE(store_->games_.size(), 1u);
    QVERIFY(store_->games_[0].end);
    QCOMPARE(questions_->asked.size(), 1u);
}

void TestHistoryRecorder::aLockAtOpeningIsTriedAgain() {
    // No access because of a lock, which may pass, so the recorder keeps the events and opens
    // again later.
    store_->opened = {HistoryOpened::Access::none, HistoryFault::locked, "/home/ann/history.sqlite"};
    recorder_->startGame(start("Ann"));
    recorder_->recordRow({1, "1234", 0, 0, 1});
    // One attempt for each of the two events so far. Both fail, but the player is told once.
    QCOMPARE(store_->opens, 2);
    QCOMPARE(store_->writes, 0);
    QCOMPARE(questions_->asked.size(), 1u);
    const QString text = QString::fromStdString(questions_->asked[0].text);
    QVERIFY2(text.contains("another program") && text.contains("/home/ann/history.sqlite"), qPrintable(text));
    // The other program has let go: from here on an opening succeeds.
    store_->opened = {HistoryOpened::Access::readWrite, HistoryFault::none, ""};
    // The third event opens the store and then writes all three, the two kept ones first.
    recorder_->endGame(Outcome::won, 2, "1234");
    QCOMPARE(store_->opens, 3);
    QCOMPARE(store_->games_.size(), 1u);
    QCOMPARE(store_->games_[0].rows.size(), 1u);
    QCOMPARE(store_->games_[0].end->outcome, Outcome::won);
    QCOMPARE(questions_->asked.size(), 1u);
}

void TestHistoryRecorder::gamesWaitForAnOpenInTheBackground() {
    // open() now returns before the store is ready, and finishOpening() delivers the result.
    store_->inBackground = true;
    int told = 0;
    recorder_->subscribe([&] { ++told; });
    recorder_->open();
    recorder_->startGame(start("Ann"));
    recorder_->recordRow({1, "1234", 0, 0, 1});
    recorder_->endGame(Outcome::won, 2, "1234");
    recorder_->startGame(start("Bob"));
    // Nothing is read or written while the history opens, and nothing waits.
    QCOMPARE(store_->writes, 0);
    QVERIFY(recorder_->games({}).empty());
    // A query during the opening answers with nothing instead of waiting for the store.
    QCOMPARE(recorder_->statistics({}).played, 0);
    // Ann's start, row and end and Bob's start are kept in order.
    QCOMPARE(recorder_->unwritten(), std::size_t(4));
    // The events see that an opening is under way and do not begin another.
    QCOMPARE(store_->opens, 1);
    // The kept events are written within this call, with no further event needed.
    store_->finishOpening();
    QCOMPARE(store_->games_.size(), 2u);
    QCOMPARE(store_->games_[0].start.player, "Ann");
    QCOMPARE(store_->games_[0].end->outcome, Outcome::won);
    QCOMPARE(store_->games_[1].start.player, "Bob");
    QVERIFY(!store_->games_[1].end);
    // Bob's game was started during the opening and is still the one in progress. It gets the
    // second id, and the statistics below count Ann's game alone.
    QCOMPARE(recorder_->gameInProgress(), GameId(2));
    QCOMPARE(recorder_->statistics({}).won, 1);
    QVERIFY(told >= 1); // the windows read the history once it is there
    QVERIFY(questions_->asked.empty());
}

void TestHistoryRecorder::theProgramsEndWaitsForTheOpen() {
    store_->inBackground = true;
    recorder_->startGame(start("Ann"));
    recorder_->recordRow({1, "1234", 0, 0, 1});
    // finishOpening() is never called here, so the exit itself must wait for the opening.
    // Otherwise the start, the row and the abandoned end would be lost.
    recorder_->endProgram(5, "1234");
    QCOMPARE(store_->games_.size(), 1u);
    QCOMPARE(store_->games_[0].end->outcome, Outcome::abandoned);
    QCOMPARE(store_->games_[0].rows.size(), 1u);
}

void TestHistoryRecorder::theProgramsEndWaitsOnlyForSomethingToWrite() {
    store_->inBackground = true;
    recorder_->open();
    recorder_->endProgram(std::nullopt, "");
    // No game was played, so nothing is kept and the exit does not wait: the opening is still
    // under way afterwards.
    QVERIFY(store_->openUnderWay);
    QCOMPARE(store_->writes, 0);
}

void TestHistoryRecorder::testModeKeepsNoName() {
    GameStart test = start("KIWI");
    // The flag makes the recorder drop the name, which is set here to show that it does not reach
    // the store. The flag itself is stored, so the game can still be told apart.
    test.testMode = true;
    recorder_->startGame(test);
    QCOMPARE(store_->games_[0].start.player, "");
    QVERIFY(store_->games_[0].start.testMode);
}

void TestHistoryRecorder::renamedFileShowsOneMessageAndRecords() {
    // A fault together with full access: the player is told the new name of the old file, and
    // recording goes on.
    store_->opened = {HistoryOpened::Access::readWrite, HistoryFault::renamedBroken,
                      "/home/ann/history.sqlite.broken-20261220T091502Z"};
    recorder_->startGame(start("Ann"));
    recorder_->endGame(Outcome::lost, 5, "1234");
    QCOMPARE(store_->games_.size(), 1u);
    QVERIFY(store_->games_[0].end);
    QCOMPARE(questions_->asked.size(), 1u);
    QVERIFY(
        QString::fromStdString(questions_->asked[0].text).contains("history.sqlite.broken-20261220T091502Z"));
    // A later fault in the same run shows no second message.
    store_->failWrites = HistoryFault::unwritable;
    // Fails from the next write on, which is the start of the second game.
    store_->failFrom = store_->writes;
    recorder_->startGame(start("Ann"));
    // The one message of the run has already been used for the renamed file, although this fault
    // is of another kind.
    QCOMPARE(questions_->asked.size(), 1u);
    // The start of the new game is kept for a later try, even without a message.
    QCOMPARE(recorder_->unwritten(), std::size_t(1));
}

void TestHistoryRecorder::helpers() {
    // The lowest byte of a ColourValue is red and the highest of the three is blue, while the text
    // puts red first: 0x0080FF is written as #FF8000.
    const std::array<ColourValue, 8> palette{0x000000, 0x0000FF, 0x00FFFF, 0x00FF00,
                                             0xFF0000, 0xFFFFFF, 0x0080FF, 0xFF00FF};
    QCOMPARE(paletteText(palette), "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF");
    // Each colour becomes its place in the palette, counted from 1: 0x00FFFF is the third entry,
    // 0x0000FF the second, 0xFF00FF the eighth and 0x000000 the first.
    QCOMPARE(positionsText({0x00FFFF, 0x0000FF, 0xFF00FF, 0x000000}, palette), "3281");
    // A colour that is not in the palette gives 0, which no entry can have.
    QCOMPARE(positionsText({0x808080}, palette), "0");
    // Every outcome must come back from its own text, as the store keeps it in that form.
    for (Outcome o : {Outcome::won, Outcome::lost, Outcome::quit, Outcome::abandoned})
        QCOMPARE(outcomeFromText(outcomeText(o)), o);
    // The case of the letters counts, and an unknown text gives no outcome instead of a default
    // one.
    QVERIFY(!outcomeFromText("Won"));
}

QTEST_APPLESS_MAIN(TestHistoryRecorder)
#include "tst_HistoryRecorder.moc"
