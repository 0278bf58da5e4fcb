// The splash screen's counters and progress, driven tick by tick with a clock
// stepped by hand.
#include "Fakes.h"
#include "game/Splash.h"

#include <QtTest>
#include <algorithm>

using hb::Splash;
using hb::test::FakeClock;

namespace {

// The splash timer ticking every 60 ms against a wall clock whose second
// changes every `msPerSecond` (1000 for a real clock), started `msIntoSecond`
// after second `startSecond` of the minute.
struct Run {
    // Declared before splash because splash is built from it and goes on reading it at each tick;
    // members are constructed in declaration order and destroyed in reverse.
    FakeClock clock;
    Splash splash;
    int startSecond;
    int msIntoSecond;
    int msPerSecond;
    int ticks = 0;

    // The splash is constructed before the body sets the clock, so its constructor sees the
    // FakeClock's own initial second and not `start`.
    Run(int start, int into, bool created = false, int perSecond = 1000)
        : splash(clock, created), startSecond(start), msIntoSecond(into), msPerSecond(perSecond) {
        clock.second = start;
    }
    bool tick() {
        ++ticks;
        // The time is worked out afresh from the tick count, so no rounding builds up. From second
        // 59 and 500 ms in, tick 9 gives 1040 ms, a carry of one second, and the remainder wraps
        // 60 to 0. The clock must be set before splash.tick(), which reads it.
        clock.second = (startSecond + (msIntoSecond + 60 * ticks) / msPerSecond) % 60;
        return splash.tick();
    }
    // Ticks until the splash reports done; the number of the tick that did,
    // or -1 if it never did within `limit` ticks.
    int ticksUntilDone(int limit = 1000) {
        // The count includes ticks made earlier by hand, so both the limit and the result are
        // measured from the start of the run, not from this call.
        while (ticks < limit)
            if (tick())
                return ticks;
        return -1;
    }
    int blocksShown() const {
        // The two calls must yield iterators into one container, so this relies on meterShown()
        // returning a reference.
        return int(std::count(splash.meterShown().begin(), splash.meterShown().end(), true));
    }
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void progressFollowsTicks_data();
    void progressFollowsTicks();
    void progressLineNamesTheConfiguration_data();
    void progressLineNamesTheConfiguration();
    void closesWhenDoneAndSixSecondsCounted_data();
    void closesWhenDoneAndSixSecondsCounted();
    void firstTickCountsAChangeUnlessAtSecondZero_data();
    void firstTickCountsAChangeUnlessAtSecondZero();
    void clickInFirstSecondCompletesAtNextTickAndClosesAtNextSecond();
    void secondClickDoesNothingMore();
    void lampPausesAndResumes();
    void clickElsewhereResumesPauseOnlyBelowFiveSeconds();
    void countersDoNotWrapWhenTheClockStops();
};

// A block is added at every fifth tick after the first one, up to six: 24 ticks give 1 + 24 / 5 =
// 5 blocks and 25 give 6. The rows sit on both sides of the two thresholds, Done at 25 and the
// hidden bar at 40.
void TestSplash::progressFollowsTicks_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("first tick: block 0") << 1 << 1 << false << true;
    QTest::newRow("4 ticks") << 4 << 1 << false << true;
    QTest::newRow("5 ticks: block 1") << 5 << 2 << false << true;
    QTest::newRow("10 ticks: block 2") << 10 << 3 << false << true;
    QTest::newRow("15 ticks: block 3") << 15 << 4 << false << true;
    QTest::newRow("20 ticks: block 4") << 20 << 5 << false << true;
    QTest::newRow("24 ticks: not yet done") << 24 << 5 << false << true;
    QTest::newRow("25 ticks: block 5 and done") << 25 << 6 << true << true;
    QTest::newRow("39 ticks: bar still shown") << 39 << 6 << true << true;
    QTest::newRow("40 ticks: bar and line hidden") << 40 << 6 << true << false;
}

void TestSplash::progressFollowsTicks() {
    QFETCH(int, ticks);
    QFETCH(int, blocks);
    QFETCH(bool, done);
    QFETCH(bool, barShown);
    // Even the longest row, 40 ticks or 2400 ms, counts only three seconds (ticks 1, 17 and 34),
    // so the splash cannot close inside the loop.
    Run run(7, 0);
    for (int i = 0; i < ticks; ++i)
        QVERIFY(!run.tick());
    QCOMPARE(run.splash.splashTicks(), ticks);
    QCOMPARE(run.blocksShown(), blocks);
    for (int b = 0; b < blocks; ++b)
        QVERIFY2(run.splash.meterShown()[b], "blocks show in order");
    QCOMPARE(run.splash.progressText() == Splash::doneText, done);
    QCOMPARE(run.splash.litLampShown(), done);
    QCOMPARE(run.splash.unlitLampShown(), !done);
    QCOMPARE(run.splash.progressBarShown(), barShown);
    QCOMPARE(run.splash.progressLabelShown(), barShown);
}

void TestSplash::progressLineNamesTheConfiguration_data() {
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("text");
    QTest::newRow("defaults applied") << true << "Creating Configuration Set...";
    QTest::newRow("settings loaded") << false << "Loading Configuration Set...";
}

void TestSplash::progressLineNamesTheConfiguration() {
    QFETCH(bool, created);
    QFETCH(QString, text);
    Run run(7, 0, created);
    // Before the first tick the text is the same for both flags; the configuration is named from
    // tick 1 to tick 24.
    QCOMPARE(QString::fromStdString(run.splash.progressText()), QString("Loading..."));
    for (int i = 0; i < 24; ++i) {
        run.tick();
        QCOMPARE(QString::fromStdString(run.splash.progressText()), text);
    }
    run.tick();
    QCOMPARE(QString::fromStdString(run.splash.progressText()), QString("Done"));
}

void TestSplash::closesWhenDoneAndSixSecondsCounted_data() {
    QTest::addColumn<int>("startSecond");
    QTest::addColumn<int>("msIntoSecond");
    QTest::addColumn<int>("msPerSecond");
    QTest::addColumn<int>("closingTick");
    // Worked out by hand from 60 ms ticks: the first tick counts a change
    // (the last second starts at 0), then every change of the clock's second.
    QTest::newRow("start of second 7: sixth change at 5040 ms") << 7 << 0 << 1000 << 84;
    QTest::newRow("late in second 7: sixth change at 4140 ms") << 7 << 900 << 1000 << 69;
    QTest::newRow("across the minute from second 59") << 59 << 500 << 1000 << 75;
    QTest::newRow("at second 0: first tick counts nothing, 6000 ms") << 0 << 0 << 1000 << 100;
    // With 60 ms to a second each tick brings a new second, so six are counted by tick 6 and Done
    // is the condition that holds the splash open.
    QTest::newRow("six seconds before Done: waits for Done at tick 25") << 7 << 0 << 60 << 25;
}

void TestSplash::closesWhenDoneAndSixSecondsCounted() {
    QFETCH(int, startSecond);
    QFETCH(int, msIntoSecond);
    QFETCH(int, msPerSecond);
    QFETCH(int, closingTick);
    Run run(startSecond, msIntoSecond, false, msPerSecond);
    QCOMPARE(run.ticksUntilDone(), closingTick);
    // At least, not exactly: in the row with 60 ms seconds the sixth second is counted long before
    // the closing tick.
    QVERIFY(run.splash.splashSeconds() >= Splash::closeSeconds);
    QCOMPARE(QString::fromStdString(run.splash.progressText()), QString("Done"));
    QVERIFY(!run.splash.timerRunning());
}

void TestSplash::firstTickCountsAChangeUnlessAtSecondZero_data() {
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("counted");
    QTest::newRow("second 0") << 0 << 0;
    QTest::newRow("second 1") << 1 << 1;
    QTest::newRow("second 59") << 59 << 1;
}

void TestSplash::firstTickCountsAChangeUnlessAtSecondZero() {
    QFETCH(int, second);
    QFETCH(int, counted);
    FakeClock clock;
    clock.second = second;
    Splash splash(clock, false);
    // The remembered second starts at 0, so a clock at 0 looks unchanged, while 1 or 59 differs
    // and is counted at once.
    splash.tick();
    QCOMPARE(int(splash.splashSeconds()), counted);
    QCOMPARE(int(splash.splashLastSecond()), second);
    // The same second again counts nothing.
    splash.tick();
    QCOMPARE(int(splash.splashSeconds()), counted);
}

void TestSplash::clickInFirstSecondCompletesAtNextTickAndClosesAtNextSecond() {
    Run run(7, 0);
    for (int i = 0; i < 3; ++i)
        run.tick();
    // The click raises both counters: ticks to 40, where the blocks are full and the bar is
    // hidden, and seconds to 5, one short of closing. The display changes only when the next tick
    // runs.
    run.splash.closeSplash();
    QCOMPARE(int(run.splash.splashSeconds()), 5);
    QCOMPARE(int(run.splash.splashTicks()), 40);

    QVERIFY(!run.tick()); // tick 4, still second 7
    QCOMPARE(run.blocksShown(), 6);
    QCOMPARE(QString::fromStdString(run.splash.progressText()), QString("Done"));
    QVERIFY(run.splash.litLampShown());
    QVERIFY(!run.splash.progressBarShown());
    QVERIFY(!run.splash.progressLabelShown());
    // The clock turns to second 8 at 1020 ms, tick 17.
    QCOMPARE(run.ticksUntilDone(), 17);
}

void TestSplash::secondClickDoesNothingMore() {
    Run run(7, 0);
    run.tick();
    run.splash.closeSplash();
    for (int i = 0; i < 5; ++i)
        run.tick();
    // Five ticks after the first click the count is past 40, so a second click that set it again
    // would show up as a drop.
    const auto ticks = run.splash.splashTicks();
    run.splash.closeSplash();
    QCOMPARE(run.splash.splashTicks(), ticks);
    QCOMPARE(int(run.splash.splashSeconds()), 5);
    QCOMPARE(run.ticksUntilDone(), 17);
}

void TestSplash::lampPausesAndResumes() {
    Run run(7, 0);
    for (int i = 0; i < 10; ++i)
        run.tick();
    // Pausing lights the lamp although Done is still 15 ticks away, so a lit lamp means either
    // paused or done.
    run.splash.lampClicked();
    QVERIFY(!run.splash.timerRunning());
    QVERIFY(run.splash.litLampShown());
    QVERIFY(!run.splash.unlitLampShown());

    run.splash.lampClicked();
    QVERIFY(run.splash.timerRunning());
    QVERIFY(run.splash.unlitLampShown());
    QVERIFY(!run.splash.litLampShown());

    // Resumed after Done: the unlit lamp shows until the next tick lights it.
    for (int i = 0; i < 20; ++i)
        run.tick();
    // By now 30 ticks have run, past Done at 25, but only two seconds are counted, at ticks 1 and
    // 17, so the splash is still open and can be paused.
    run.splash.lampClicked();
    run.splash.lampClicked();
    QVERIFY(run.splash.unlitLampShown());
    run.tick();
    QVERIFY(run.splash.litLampShown());
    QVERIFY(!run.splash.unlitLampShown());
}

void TestSplash::clickElsewhereResumesPauseOnlyBelowFiveSeconds() {
    Run early(7, 0);
    early.tick();
    early.splash.lampClicked();
    // One second is counted so far, so the click takes effect: it raises the count to 5 and
    // restarts the paused timer.
    early.splash.closeSplash();
    QVERIFY(early.splash.timerRunning());
    QCOMPARE(int(early.splash.splashSeconds()), 5);

    Run late(7, 0);
    // The fifth second is counted at tick 67 (4020 ms), one short of closing.
    while (late.splash.splashSeconds() < 5)
        late.tick();
    late.splash.lampClicked();
    const auto ticks = late.splash.splashTicks();
    late.splash.closeSplash();
    QVERIFY2(!late.splash.timerRunning(), "only the lamp resumes it now");
    // A click that took effect would have changed the count from 67 to 40.
    QCOMPARE(late.splash.splashTicks(), ticks);
    late.splash.lampClicked();
    QVERIFY(late.splash.timerRunning());
}

void TestSplash::countersDoNotWrapWhenTheClockStops() {
    FakeClock clock;
    clock.second = 0; // never changes: the splash never counts a second
    Splash splash(clock, false);
    // More ticks than the limit of 32767, the largest signed 16-bit value. The counter stays there
    // instead of turning negative, which would take the progress back below Done. With no second
    // counted, the splash never closes.
    for (int i = 0; i < 40000; ++i)
        QVERIFY(!splash.tick());
    QCOMPARE(int(splash.splashTicks()), 32767);
    QVERIFY(!splash.progressBarShown());
    QCOMPARE(QString::fromStdString(splash.progressText()), QString("Done"));
}

QTEST_GUILESS_MAIN(TestSplash)
#include "tst_Splash.moc"
