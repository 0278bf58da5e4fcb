// The statistics figures over a list of games, newest first: counts,
// streaks, averages with their rounding, the chart's bars and the texts.
#include "game/HistoryStatistics.h"
#include "game/HistoryTally.h"

#include <random>

#include <QTest>

using namespace hb;

Q_DECLARE_METATYPE(hb::StatisticsTexts)
Q_DECLARE_METATYPE(std::vector<hb::GameSummary>)

namespace hb {
char* toString(const StatisticsTexts& t) {
    return qstrdup(QString("{played %1, won %2, win %3, streak %4/%5, guesses %6, time %7}")
                       .arg(QString::fromStdString(t.played), QString::fromStdString(t.won),
                            QString::fromStdString(t.winPercent), QString::fromStdString(t.currentStreak),
                            QString::fromStdString(t.bestStreak), QString::fromStdString(t.averageGuesses),
                            QString::fromStdString(t.averageTime))
                       .toUtf8()
                       .constData());
}
} // namespace hb

namespace {

// Games written newest first as "W4:90" (won in 4 rows, 90 s), "W3" (won
// untimed), "L", "Q", "A"; each started "g01", "g02", ... from the oldest.
std::vector<GameSummary> games(const QString& notation) {
    std::vector<GameSummary> list;
    GameId id = 1000;
    for (const QString& word : notation.split(' ', Qt::SkipEmptyParts)) {
        GameSummary g;
        g.id = id--;
        const QStringList parts = word.mid(1).split(':');
        switch (word[0].toLatin1()) {
        case 'W': g.outcome = Outcome::won; break;
        case 'L': g.outcome = Outcome::lost; break;
        case 'Q': g.outcome = Outcome::quit; break;
        default: g.outcome = Outcome::abandoned; break;
        }
        g.rows = g.outcome == Outcome::lost ? 10 : parts[0].toInt();
        if (parts.size() > 1) {
            g.timed = true;
            g.seconds = parts[1].toInt();
        }
        list.push_back(g);
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].started = QString("g%1").arg(list.size() - i, 2, 10, QChar('0')).toStdString();
    return list;
}

StatisticsTexts texts(const char* played, const char* won, const char* percent, const char* current,
                      const char* best, const char* guesses, const char* time) {
    return {played, won, percent, current, best, guesses, time};
}

} // namespace

class TestHistoryStatistics : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void bars();
    void records_data();
    void records();
    void gameTimeText_data();
    void gameTimeText();
    void theTallyCountsEveryChoiceAsTheListDoes();
};

void TestHistoryStatistics::figures_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<StatisticsTexts>("shown");
    QTest::newRow("nothing played") << "" << texts("0", "0", "-", "-", "-", "-", "-");
    QTest::newRow("one loss") << "L" << texts("1", "0", "0", "0", "0", "-", "-");
    QTest::newRow("one untimed win") << "W4" << texts("1", "1", "100", "1", "1", "4.0", "-");
    QTest::newRow("a loss ends a streak")
        << "W2:10 W4:20 L W3:30 W3:30 W3:30" << texts("6", "5", "83", "2", "3", "3.0", "00:00:24");
    QTest::newRow("a quit ends a streak") << "W2 Q W2 W2" << texts("4", "3", "75", "1", "2", "2.0", "-");
    QTest::newRow("an abandoned game ends a streak")
        << "A W5 W5 W5" << texts("4", "3", "75", "0", "3", "5.0", "-");
    QTest::newRow("two thirds rounds up to 67") << "W1 W2 L" << texts("3", "2", "67", "2", "2", "1.5", "-");
    QTest::newRow("one third rounds down to 33") << "W1 L Q" << texts("3", "1", "33", "1", "1", "1.0", "-");
    QTest::newRow("guesses 2.05 shows 2.1, halves up")
        << "W3" + QString(" W2").repeated(19) << texts("20", "20", "100", "20", "20", "2.1", "-");
    QTest::newRow("guesses 4.33 shows 4.3") << "W4 W4 W5" << texts("3", "3", "100", "3", "3", "4.3", "-");
    QTest::newRow("guesses 4.67 shows 4.7") << "W4 W5 W5" << texts("3", "3", "100", "3", "3", "4.7", "-");
    QTest::newRow("average time of timed wins only, halves up")
        << "W3:10 W3 W3:11 L" << texts("4", "3", "75", "3", "3", "3.0", "00:00:11");
    QTest::newRow("timed losses count for no time")
        << "L L W6:3600" << texts("3", "1", "33", "0", "1", "6.0", "01:00:00");
    QTest::newRow("hours past a day")
        << "W10:360000" << texts("1", "1", "100", "1", "1", "10.0", "100:00:00");
}

void TestHistoryStatistics::figures() {
    QFETCH(QString, history);
    QTEST(statisticsTexts(computeStatistics(games(history))), "shown");
}

void TestHistoryStatistics::bars() {
    const HistoryStatistics s = computeStatistics(games("W1 W10 W10 W4 L Q A L W4 W4"));
    const std::array<int, guessBars> expected{1, 0, 0, 3, 0, 0, 0, 0, 0, 2, 2};
    QCOMPARE(s.bars, expected);
    // Quit and abandoned games have no bar, yet are played.
    QCOMPARE(s.played, 10);
}

void TestHistoryStatistics::records_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("records"); // fewest rows, fastest, best streak's first and last
    QTest::newRow("nothing played") << ""
                                    << "- - - -";
    QTest::newRow("no game won") << "Q L A"
                                 << "- - - -";
    QTest::newRow("the earliest of equal streaks") << "W4:90 W2 L W3:30 W3:60"
                                                   << "2 30 g01 g02";
    QTest::newRow("untimed wins have no fastest time") << "L W5"
                                                       << "5 - g01 g01";
    QTest::newRow("a longer streak later") << "W1 W1 W1 L W9:5 W9:7"
                                           << "1 5 g04 g06";
    QTest::newRow("a streak that runs on") << "W3 W2:40 A W6"
                                           << "2 40 g03 g04";
}

void TestHistoryStatistics::records() {
    QFETCH(QString, history);
    const HistoryStatistics s = computeStatistics(games(history));
    auto text = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString("-"); };
    auto date = [](const std::string& d) { return d.empty() ? QString("-") : QString::fromStdString(d); };
    QTEST(QStringList(
              {text(s.fewestRows), text(s.fastestSeconds), date(s.bestStreakFirst), date(s.bestStreakLast)})
              .join(' '),
          "records");
}

void TestHistoryStatistics::gameTimeText_data() {
    QTest::addColumn<int>("seconds"); // -1: untimed
    QTest::addColumn<QString>("text");
    QTest::newRow("untimed") << -1 << "-";
    QTest::newRow("no time yet") << 0 << "00:00:00";
    QTest::newRow("minutes and seconds") << 307 << "00:05:07";
    QTest::newRow("hours") << 45009 << "12:30:09";
}

void TestHistoryStatistics::gameTimeText() {
    QFETCH(int, seconds);
    const std::optional<int> value = seconds < 0 ? std::nullopt : std::optional<int>(seconds);
    QTEST(QString::fromStdString(hb::gameTimeText(value)), "text");
}

void TestHistoryStatistics::theTallyCountsEveryChoiceAsTheListDoes() {
    // Random histories, added one game at a time oldest first: every choice
    // of player, game type and aids gives the figures the whole list gives.
    const std::string players[] = {"", "Ann", "Bob"};
    std::mt19937 random(25);
    for (int history = 0; history < 20; ++history) {
        HistoryTally tally;
        std::vector<GameSummary> oldestFirst;
        const int length = int(random() % 60);
        for (int i = 0; i < length; ++i) {
            GameSummary g;
            g.id = i + 1;
            g.started =
                "2026-12-20T09:" + std::to_string(10 + i / 50) + ":" + std::to_string(10 + i % 50) + "Z";
            g.player = players[random() % 3];
            g.positions = random() % 2 ? 4 : 6;
            g.colours = random() % 2 ? 6 : 8;
            g.outcome = Outcome(random() % 4);
            g.rows = 1 + int(random() % 10);
            g.timed = random() % 2;
            if (g.timed)
                g.seconds = int(random() % 500);
            g.repeats = random() % 2;
            g.preview = random() % 2;
            QVERIFY(tally.comesLast(g));
            tally.add(g);
            oldestFirst.push_back(g);
        }
        for (int type = -1; type < 4; ++type)
            for (int p = -1; p < 3; ++p)
                for (const Aids aids :
                     {Aids::any, Aids::none, Aids::previewOnly, Aids::noRepeatsOnly, Aids::both}) {
                    HistoryChoice choice;
                    if (type >= 0)
                        choice.gameType = type;
                    if (p >= 0)
                        choice.player = players[p];
                    choice.aids = aids;
                    std::vector<GameSummary> newestFirst;
                    for (auto g = oldestFirst.rbegin(); g != oldestFirst.rend(); ++g)
                        if (inChoice(*g, choice))
                            newestFirst.push_back(*g);
                    QCOMPARE(tally.statistics(choice), computeStatistics(newestFirst));
                }
        QCOMPARE(tally.statistics({std::nullopt, "Zed"}), HistoryStatistics{});
    }
}

QTEST_APPLESS_MAIN(TestHistoryStatistics)
#include "tst_HistoryStatistics.moc"
