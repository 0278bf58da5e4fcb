// The statistics figures over a list of games, newest first: counts,
// streaks, averages with their rounding, the chart's bars and the texts.
#include "game/ChartScale.h"
#include "game/HistoryStatistics.h"
#include "game/HistoryTally.h"
#include "game/HistoryTrend.h"

#include <algorithm>
#include <cstdio>

#include <random>

#include <QTest>

using namespace hb;

// Checks figures about finished games in two ways. Short histories in a compact notation are
// turned into game lists and compared with counts, streaks, records and chart bars worked out by
// hand. Random histories are fed oldest first into a HistoryTally, whose totals, date ranges and
// trend points must equal what computeStatistics and trendAt get from a plain filtered list.
// Direction matters: computeStatistics takes its list newest first, while the tally,
// StatisticsCounts and the trend work oldest first. The random generators have fixed seeds, so a
// failing history comes up again on the next run.
Q_DECLARE_METATYPE(hb::StatisticsTexts)
Q_DECLARE_METATYPE(std::vector<hb::GameSummary>)

namespace hb {
// QTest finds this overload by argument-dependent lookup, which is why it sits in namespace hb
// beside the type, and prints its result when a comparison fails. QTest frees the text with
// delete[], so it must come from qstrdup and not point into the temporary QByteArray.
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
        // "W4:90" leaves "4:90" and so the parts "4" and "90". A bare "L" leaves an empty text,
        // which still splits into one empty part, so parts[0] below exists for every word.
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
    // Dates are set once the list is complete, as the newest game needs the total: with three
    // games index 0 becomes g03 and index 2 becomes g01. Two padded digits keep text order equal
    // to date order up to 99 games.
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
    void rangesOfDatesCountAsTheListDoes_data();
    void rangesOfDatesCountAsTheListDoes();
    void trendPointsLookBackOverTheGamesShown_data();
    void trendPointsLookBackOverTheGamesShown();
    void roundAxisSteps_data();
    void roundAxisSteps();
};

void TestHistoryStatistics::figures_data() {
    QTest::addColumn<QString>("history");
    QTest::addColumn<StatisticsTexts>("shown");
    QTest::newRow("nothing played") << "" << texts("0", "0", "-", "-", "-", "-", "-");
    // One game is enough for a percentage and for streaks, so these read 0 and not a dash; the
    // averages are over wins and have none.
    QTest::newRow("one loss") << "L" << texts("1", "0", "0", "0", "0", "-", "-");
    QTest::newRow("one untimed win") << "W4" << texts("1", "1", "100", "1", "1", "4.0", "-");
    // Five wins in 6 games are 83.3%. The wins took 2 + 4 + 3 + 3 + 3 = 15 rows, 15 / 5 = 3.0, and
    // 10 + 20 + 3 * 30 = 120 seconds, 120 / 5 = 24.
    QTest::newRow("a loss ends a streak")
        << "W2:10 W4:20 L W3:30 W3:30 W3:30" << texts("6", "5", "83", "2", "3", "3.0", "00:00:24");
    QTest::newRow("a quit ends a streak") << "W2 Q W2 W2" << texts("4", "3", "75", "1", "2", "2.0", "-");
    QTest::newRow("an abandoned game ends a streak")
        << "A W5 W5 W5" << texts("4", "3", "75", "0", "3", "5.0", "-");
    QTest::newRow("two thirds rounds up to 67") << "W1 W2 L" << texts("3", "2", "67", "2", "2", "1.5", "-");
    QTest::newRow("one third rounds down to 33") << "W1 L Q" << texts("3", "1", "33", "1", "1", "1.0", "-");
    // 3 + 19 * 2 = 41 rows over 20 wins is exactly 2.05. The nearest double lies just below that,
    // so printing the quotient as a double with one decimal would show 2.0 and fail this row.
    QTest::newRow("guesses 2.05 shows 2.1, halves up")
        << "W3" + QString(" W2").repeated(19) << texts("20", "20", "100", "20", "20", "2.1", "-");
    QTest::newRow("guesses 4.33 shows 4.3") << "W4 W4 W5" << texts("3", "3", "100", "3", "3", "4.3", "-");
    QTest::newRow("guesses 4.67 shows 4.7") << "W4 W5 W5" << texts("3", "3", "100", "3", "3", "4.7", "-");
    // Two timed wins enter the time: (10 + 11) / 2 = 10.5, shown as 11. The untimed win still
    // counts for guesses and streaks.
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
    // Index n - 1 counts the wins in n rows and index 10 the lost games. The bars add up to 8 of
    // the 10 games.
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
    // Oldest first this is g01 and g02 won, g03 lost, g04 and g05 won. Both streaks are two long,
    // and the older one keeps the record.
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

namespace {

// A random history of `length` games, oldest first, a few a minute.
std::vector<GameSummary> randomHistory(std::mt19937& random, int length) {
    const std::string players[] = {"", "Ann", "Bob"};
    std::vector<GameSummary> oldestFirst;
    for (int i = 0; i < length; ++i) {
        GameSummary g;
        g.id = i + 1;
        char started[32];
        // Game i starts i minutes after the first, so no two share a start: i = 1500 gives day 2,
        // 01:00. Padding with zeros lets a comparison of the texts stand for one of the dates. The
        // month never changes, so the length must stay within 31 * 1440 games.
        std::snprintf(started, sizeof started, "2026-12-%02dT%02d:%02d:00Z", 1 + i / 1440, i / 60 % 24,
                      i % 60);
        g.started = started;
        g.player = players[random() % 3];
        g.positions = random() % 2 ? 4 : 6;
        g.colours = random() % 2 ? 6 : 8;
        // Long runs of wins now and then, so that streaks cross blocks.
        g.outcome = random() % 3 ? Outcome::won : Outcome(random() % 4);
        g.rows = 1 + int(random() % 10);
        g.timed = random() % 2;
        if (g.timed)
            g.seconds = int(random() % 500);
        g.repeats = random() % 2;
        g.preview = random() % 2;
        oldestFirst.push_back(g);
    }
    return oldestFirst;
}

std::vector<GameSummary> chosen(const std::vector<GameSummary>& oldestFirst, const HistoryChoice& choice) {
    std::vector<GameSummary> games;
    // since is tested beside inChoice and takes in a game that starts exactly then. The order of
    // the input is kept, so a caller that needs newest first has to reverse the result.
    for (const GameSummary& g : oldestFirst)
        if (inChoice(g, choice) && (!choice.since || g.started >= *choice.since))
            games.push_back(g);
    return games;
}

std::vector<HistoryChoice> someChoices() {
    std::vector<HistoryChoice> choices;
    for (const auto& player : {std::optional<std::string>{}, std::optional<std::string>{"Ann"}})
        for (const auto& type : {std::optional<int>{}, std::optional<int>{2}})
            for (const Aids aids : {Aids::any, Aids::previewOnly})
                choices.push_back({type, player, aids});
    return choices;
}

} // namespace

void TestHistoryStatistics::theTallyCountsEveryChoiceAsTheListDoes() {
    // Random histories, added one game at a time oldest first: every choice
    // of player, game type and aids gives the figures the whole list gives.
    const std::string players[] = {"", "Ann", "Bob"};
    std::mt19937 random(25);
    for (int history = 0; history < 20; ++history) {
        HistoryTally tally;
        const std::vector<GameSummary> oldestFirst = randomHistory(random, int(random() % 60));
        for (const GameSummary& g : oldestFirst) {
            QVERIFY(tally.comesLast(g));
            tally.add(g);
        }
        // -1 leaves the type or the player open, giving 5 * 4 * 5 = 100 choices a history. p = 0
        // is not open: it asks for the games whose player name is empty.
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

void TestHistoryStatistics::rangesOfDatesCountAsTheListDoes_data() {
    QTest::addColumn<int>("blockGames");
    QTest::addColumn<int>("length");
    QTest::newRow("a game a block") << 1 << 40;
    QTest::newRow("three games a block") << 3 << 90;
    QTest::newRow("blocks of 16") << 16 << 400;
    QTest::newRow("one block for everything") << 4096 << 120;
}

// A range of dates from the tally's blocks and the games of the block it
// begins in gives the figures of the range's games counted one by one,
// for a range beginning at every game.
void TestHistoryStatistics::rangesOfDatesCountAsTheListDoes() {
    QFETCH(int, blockGames);
    QFETCH(int, length);
    std::mt19937 random(blockGames * 1000 + length);
    const std::vector<GameSummary> history = randomHistory(random, length);
    HistoryTally tally(blockGames);
    for (const GameSummary& g : history)
        tally.add(g);
    for (HistoryChoice choice : someChoices())
        for (std::size_t from = 0; from <= history.size(); from += 1 + random() % 3) {
            // from moves on by one to three games. Where it lands on history.size() there is no
            // game to take a date from, and a date after all the generated ones makes an empty
            // range.
            choice.since = from < history.size() ? history[from].started : "2027-01-01T00:00:00Z";
            const RangeCounts range = tally.range(choice);
            // The counts are put together oldest first: chosen games up to and including readTo
            // are added singly, then the totals of the later ones are appended. The order matters,
            // since a streak may run across the seam. Without a readTo, range.later has to cover
            // the whole range.
            StatisticsCounts counts;
            for (const GameSummary& g : chosen(history, choice))
                if (range.readTo && !(*range.readTo < placeOf(g)))
                    counts.add(g);
            counts.append(range.later);
            std::vector<GameSummary> expected = chosen(history, choice);
            std::reverse(expected.begin(), expected.end());
            QCOMPARE(counts.statistics(), computeStatistics(expected));
        }
}

void TestHistoryStatistics::trendPointsLookBackOverTheGamesShown_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("fewer games than points: one a game") << 50;
    QTest::newRow("a few hundred") << 700;
    QTest::newRow("thousands: points spaced wider") << 6000;
}

void TestHistoryStatistics::trendPointsLookBackOverTheGamesShown() {
    QFETCH(int, length);
    std::mt19937 random(length);
    const std::vector<GameSummary> history = randomHistory(random, length);
    HistoryTally tally;
    for (const GameSummary& g : history)
        tally.add(g);
    for (HistoryChoice choice : someChoices()) {
        const int all = int(chosen(history, choice).size());
        for (const int from : {0, 1, length / 3, length - 25, length - 3}) {
            choice.since = history[std::size_t(std::max(0, from))].started;
            const std::vector<GameSummary> shown = chosen(history, choice);
            const int n = int(shown.size());
            // The oldest games of the range are handed over singly, since a point near the start
            // has fewer than trendWindow shown games to look back on. min keeps the end iterator
            // inside a shorter list.
            const std::vector<GameSummary> first(shown.begin(), shown.begin() + std::min(n, trendWindow - 1));
            const std::vector<TrendPoint> points = tally.trend(choice, n, first);
            if (n == 0) {
                QVERIFY(points.empty());
                continue;
            }
            std::vector<int> games;
            for (const TrendPoint& p : points)
                games.push_back(p.game);
            QVERIFY(std::is_sorted(games.begin(), games.end()));
            QVERIFY(std::adjacent_find(games.begin(), games.end()) == games.end());
            QCOMPARE(games.back(), n);
            // One point more than trendPoints is allowed, since the last game gets a point even
            // where the even spacing misses it. The lower bound keeps the points from getting too
            // sparse: half of trendPoints, or n where that is smaller.
            QVERIFY2(games.size() <= trendPoints + 1, qPrintable(QString::number(games.size())));
            QVERIFY2(int(games.size()) >= std::min(n, int(trendPoints / 2)),
                     qPrintable(QString::number(games.size())));
            // Evenly spaced but for the last.
            for (std::size_t i = 2; i + 1 < games.size(); ++i)
                QCOMPARE(games[i] - games[i - 1], games[1] - games[0]);
            // trendAt works out the points from the plain list at the same game numbers, so this
            // compares the values; the numbers are checked above. The spacing loop leaves out the
            // last gap: with points at 4, 8, 12 and 14 it compares 12 - 8 with 8 - 4 and skips 14
            // - 12.
            QCOMPARE(points, trendAt(shown, games));
        }
        QCOMPARE(tally.trend(choice, all * 2).size(), tally.trend(choice, all).size());
    }
}

void TestHistoryStatistics::roundAxisSteps_data() {
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::newRow("nothing: one step of one") << 0 << 5 << 1 << 1;
    QTest::newRow("three in ones") << 3 << 5 << 3 << 1;
    QTest::newRow("five in ones") << 5 << 5 << 5 << 1;
    QTest::newRow("six in twos") << 6 << 5 << 6 << 2;
    // Steps in this table are 1, 2 or 5 times a power of ten, the smallest that reaches the
    // largest value within the intervals. For 11, steps of 2 would need six intervals, so 5 is
    // taken and the top is 15.
    QTest::newRow("eleven in fives") << 11 << 5 << 15 << 5;
    QTest::newRow("41 in tens") << 41 << 5 << 50 << 10;
    QTest::newRow("99 in twenties") << 99 << 5 << 100 << 20;
    QTest::newRow("101 in fifties") << 101 << 5 << 150 << 50;
    QTest::newRow("98,016 in twenty thousands") << 98016 << 5 << 100000 << 20000;
    QTest::newRow("1,000,000 games in four steps") << 1000000 << 4 << 1000000 << 500000;
    QTest::newRow("1,000,001 games in four steps") << 1000001 << 4 << 1500000 << 500000;
}

void TestHistoryStatistics::roundAxisSteps() {
    QFETCH(int, largest);
    QFETCH(int, intervals);
    const AxisScale scale = roundScale(largest, intervals);
    QTEST(scale.top, "top");
    QTEST(scale.step, "step");
    // Both ends of the axis have a tick: a top of 150 in steps of 50 has four, at 0, 50, 100 and
    // 150.
    QCOMPARE(scale.ticks(), scale.top / scale.step + 1);
}

QTEST_APPLESS_MAIN(TestHistoryStatistics)
#include "tst_HistoryStatistics.moc"
