// The analysis of ended games: the possible codes before and after each row
// for small hand-counted games, the solver's suggestion at each row, the
// closing line in words, and histories with rows missing or unreadable.
#include "game/GameAnalysis.h"

#include <QTest>

#include <sstream>

using namespace hb;

Q_DECLARE_METATYPE(hb::GameRecord)

namespace {

// A game in a compact form: the type, the outcome, the code ("" for none:
// its program was killed), and the rows as "guess blacks whites" joined by
// commas, each optionally led by its row number and a colon when the
// history misses rows ("1:1122 0 0, 3:3456 0 4").
GameRecord game(int positions, int colours, bool repeats, std::optional<Outcome> outcome,
                const std::string& code, const std::string& rows) {
    GameRecord g;
    g.id = 7;
    g.start.positions = positions;
    g.start.colours = colours;
    g.start.repeats = repeats;
    g.start.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
    std::stringstream all(rows);
    std::string item;
    int next = 1;
    while (std::getline(all, item, ',')) {
        CheckedRow row;
        row.row = next;
        if (const auto colon = item.find(':'); colon != std::string::npos) {
            row.row = std::stoi(item.substr(0, colon));
            item = item.substr(colon + 1);
        }
        std::stringstream fields(item);
        fields >> row.guess >> row.blacks >> row.whites;
        g.rows.push_back(row);
        next = row.row + 1;
    }
    if (outcome)
        g.end = GameEnd{*outcome, "2026-12-20T09:10:00Z", std::nullopt, code};
    return g;
}

// "1:1296>256 yes" per readable row, "2:-" for one that is not.
QStringList counts(const GameAnalysis& analysis) {
    QStringList shown;
    for (const RowAnalysis& r : analysis.rows)
        shown << (r.readable ? QString("%1:%2>%3 %4")
                                   .arg(r.row)
                                   .arg(r.possibleBefore)
                                   .arg(r.possibleAfter)
                                   .arg(r.couldBeCode ? "yes" : "no")
                             : QString("%1:-").arg(r.row));
    return shown;
}

const std::string wonIn4 = "1122 0 0, 1122 0 0, 3456 0 4, 4365 4 0";

} // namespace

class TestGameAnalysis : public QObject {
    Q_OBJECT
private slots:
    void rowsAndClosingLine_data();
    void rowsAndClosingLine();
    void theSolverStopsWhenAsked();
    void suggestions_data();
    void suggestions();
    void closingLineWording_data();
    void closingLineWording();
    void historyTexts_data();
    void historyTexts();
    void verdicts_data();
    void verdicts();
    void bitsAreWrittenToTwoDecimals();
    void playOnFromARow();
};

void TestGameAnalysis::rowsAndClosingLine_data() {
    QTest::addColumn<GameRecord>("record");
    QTest::addColumn<QStringList>("rows");
    // {M} stands for the rows the solver needs, checked on its own.
    QTest::addColumn<QString>("summary");

    // After 1122 with no mark only colours 3 to 6 are left (4^4); 3456 with
    // four whites leaves its derangements (9).
    QTest::newRow("4x6 repeats, won, a guess played twice")
        << game(4, 6, true, Outcome::won, "4365", wonIn4)
        << QStringList{"1:1296>256 yes", "2:256>256 no", "3:256>9 yes", "4:9>1 yes"}
        << "You found the code in 4 rows. Row 2 could not have been the code. The solver finds this code in "
           "{M}. Your rows gained 10.34 bits of the 10.34 needed; the solver would have needed {M}.";
    // 6*5*4*3 codes; 5566 with no mark leaves 1 to 4 in some order (4!) and
    // cannot be a code itself; 1234 with four whites leaves 9 again.
    QTest::newRow("4x6 no repeats, quit, a repeat in the first guess")
        << game(4, 6, false, Outcome::quit, "2143", "5566 0 0, 1234 0 4")
        << QStringList{"1:360>24 no", "2:24>9 yes"}
        << "You quit after 2 rows. Row 1 could not have been the code. The solver finds this code in {M}. "
           "Your "
           "rows gained 5.32 bits of the 8.49 needed; the solver would have needed {M}.";
    QTest::newRow("4x6 repeats, lost, every row could be the code")
        << game(4, 6, true, Outcome::lost, "6666",
                "1111 0 0, 2222 0 0, 3333 0 0, 4444 0 0, 5555 0 0, 5555 0 0, 5555 0 0, 5555 0 0, 5555 0 0, "
                "5555 0 0")
        << QStringList{"1:1296>625 yes", "2:625>256 yes", "3:256>81 yes", "4:81>16 yes", "5:16>1 yes",
                       "6:1>1 no",       "7:1>1 no",      "8:1>1 no",     "9:1>1 no",    "10:1>1 no"}
        << "You did not find the code in ten rows. Rows 6, 7, 8, 9 and 10 could not have been the code. The "
           "solver "
           "finds this code in {M}. Your rows gained 10.34 bits of the 10.34 needed; the solver would have "
           "needed {M}.";
    // A killed run's game has no end and so no code: no solver's game.
    QTest::newRow("6x8 repeats, abandoned without a code")
        << game(6, 8, true, std::nullopt, "", "111111 0 0") << QStringList{"1:262144>117649 yes"}
        << "You quit after 1 row. Every row could have been the code. Your rows gained 1.16 bits of the "
           "18.00 "
           "needed.";
    QTest::newRow("rows missing from an older history")
        << game(4, 6, true, Outcome::quit, "4365", "1:1122 0 0, 3:3456 0 4")
        << QStringList{"1:1296>256 yes", "3:256>9 yes"}
        << "You quit after 3 rows. Row 2 is missing from the history. Every other row could have been the "
           "code. "
           "The solver finds this code in {M}. Your rows gained 7.17 bits of the 10.34 needed; the solver "
           "would "
           "have needed {M}.";
    QTest::newRow("rows the history holds in no form a game writes")
        << game(4, 6, true, Outcome::quit, "4365", "1122 0 0, 1907 0 0, 12 0 0, 3456 3 3, 3456 0 4")
        << QStringList{"1:1296>256 yes", "2:-", "3:-", "4:-", "5:256>9 yes"}
        << "You quit after 5 rows. Rows 2, 3 and 4 are missing from the history. Every other row could have "
           "been "
           "the code. The solver finds this code in {M}. Your rows gained 7.17 bits of the 10.34 needed; the "
           "solver would have needed {M}.";
    // Marks at the ends of the integers' range, which the history's rules
    // once let through: never added up or counted with.
    QTest::newRow("marks no game can give")
        << game(4, 6, true, Outcome::quit, "4365",
                "1122 0 0, 1122 2147483647 1, 1122 -2147483648 -2147483648, 1122 1 2147483647, 1122 5 0, "
                "1122 0 -1, 3456 0 4")
        << QStringList{"1:1296>256 yes", "2:-", "3:-", "4:-", "5:-", "6:-", "7:256>9 yes"}
        << "You quit after 7 rows. Rows 2, 3, 4, 5 and 6 are missing from the history. Every other row could "
           "have been the code. The solver finds this code in {M}. Your rows gained 7.17 bits of the 10.34 "
           "needed; the solver would have needed {M}.";
    QTest::newRow("no rows at all") << game(4, 8, false, Outcome::quit, "1234", "") << QStringList{}
                                    << "You quit after 0 rows. The solver finds this code in {M}. Your rows "
                                       "gained 0.00 bits of the 10.71 needed; the solver would have needed "
                                       "{M}.";
}

void TestGameAnalysis::rowsAndClosingLine() {
    QFETCH(GameRecord, record);
    QFETCH(QStringList, rows);
    QFETCH(QString, summary);
    const GameAnalysis analysis = analyseGame(record);
    QCOMPARE(counts(analysis), rows);
    if (summary.contains("{M}")) {
        QVERIFY(analysis.solverRows);
        const int m = *analysis.solverRows;
        // The solver's own whole game of the code, played the same way.
        const auto type = *analysisType(record);
        const auto code = solver::toCode(type, *colourPositions(type, record.end->code));
        QCOMPARE(std::size_t(m), solver::playGame(type, *code).size());
        summary.replace("{M}", QString::number(m) + (m == 1 ? " row" : " rows"));
    } else {
        QVERIFY(!analysis.solverRows);
    }
    QCOMPARE(QString::fromStdString(analysis.summary), summary);
}

void TestGameAnalysis::theSolverStopsWhenAsked() {
    const GameRecord record = game(4, 6, true, Outcome::won, "1234", "1234 4 0");
    int asked = 0;
    QVERIFY(!solverRows(record, [&] { return ++asked == 2; }));
    QCOMPARE(asked, 2);
    QVERIFY(solverRows(record, [] { return false; }));
}

void TestGameAnalysis::suggestions_data() {
    QTest::addColumn<GameRecord>("record");
    QTest::newRow("4x6 repeats, won") << game(4, 6, true, Outcome::won, "4365", wonIn4);
    QTest::newRow("4x6 no repeats, quit") << game(4, 6, false, Outcome::quit, "2143", "5566 0 0, 1234 0 4");
    QTest::newRow("6x6 no repeats, no code") << game(6, 6, false, std::nullopt, "", "123456 0 6, 612345 0 6");
}

// What the solver would have played: a code of the type that splits the
// codes possible at that row, leaving the game's code among no more than
// its largest group; with one code left, that code.
void TestGameAnalysis::suggestions() {
    QFETCH(GameRecord, record);
    const auto type = *analysisType(record);
    const auto code = record.end ? colourPositions(type, record.end->code) : std::nullopt;
    for (std::size_t i = 0; i < record.rows.size(); ++i) {
        const RowAnalysis r = analyseRow(record, i);
        QVERIFY(r.readable);
        QCOMPARE(r.suggestion.size(), std::size_t(type.positions));
        QVERIFY(r.suggestionLargest >= 1 && r.suggestionLargest <= r.possibleBefore);
        QCOMPARE(r.suggestionLeaves.has_value(), code.has_value());
        if (code) {
            QVERIFY(*r.suggestionLeaves >= 1 && *r.suggestionLeaves <= r.suggestionLargest);
            if (r.possibleBefore == 1) {
                QCOMPARE(r.suggestion, *code);
                QCOMPARE(*r.suggestionLeaves, std::size_t(1));
            }
        }
        // The same rows give the same analysis.
        QVERIFY(analyseRow(record, i) == r);
    }
    // The first row's suggestion is the type's opening, the same in any game.
    const GameRecord other = game(type.positions, type.colours, type.repeats, Outcome::quit, "",
                                  std::string(std::size_t(type.positions), '1') + " 0 0");
    QCOMPARE(analyseRow(other, 0).suggestion, analyseRow(record, 0).suggestion);
}

void TestGameAnalysis::closingLineWording_data() {
    QTest::addColumn<int>("outcome");
    // Per row: y could have been the code, n could not, - not held.
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("solver"); // 0: no code to play
    QTest::addColumn<QString>("summary");
    const int won = int(Outcome::won), quit = int(Outcome::quit), abandoned = int(Outcome::abandoned);
    QTest::newRow("won in one row")
        << won << "y" << 1
        << "You found the code in 1 row. Every row could have been the code. The solver "
           "finds this code in 1 row.";
    QTest::newRow("won, one row that could not") << won << "ynyy" << 4
                                                 << "You found the code in 4 rows. Row 2 could not have been "
                                                    "the code. The solver finds this code in 4 rows.";
    QTest::newRow("won, two rows that could not") << won << "ynynyy" << 5
                                                  << "You found the code in 6 rows. Rows 2 and 4 could not "
                                                     "have been the code. The solver finds this code in 5 "
                                                     "rows.";
    QTest::newRow("won, several rows that could not")
        << won << "ynynyyny" << 5
        << "You found the code in 8 rows. Rows 2, 4 and 7 could not have been the code. The solver finds "
           "this code "
           "in 5 rows.";
    QTest::newRow("abandoned reads as quit")
        << abandoned << "yy" << 0 << "You quit after 2 rows. Every row could have been the code.";
    QTest::newRow("quit, a row missing and one that could not")
        << quit << "y-n" << 3
        << "You quit after 3 rows. Row 2 is missing from the history. Row 3 could not have been the code. "
           "The solver "
           "finds this code in 3 rows.";
    QTest::newRow("quit, every row missing")
        << quit << "--" << 0 << "You quit after 2 rows. Rows 1 and 2 are missing from the history.";
}

void TestGameAnalysis::closingLineWording() {
    QFETCH(int, outcome);
    QFETCH(QString, rows);
    QFETCH(int, solver);
    QFETCH(QString, summary);
    GameRecord record;
    record.end = GameEnd{Outcome(outcome), "", std::nullopt, ""};
    std::vector<RowAnalysis> analysed;
    for (int n = 1; n <= rows.size(); ++n) {
        record.rows.push_back({n, "1111", 0, 0, std::nullopt});
        RowAnalysis r;
        r.row = n;
        r.readable = rows[n - 1] != '-';
        r.couldBeCode = rows[n - 1] == 'y';
        // A row not held is in the record's rows only by its number.
        if (r.readable)
            analysed.push_back(r);
    }
    const std::optional<int> solverRows = solver > 0 ? std::optional(solver) : std::nullopt;
    // The rows here carry no bits; the type is the record's default, 4x6.
    summary += " Your rows gained 0.00 bits of the 10.34 needed";
    summary +=
        solver > 0
            ? QString("; the solver would have needed %1 row%2.").arg(solver).arg(solver == 1 ? "" : "s")
            : QString(".");
    QCOMPARE(QString::fromStdString(analysisSummary(record, analysed, solverRows)), summary);
}

void TestGameAnalysis::historyTexts_data() {
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // the 0-based positions, "none" when unreadable
    QTest::newRow("four of six") << 4 << 6 << "3516"
                                 << "2 4 0 5";
    QTest::newRow("six of eight") << 6 << 8 << "818273"
                                  << "7 0 7 1 6 2";
    QTest::newRow("a colour outside six") << 4 << 6 << "3517"
                                          << "none";
    QTest::newRow("a colour the palette did not hold") << 4 << 8 << "3016"
                                                       << "none";
    QTest::newRow("too short") << 6 << 8 << "3516"
                               << "none";
    QTest::newRow("too long") << 4 << 6 << "35161"
                              << "none";
    QTest::newRow("not digits") << 4 << 6 << "ab12"
                                << "none";
}

void TestGameAnalysis::historyTexts() {
    QFETCH(int, positions);
    QFETCH(int, colours);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const auto read = colourPositions({positions, colours, true}, text.toStdString());
    QStringList shown;
    if (read)
        for (int c : *read)
            shown << QString::number(c);
    QCOMPARE(read ? shown.join(' ') : QString("none"), expected);
}

// Verdicts for hand-counted rows of four positions and six colours. Before
// any row the solver plays its strategy's 1123, so its bits on row 1 are
// counted by hand too: against 4365 it gets one white and leaves 276 codes
// (2.23 bits), against 1365 one black and one white, 230 (2.49), against 2143
// two blacks and a white, 40 (5.02).
void TestGameAnalysis::verdicts_data() {
    QTest::addColumn<GameRecord>("record");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("counts"); // before>after
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("solverBits"); // "" for no code, "?" not counted by hand
    QTest::addColumn<QString>("verdict");
    const auto won = [](const std::string& code, const std::string& rows) {
        return game(4, 6, true, Outcome::won, code, rows);
    };
    // 1122 leaves the 4^4 codes of colours 3 to 6, more than 1123's 276 do
    QTest::newRow("more than the solver's") << won("4365", wonIn4) << 0 << "1296>256"
                                            << "2.34"
                                            << "2.23"
                                            << "best possible";
    QTest::newRow("the solver's own guess") << won("1365", "1123 1 1, 1365 4 0") << 0 << "1296>230"
                                            << "2.49"
                                            << "2.49"
                                            << "best possible";
    // 1234 with two whites: 312 codes, 0.92 of the solver's bits
    QTest::newRow("nearly the solver's") << won("4365", "1234 0 2, 4365 4 0") << 0 << "1296>312"
                                         << "2.05"
                                         << "2.23"
                                         << "good";
    // 1111 with one black: one 1 among four positions, 4 * 5^3 = 500 codes
    QTest::newRow("just over half") << won("1365", "1111 1 0, 1365 4 0") << 0 << "1296>500"
                                    << "1.37"
                                    << "2.49"
                                    << "good";
    // 1111 with no mark: 5^4 = 625 codes, 0.47 of the solver's bits
    QTest::newRow("under half") << won("4365", "1111 0 0, 4365 4 0") << 0 << "1296>625"
                                << "1.05"
                                << "2.23"
                                << "weak";
    QTest::newRow("far under") << won("2143", "1111 1 0, 2143 4 0") << 0 << "1296>500"
                               << "1.37"
                               << "5.02"
                               << "weak";
    // 1122 again: every code left gives it no mark
    QTest::newRow("a guess played again") << won("4365", wonIn4) << 1 << "256>256"
                                          << "0.00"
                                          << "?"
                                          << "wasted";
    // 5566 after 5555 and 6666 with no mark: neither colour can be in the code
    QTest::newRow("colours already ruled out")
        << game(4, 6, true, Outcome::quit, "1234", "5555 0 0, 6666 0 0, 5566 0 0") << 2 << "256>256"
        << "0.00"
        << "?"
        << "wasted";
    QTest::newRow("the code found") << won("4365", wonIn4) << 3 << "9>1"
                                    << "3.17"
                                    << "?"
                                    << "best possible";
    QTest::newRow("the last code found") << won("4365", "1122 0 0, 3456 0 4, 4365 4 0") << 2 << "9>1"
                                         << "3.17"
                                         << "?"
                                         << "best possible";
    QTest::newRow("no code to judge by") << game(4, 6, true, std::nullopt, "", "1111 0 0") << 0 << "1296>625"
                                         << "1.05"
                                         << ""
                                         << "";
    QTest::newRow("wasted without a code")
        << game(4, 6, true, std::nullopt, "", "1111 0 0, 1111 0 0") << 1 << "625>625"
        << "0.00"
        << ""
        << "wasted";
}

void TestGameAnalysis::verdicts() {
    QFETCH(GameRecord, record);
    QFETCH(int, index);
    QFETCH(QString, counts);
    QFETCH(QString, bits);
    QFETCH(QString, solverBits);
    QFETCH(QString, verdict);
    const RowAnalysis r = analyseRow(record, std::size_t(index));
    QVERIFY(r.readable);
    QCOMPARE(QString("%1>%2").arg(r.possibleBefore).arg(r.possibleAfter), counts);
    QCOMPARE(QString::fromStdString(bitsText(r.bits)), bits);
    if (solverBits.isEmpty())
        QVERIFY(!r.suggestionBits);
    else if (solverBits != "?")
        QCOMPARE(QString::fromStdString(bitsText(*r.suggestionBits)), solverBits);
    QCOMPARE(QString(verdictText(r.verdict)), verdict);
    // The rows still needed: none after the code; the strategy's own figure
    // while the rows play its guesses.
    const auto type = *analysisType(record);
    if (r.blacks == 4)
        QCOMPARE(r.rowsToGo, std::optional<double>(0.0));
    std::vector<solver::Row> rows;
    for (int i = 0; i <= index; ++i)
        rows.push_back({*solver::toCode(type, *colourPositions(type, record.rows[std::size_t(i)].guess)),
                        {record.rows[std::size_t(i)].blacks, record.rows[std::size_t(i)].whites}});
    if (const auto at = solver::strategyPosition(type, rows); at && r.blacks < 4)
        QCOMPARE(r.rowsToGo, std::optional<double>(double(at->total) / double(at->codes)));
}

void TestGameAnalysis::bitsAreWrittenToTwoDecimals() {
    QCOMPARE(bitsText(0), std::string("0.00"));
    QCOMPARE(bitsText(0.004), std::string("0.00"));
    QCOMPARE(bitsText(0.005), std::string("0.01"));
    QCOMPARE(bitsText(1.05), std::string("1.05"));
    QCOMPARE(bitsText(9.999), std::string("10.00"));
    QCOMPARE(bitsText(18), std::string("18.00"));
}

// The solver's game from a row on: the rows before it as played, then the
// solver's rows against the code, the last the code.
void TestGameAnalysis::playOnFromARow() {
    const GameRecord record = game(4, 6, true, Outcome::lost, "4365", "1111 0 0, 2222 0 0, 1122 0 0");
    const auto type = *analysisType(record);
    const auto code = *solver::toCode(type, *colourPositions(type, "4365"));
    const std::vector<PlayedOnRow> rest = playOnFrom(record, 1);
    std::vector<solver::Row> rows{{0, {0, 0}}, {*solver::toCode(type, std::vector<int>{1, 1, 1, 1}), {0, 0}}};
    const std::vector<solver::Row> solvers = solver::playOn(type, rows, code);
    QCOMPARE(rest.size(), solvers.size());
    QVERIFY(!rest.empty());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        QCOMPARE(solver::toCode(type, rest[i].guess), std::optional(solvers[i].guess));
        QCOMPARE((solver::Marks{rest[i].blacks, rest[i].whites}), solvers[i].marks);
        rows.push_back(solvers[i]);
        QCOMPARE(rest[i].possibleAfter, solver::possibleCount(type, rows));
    }
    // after 1111 and 2222 with no mark, 4^4 codes; the last row leaves one
    QVERIFY(rest.front().possibleAfter < 256);
    QCOMPARE(rest.back().possibleAfter, std::size_t(1));
    QCOMPARE(rest.back().blacks, 4);
    // a row that found the code, and a game without a code, play nothing on
    QVERIFY(playOnFrom(game(4, 6, true, Outcome::won, "4365", wonIn4), 3).empty());
    QVERIFY(playOnFrom(game(4, 6, true, std::nullopt, "", "1111 0 0"), 0).empty());
}

QTEST_APPLESS_MAIN(TestGameAnalysis)
#include "tst_GameAnalysis.moc"
