// The timer behind a display of whole seconds: one wake-up at once, then one
// at each whole second of the injected clock, nothing while stopped.
#include "../support/Fakes.h"
#include "toolkit/SecondTimer.h"
#include "toolkit/WallClock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace hb;
using hb::test::FakeClock;

class TestSecondTimer : public QObject {
    Q_OBJECT
private slots:
    void reArmsToTheNextWholeSecond_data() {
        QTest::addColumn<int>("millisecond");
        QTest::addColumn<int>("interval");
        QTest::newRow("on the second") << 0 << 1000;
        QTest::newRow("just after it") << 1 << 999;
        QTest::newRow("a quarter in") << 250 << 750;
        QTest::newRow("just before the next") << 999 << 1;
    }
    void reArmsToTheNextWholeSecond() {
        QFETCH(int, millisecond);
        QFETCH(int, interval);
        FakeClock clock;
        QObject owner;
        auto* seconds = new SecondTimer("gameTimer", clock, &owner);
        QSignalSpy ticks(seconds, &SecondTimer::tick);
        QTimer* timer = owner.findChild<QTimer*>("gameTimer");
        QVERIFY(timer);
        QCOMPARE(timer, seconds->timer());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(!timer->isActive());

        seconds->start();
        QVERIFY(seconds->isRunning());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 0); // the first wake-up fills the display at once
        clock.millisecond = millisecond;
        seconds->wake();
        QCOMPARE(ticks.count(), 1);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), interval);
    }

    // A wake-up already queued when the timer stopped, or one that the
    // tick's own handler answers by stopping, leaves nothing armed.
    void stoppedTimerStaysQuiet() {
        FakeClock clock;
        SecondTimer seconds("t", clock, nullptr);
        QSignalSpy ticks(&seconds, &SecondTimer::tick);
        seconds.start();
        seconds.stop();
        QVERIFY(!seconds.isRunning());
        QVERIFY(!seconds.timer()->isActive());
        seconds.wake();
        QCOMPARE(ticks.count(), 0);
        QVERIFY(!seconds.timer()->isActive());

        connect(&seconds, &SecondTimer::tick, &seconds, &SecondTimer::stop);
        seconds.start();
        seconds.wake();
        QCOMPARE(ticks.count(), 1);
        QVERIFY(!seconds.isRunning());
        QVERIFY(!seconds.timer()->isActive());
    }

    // Through the event loop: the QTimer drives the ticks, and stopping ends
    // them. The clock sits 2 ms before each change, so the test takes
    // milliseconds.
    void theEventLoopDrivesTheTicks() {
        FakeClock clock;
        clock.millisecond = 998;
        SecondTimer seconds("t", clock, nullptr);
        QSignalSpy ticks(&seconds, &SecondTimer::tick);
        seconds.start();
        QTRY_VERIFY(ticks.count() >= 3);
        seconds.stop();
        const int seen = ticks.count();
        // Stopped, it has no timer armed that could tick again.
        QVERIFY(!seconds.isRunning());
        QVERIFY(!seconds.timer()->isActive());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count(), seen);
    }

    // The wall clock's figure is in milliseconds and points at the next
    // change: a few milliseconds later it is that much smaller, unless the
    // second has changed in between.
    void wallClockCountsDownToTheNextSecond() {
        WallClock clock;
        for (int i = 0; i < 5; ++i) {
            const int second = clock.secondOfMinute();
            const int before = clock.msToNextSecond();
            QVERIFY2(before >= 1 && before <= 1000, qPrintable(QString::number(before)));
            QTest::qSleep(3);
            const int after = clock.msToNextSecond();
            if (clock.secondOfMinute() == second)
                QVERIFY2(after <= before - 2 && after >= 1,
                         qPrintable(QString("%1 then %2").arg(before).arg(after)));
        }
    }

    // A wake-up on the whole second must find the new second: the two
    // figures of the wall clock change together. Read in a tight loop from
    // just before a change until a little after it: between two readings
    // less than a second apart, the second moves on by one where the
    // countdown starts again, and stays where it counts on. Judged reading by
    // reading, so a test held up by a busy machine judges nothing wrongly.
    void wallClockSecondChangesWhenItsCountdownEnds() {
        WallClock clock;
        const int left = clock.msToNextSecond();
        if (left > 30)
            QTest::qSleep(left - 20);
        struct Reading {
            int countdown;
            int second;
            qint64 at;
        };
        std::optional<Reading> last;
        std::optional<qint64> changedAt;
        QElapsedTimer elapsed;
        elapsed.start();
        // A little after the change the second is read again: a second that
        // lagged the countdown would show its own change there.
        while (!changedAt || elapsed.elapsed() < *changedAt + 20) {
            QVERIFY2(elapsed.elapsed() < 10000, "no change of second seen");
            const qint64 at = elapsed.elapsed();
            const int countdown = clock.msToNextSecond();
            const int second = clock.secondOfMinute();
            if (clock.msToNextSecond() > countdown)
                continue; // the change fell between the readings
            const Reading now{countdown, second, at};
            if (last && now.at - last->at < 500) {
                const bool restarted = now.countdown > last->countdown;
                QCOMPARE(now.second, restarted ? (last->second + 1) % 60 : last->second);
                if (restarted && !changedAt)
                    changedAt = now.at;
            }
            last = now;
        }
    }
};

QTEST_GUILESS_MAIN(TestSecondTimer)
#include "tst_SecondTimer.moc"
