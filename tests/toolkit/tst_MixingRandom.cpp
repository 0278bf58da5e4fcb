// The real random source: range, reseeding that never restarts the sequence.
#include "Fakes.h"
#include "toolkit/MixingRandom.h"

#include <QTest>
#include <set>

using namespace hb;

class TestMixingRandom : public QObject {
    Q_OBJECT
private slots:
    void drawsStayInUnitInterval() {
        test::FakeClock clock;
        MixingRandom r(clock, 1);
        float lowest = 1.0f, highest = 0.0f;
        for (int i = 0; i < 100000; ++i) {
            const float x = r.next();
            QVERIFY(x >= 0.0f && x < 1.0f);
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        QVERIFY(lowest < 0.001f);
        QVERIFY(highest > 0.999f);
    }

    // Reseeding with the same clock value twice must not repeat the draw:
    // the clock is mixed into the running state.
    void reseedWithinOneTickStillDiffers() {
        struct StuckClock : Clock {
            int secondOfMinute() override { return 7; }
            int msToNextSecond() override { return 1000; }
            std::uint64_t ticks() override { return 42; }
        } clock;
        MixingRandom r(clock, 5);
        std::set<float> seen;
        for (int i = 0; i < 200; ++i) {
            r.reseedFromClock();
            seen.insert(r.next());
        }
        QVERIFY(seen.size() > 190);
    }

    // The clock really goes in: the same seed with another time of day
    // gives other numbers after a reseed.
    void reseedTakesTheClockIn() {
        struct TickClock : Clock {
            std::uint64_t t;
            explicit TickClock(std::uint64_t v) : t(v) {}
            int secondOfMinute() override { return 0; }
            int msToNextSecond() override { return 1000; }
            std::uint64_t ticks() override { return t; }
        } early(1000), late(2000);
        MixingRandom a(early, 7), b(late, 7);
        a.reseedFromClock();
        b.reseedFromClock();
        QVERIFY(a.next() != b.next());
    }

    void sameSeedAndClockReplay() {
        test::FakeClock c1, c2;
        MixingRandom a(c1, 99), b(c2, 99);
        for (int i = 0; i < 50; ++i) {
            a.reseedFromClock();
            b.reseedFromClock();
            QCOMPARE(a.next(), b.next());
        }
    }
};

QTEST_GUILESS_MAIN(TestMixingRandom)
#include "tst_MixingRandom.moc"
