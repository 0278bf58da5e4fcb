// The game timer: counting changes of the clock's second, the time text, and
// the suspension while the main window is minimised.
#include "PlayFixture.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

// The settings go into theModule and the player's name into the session before start() begins the
// game, since the constructor of the base has already built the session by then.
struct TimedGame : GameHarness {
    TimedGame() {
        theModule.timedGame = true;
        theModule.versionNumber = "2.0";
        session.play("Ann", false); // the caption of a player's game
        start({1, 2, 3, 4});
    }
    // One real second: many ticks, one clock change among them.
    void second() {
        // The first tick takes in the second the clock shows now, so the advance is a change
        // whatever ran before. Of the hundred ticks after it the first finds the new second and
        // adds one; the other 99 find no change.
        session.gameTimerTick();
        clock.advanceSecond();
        for (int i = 0; i < 100; ++i)
            session.gameTimerTick();
    }
};

} // namespace

class TestGameTimer : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. theModule is shared by all
    // of them, so settings and times left by one test would otherwise reach the next.
    void init() { resetModule(); }

    void firstTickShowsZero();
    void carries_data();
    void carries();
    void timeText_data();
    void timeText();
    void aTickAddsAtMostOneSecond();
    void minimisedForFiveMinutes();
    void restoringDoesNotRestartWhenNotCounting_data();
    void restoringDoesNotRestartWhenNotCounting();
    void firstShowingTakesTheEmptySavedCaption();
    void untimedGameEndShowsTheLastTime();
    void timedGameSwitchedOffHidesTheLabels();
};

void TestGameTimer::firstTickShowsZero() {
    resetModule();
    theModule.gameHours = 3; // from an earlier game
    // Starting the game has to clear the three stale hours, or the next tick would show 03:00:00.
    TimedGame g;
    QVERIFY(g.session.gameTimerRunning());
    // The clock has not moved since the start, so this tick writes the text and adds nothing.
    g.session.gameTimerTick();
    QCOMPARE(g.session.gameTimeText(), std::string("00:00:00"));
    g.clock.advanceSecond();
    g.session.gameTimerTick();
    QCOMPARE(g.session.gameTimeText(), std::string("00:00:01"));
}

void TestGameTimer::carries_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("after");
    // One second is added to the given time: 00:04:06 becomes 00:04:07 with no carry.
    QTest::newRow("seconds") << 0 << 4 << 6 << "00:04:07";
    QTest::newRow("a minute") << 0 << 0 << 59 << "00:01:00";
    QTest::newRow("an hour") << 0 << 59 << 59 << "01:00:00";
    QTest::newRow("ten hours") << 9 << 59 << 59 << "10:00:00";
    // Both carries run at once: 59 seconds become 0, 59 minutes become 0, and 99 hours become 100.
    // Two digits are a minimum width, so the third digit of the hours is kept.
    QTest::newRow("a hundred hours") << 99 << 59 << 59 << "100:00:00";
}

void TestGameTimer::carries() {
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(QString, after);
    TimedGame g;
    // Set after TimedGame is built, because its start() puts the time back to zero.
    theModule.gameHours = static_cast<std::int16_t>(h);
    theModule.gameMinutes = static_cast<std::int16_t>(m);
    theModule.gameSeconds = static_cast<std::int16_t>(s);
    g.clock.advanceSecond();
    g.session.gameTimerTick();
    QCOMPARE(QString::fromStdString(g.session.gameTimeText()), after);
}

void TestGameTimer::timeText_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << 0 << 0 << "00:00:00";
    QTest::newRow("single digits") << 1 << 2 << 3 << "01:02:03";
    QTest::newRow("two digits") << 12 << 34 << 56 << "12:34:56";
    QTest::newRow("three-digit hours") << 100 << 0 << 9 << "100:00:09";
    // 32767 is the largest value an int16_t holds. The row is shown without a tick, so nothing is
    // added to it.
    QTest::newRow("largest hours") << 32767 << 59 << 59 << "32767:59:59";
}

void TestGameTimer::timeText() {
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(QString, text);
    theModule.gameHours = static_cast<std::int16_t>(h);
    theModule.gameMinutes = static_cast<std::int16_t>(m);
    theModule.gameSeconds = static_cast<std::int16_t>(s);
    // No game is started here, so the time set above is left as it is.
    GameHarness g;
    // Called directly, without a tick, so the text shows exactly the fields that were set.
    SessionTestAccess::showTime(g.session);
    QCOMPARE(QString::fromStdString(g.session.gameTimeText()), text);
    // The three separate texts must match the joined one, padding included: "100:00:09" gives
    // "100", "00" and "09".
    const QStringList parts = text.split(':');
    QCOMPARE(QString::fromStdString(theModule.hoursText), parts[0]);
    QCOMPARE(QString::fromStdString(theModule.minutesText), parts[1]);
    QCOMPARE(QString::fromStdString(theModule.secondsText), parts[2]);
}

// A busy machine that misses ticks for a while loses the seconds between.
void TestGameTimer::aTickAddsAtMostOneSecond() {
    TimedGame g;
    g.session.gameTimerTick();
    // The second jumps instead of moving on by one. The tick compares for a change and not for a
    // distance, so the jump counts as 1, and the repeated tick after it adds nothing.
    g.clock.second = 17;
    g.session.gameTimerTick();
    g.session.gameTimerTick();
    QCOMPARE(theModule.gameSeconds, 1);
    for (int i = 0; i < 3; ++i)
        g.second();
    // One second from the jump and three from the calls of second().
    QCOMPARE(g.session.gameTimeText(), std::string("00:00:04"));
}

void TestGameTimer::minimisedForFiveMinutes() {
    TimedGame g;
    g.second();
    g.session.windowMinimised();
    QCOMPARE(g.session.caption(), std::string("Huebreaker 2.0"));
    QVERIFY(!g.session.gameTimerRunning());
    g.session.windowMinimised();           // a repeated notice keeps the player's caption
    // The 307 changes are all ignored while the timer is suspended. The extra 7 matter: whole
    // minutes would bring a clock's second back to where it stood, and the first tick after
    // restoring would find no change.
    for (int i = 0; i < 5 * 60 + 7; ++i) { // five minutes and a few seconds
        g.clock.advanceSecond();
        g.session.gameTimerTick(); // a tick already queued when the timer stopped
    }
    QCOMPARE(theModule.gameSeconds, 1);

    g.session.windowRestored();
    QCOMPARE(g.session.caption(), std::string("Huebreaker 2.0  [Ann]"));
    QVERIFY(g.session.gameTimerRunning());
    for (int i = 0; i < 100; ++i)
        g.session.gameTimerTick();
    QCOMPARE(g.session.gameTimeText(), std::string("00:00:02")); // one second for the whole time away
}

void TestGameTimer::restoringDoesNotRestartWhenNotCounting_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("after a won game") << "won";
    QTest::newRow("after a quit game") << "quit";
    QTest::newRow("during an untimed game") << "untimed";
}

void TestGameTimer::restoringDoesNotRestartWhenNotCounting() {
    QFETCH(QString, how);
    TimedGame g;
    g.second();
    if (how == "won") {
        QCOMPARE(g.guess({1, 2, 3, 4}), CheckOutcome::won);
    } else if (how == "quit") {
        g.session.quitGame();
    } else {
        // The second counted in the timed game stays in gameSeconds, and an untimed start does not
        // clear it. That is why all three rows expect 1 at the end.
        g.session.quitGame();
        theModule.timedGame = false;
        g.start({1, 2, 3, 4});
    }
    QVERIFY(!g.session.gameTimerRunning());
    g.session.windowMinimised();
    g.session.windowRestored();
    QVERIFY(!g.session.gameTimerRunning());
    // A changed second and a tick would add one if counting had resumed, whatever
    // gameTimerRunning() says.
    g.clock.advanceSecond();
    g.session.gameTimerTick();
    QCOMPARE(theModule.gameSeconds, 1);
}

void TestGameTimer::firstShowingTakesTheEmptySavedCaption() {
    GameHarness g;
    // Restoring puts back the caption that minimising saved. Nothing was minimised before, so the
    // saved caption is still empty.
    g.session.windowRestored();
    QCOMPARE(g.session.caption(), std::string());
}

void TestGameTimer::untimedGameEndShowsTheLastTime() {
    theModule.timedGame = false;
    GameHarness g;
    g.start({1, 2, 3, 4});
    QVERIFY(!g.session.gameTimeLabelShown() && !g.session.gameTimeShown());
    // The right guess ends the game, and the end shows both labels that the untimed start had
    // hidden.
    g.guess({1, 2, 3, 4});
    QVERIFY(g.session.gameTimeLabelShown() && g.session.gameTimeShown());
    QCOMPARE(g.session.gameTimeText(), std::string()); // no game was timed in this run
}

void TestGameTimer::timedGameSwitchedOffHidesTheLabels() {
    TimedGame g;
    g.session.quitGame();
    QVERIFY(g.session.gameTimeLabelShown() && g.session.gameTimeShown());
    // The setting is on from TimedGame, so a single toggle turns it off. The game has been quit
    // first, and its labels were still shown until now.
    g.session.toggleTimedGame(); // switched off
    QVERIFY(!g.session.gameTimeLabelShown());
    QVERIFY(!g.session.gameTimeShown());
}

QTEST_GUILESS_MAIN(TestGameTimer)
#include "tst_GameTimer.moc"
