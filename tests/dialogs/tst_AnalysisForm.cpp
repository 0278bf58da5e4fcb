// The analysis window through its real controls over games in a real SQLite
// file: the rows as on the board, the counts filled in as the solver's work
// comes, the closing line, colour symbols, rows missing, a game the history
// does not hold, closing with the work under way, and closing by keys.
#include "dialogs/analysisForm.h"

#include "Fakes.h"
#include "HistoryFiles.h"
#include "WidgetTestSupport.h"
#include "game/GameAnalysis.h"
#include "game/HistoryRecorder.h"
#include "game/Module.h"
#include "toolkit/ColourBox.h"
#include "toolkit/SqliteHistoryStore.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <limits>
#include <memory>

using namespace hb;
using namespace hb::test;

namespace {

const std::string palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
constexpr ColourValue paletteColours[8] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00,
                                           0xFF0000, 0xFFFFFF, 0x0080FF, 0xFF00FF};

QString text(QWidget* form, const QString& name) {
    return named<QLabel>(form, name)->text();
}

// "before>after couldBe" for rows 1 to n, as the window shows them.
QStringList shownCounts(QWidget* form, int n) {
    QStringList rows;
    for (int r = 1; r <= n; ++r)
        rows << text(form, QString("analysisBefore(%1)").arg(r)) + ">" +
                    text(form, QString("analysisAfter(%1)").arg(r)) + " " +
                    text(form, QString("analysisCouldBe(%1)").arg(r));
    return rows;
}

// The marks of a row as shown: b black, w white, - none, . not shown.
QString shownMarks(QWidget* form, int row) {
    QString marks;
    for (int k = 0; k < 6; ++k) {
        auto* mark = named<ColourBox>(form, QString("analysisMark%1(%2)").arg(row).arg(k));
        marks += !mark->isVisibleTo(form)      ? '.'
                 : mark->colour() == blackMark ? 'b'
                 : mark->colour() == whiteMark ? 'w'
                                               : '-';
    }
    return marks;
}

} // namespace

class TestAnalysisForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aWonGame();
    void colourSymbols();
    void colourNames_data();
    void colourNames();
    void noEmptyRows_data();
    void noEmptyRows();
    void aTestModeGameWithARowMissing();
    void aGameTheHistoryDoesNotHold();
    void marksNoGameCanGive();
    void closedWhileTheSolverWorks();
    void closes_data();
    void closes();
    void verdicts_data();
    void verdicts();
    void playOnFromTheSelectedRow();
    void playOnPastTheTenthRow();
    void screenshot();

private:
    // Records a game: "guess blacks whites" rows, the code at its end.
    GameId record(int positions, int colours, bool repeats, bool testMode, Outcome outcome,
                  const std::string& code, const std::vector<CheckedRow>& rows,
                  const std::string& playedIn = palette);
    std::unique_ptr<AnalysisForm> openFinished(GameId id);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SqliteHistoryStore> store_;
    ScriptedQuestions questions_;
    FakeUtcClock clock_;
    std::unique_ptr<HistoryRecorder> recorder_;
    GameId won_ = 0;
};

GameId TestAnalysisForm::record(int positions, int colours, bool repeats, bool testMode, Outcome outcome,
                                const std::string& code, const std::vector<CheckedRow>& rows,
                                const std::string& playedIn) {
    GameStart start;
    start.player = "Ann";
    start.positions = positions;
    start.colours = colours;
    start.repeats = repeats;
    start.testMode = testMode;
    start.palette = playedIn;
    recorder_->startGame(start);
    const GameId id = *recorder_->gameInProgress();
    for (const CheckedRow& row : rows)
        recorder_->recordRow(row);
    recorder_->endGame(outcome, std::nullopt, code);
    return id;
}

void TestAnalysisForm::init() {
    theModule = Module{};
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    store_ = std::make_unique<SqliteHistoryStore>(dir_->filePath("history.sqlite"));
    recorder_ = std::make_unique<HistoryRecorder>(*store_, questions_, clock_);
    // After 1122 with no mark only colours 3 to 6 are left (4^4); 3456 with
    // four whites leaves its derangements (9).
    won_ =
        record(4, 6, true, false, Outcome::won, "4365",
               {{1, "1122", 0, 0, {}}, {2, "1122", 0, 0, {}}, {3, "3456", 0, 4, {}}, {4, "4365", 4, 0, {}}});
}

void TestAnalysisForm::cleanup() {
    recorder_.reset();
    store_.reset();
    dir_.reset();
    theModule = Module{};
}

std::unique_ptr<AnalysisForm> TestAnalysisForm::openFinished(GameId id) {
    auto form = std::make_unique<AnalysisForm>(*recorder_, id, theModule);
    form->show();
    // The solver works on its own thread; the window's own event loop shows
    // each row as it comes.
    if (!QTest::qWaitFor([&] { return form->finished(); }, 20000))
        QTest::qFail("the analysis did not finish", __FILE__, __LINE__);
    return form;
}

void TestAnalysisForm::aWonGame() {
    QElapsedTimer shown;
    shown.start();
    auto form = std::make_unique<AnalysisForm>(*recorder_, won_, theModule);
    form->show();
    qInfo("window built and shown in %lld ms", shown.elapsed());
    QCOMPARE(form->objectName(), QString("analysisForm"));
    QCOMPARE(form->windowTitle(), QString("Game Analysis"));
    QVERIFY(!form->isModal());
    // The rows are there at once, as on the board, before any figure.
    auto* guess = named<ColourBox>(form.get(), "analysisGuess3(1)");
    QVERIFY(guess->isVisibleTo(form.get()));
    QCOMPARE(guess->colour(), paletteColours[3]);
    QVERIFY(!named<ColourBox>(form.get(), "analysisGuess3(4)")->isVisibleTo(form.get()));
    QVERIFY(!named<QLabel>(form.get(), "analysisRow(5)")->isVisibleTo(form.get()));
    QString marks;
    for (int k = 0; k < 6; ++k) {
        auto* mark = named<ColourBox>(form.get(), QString("analysisMark3(%1)").arg(k));
        marks += !mark->isVisibleTo(form.get()) ? '.'
                 : mark->colour() == blackMark  ? 'b'
                 : mark->colour() == whiteMark  ? 'w'
                                                : '-';
    }
    QCOMPARE(marks, QString("wwww.."));

    QVERIFY(QTest::qWaitFor([&] { return form->finished(); }, 20000));
    QCOMPARE(shownCounts(form.get(), 4), (QStringList{"1296>256 Yes", "256>256 No", "256>9 Yes", "9>1 Yes"}));
    QVERIFY(text(form.get(), "analysisProgress").isEmpty());
    // Of the 9 codes before row 4 the solver's guess leaves the code among
    // at most its largest group.
    const QRegularExpressionMatch leaves =
        QRegularExpression("^(\\d+) \\(largest (\\d+)\\)$").match(text(form.get(), "analysisLeaves(4)"));
    QVERIFY2(leaves.hasMatch(), qPrintable(text(form.get(), "analysisLeaves(4)")));
    QVERIFY(leaves.captured(1).toInt() >= 1);
    QVERIFY(leaves.captured(1).toInt() <= leaves.captured(2).toInt());
    QVERIFY(leaves.captured(2).toInt() <= 9);
    QVERIFY(named<ColourBox>(form.get(), "analysisSuggestion4(3)")->isVisibleTo(form.get()));
    QVERIFY(!named<ColourBox>(form.get(), "analysisSuggestion4(4)")->isVisibleTo(form.get()));
    for (int p = 0; p < 4; ++p)
        QCOMPARE(named<ColourBox>(form.get(), QString("analysisCode(%1)").arg(p))->colour(),
                 paletteColours[QByteArray("4365").at(p) - '1']);

    const std::optional<int> solver = solverRows(*recorder_->game(won_));
    QVERIFY(solver && *solver <= 6);
    QCOMPARE(
        text(form.get(), "analysisSummary"),
        QString(
            "You found the code in 4 rows. Row 2 could not have been the code. The solver finds this "
            "code in %1 rows. Your rows gained 10.34 bits of the 10.34 needed; the solver would have needed "
            "%1 rows.")
            .arg(*solver));
}

void TestAnalysisForm::colourSymbols() {
    for (const bool on : {false, true}) {
        theModule.colourSymbols = on;
        auto form = openFinished(won_);
        QCOMPARE(named<ColourBox>(form.get(), "analysisGuess3(1)")->symbol(), on ? 3 : -1);
        QCOMPARE(named<ColourBox>(form.get(), "analysisCode(0)")->symbol(), on ? 3 : -1);
        const int suggested = named<ColourBox>(form.get(), "analysisSuggestion1(0)")->symbol();
        QVERIFY(on ? suggested >= 0 : suggested == -1);
    }
}

void TestAnalysisForm::colourNames_data() {
    QTest::addColumn<QString>("playedIn");
    QTest::addColumn<bool>("ownPaletteInPlay");
    QTest::addColumn<QStringList>("names");
    const QString own = "#102030,#203040,#304050,#405060,#506070,#607080,#708090,#8090A0";
    QTest::newRow("the default palette")
        << QString::fromStdString(palette) << false << QStringList{"Purple", "Black", "Blue", "Yellow"};
    QTest::newRow("an own palette in play") << own << true << QStringList{"Plum", "Soot", "Sea", "Sand"};
    QTest::newRow("an own palette no longer held")
        << own << false << QStringList{"colour 8", "colour 1", "colour 5", "colour 3"};
}

// The window names the colours as the board does: by the names of the
// palette the game was played in, and by position only when no palette the
// program holds has the colour.
void TestAnalysisForm::colourNames() {
    QFETCH(QString, playedIn);
    QFETCH(bool, ownPaletteInPlay);
    QFETCH(QStringList, names);
    if (ownPaletteInPlay) {
        theModule.gameColourValues = {0x302010, 0x403020, 0x504030, 0x605040,
                                      0x706050, 0x807060, 0x908070, 0xA09080};
        theModule.gameColourNames = {"Soot", "Rust", "Sand", "Moss", "Sea", "Chalk", "Amber", "Plum"};
    }
    const GameId id =
        record(4, 8, true, false, Outcome::won, "8153", {{1, "8153", 4, 0, {}}}, playedIn.toStdString());
    auto form = openFinished(id);
    QStringList code, guess;
    for (int p = 0; p < 4; ++p) {
        code << QAccessible::queryAccessibleInterface(
                    named<ColourBox>(form.get(), QString("analysisCode(%1)").arg(p)))
                    ->text(QAccessible::Name);
        guess << named<ColourBox>(form.get(), QString("analysisGuess1(%1)").arg(p))->accessibleName();
    }
    QStringList expectedCode, expectedGuess;
    for (int p = 0; p < 4; ++p) {
        expectedCode << QString("Code position %1: %2").arg(p + 1).arg(names[p]);
        expectedGuess << QString("Row 1 guess position %1: %2").arg(p + 1).arg(names[p]);
    }
    QCOMPARE(code, expectedCode);
    QCOMPARE(guess, expectedGuess);
}

void TestAnalysisForm::noEmptyRows_data() {
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("shownRows");
    QTest::newRow("quit before the first check") << int(Outcome::quit) << 0 << 0;
    QTest::newRow("won in four rows") << int(Outcome::won) << 4 << 4;
    QTest::newRow("lost, the rows missing") << int(Outcome::lost) << 0 << 10;
}

// Only the rows played show, and every figure on show says something: a
// screen reader meets no empty line.
void TestAnalysisForm::noEmptyRows() {
    QFETCH(int, outcome);
    QFETCH(int, rows);
    QFETCH(int, shownRows);
    std::vector<CheckedRow> played;
    const char* guesses[] = {"1122", "1122", "3456", "4365"};
    const std::pair<int, int> marks[] = {{0, 0}, {0, 0}, {0, 4}, {4, 0}};
    for (int r = 0; r < rows; ++r)
        played.push_back({r + 1, guesses[r], marks[r].first, marks[r].second, {}});
    const GameId id = record(4, 6, true, false, Outcome(outcome), "4365", played);
    auto form = openFinished(id);
    int shown = 0;
    for (int r = 1; r <= 10; ++r) {
        shown += named<QLabel>(form.get(), QString("analysisRow(%1)").arg(r))->isVisibleTo(form.get());
        for (const char* figure : {"analysisBefore", "analysisAfter", "analysisCouldBe", "analysisLeaves"}) {
            auto* label = named<QLabel>(form.get(), QString("%1(%2)").arg(figure).arg(r));
            QVERIFY2(!label->isVisibleTo(form.get()) || !label->text().isEmpty(),
                     qPrintable(label->objectName() + " is shown empty"));
            QCOMPARE(label->isVisibleTo(form.get()),
                     r <= rows ? true : r <= shownRows && QLatin1String(figure) == "analysisCouldBe");
        }
    }
    QCOMPARE(shown, shownRows);
}

void TestAnalysisForm::aTestModeGameWithARowMissing() {
    const GameId id = record(4, 6, false, true, Outcome::quit, "2143",
                             {{1, "5566", 0, 0, {}}, {2, "1234", 0, 4, {}}, {3, "3412", 0, 4, {}}});
    QVERIFY(execFile(store_->file(), {QString("DELETE FROM rows WHERE game_id = %1 AND row = 2").arg(id)}));
    auto form = openFinished(id);
    QVERIFY(text(form.get(), "analysisGame").contains("(test mode)"));
    // 6*5*4*3 codes; 5566 with no mark leaves 1 to 4 in some order (4!).
    QCOMPARE(text(form.get(), "analysisCouldBe(2)"), QString("Not in the history"));
    QVERIFY(!named<ColourBox>(form.get(), "analysisGuess2(0)")->isVisibleTo(form.get()));
    const QStringList counts = shownCounts(form.get(), 3);
    QCOMPARE(counts[0], QString("360>24 No"));
    QCOMPARE(counts[2], QString("24>9 Yes"));
    QVERIFY(
        text(form.get(), "analysisSummary")
            .startsWith("You quit after 3 rows. Row 2 is missing from the history. Row 1 could not have been "
                        "the code. The solver finds this code in "));
}

void TestAnalysisForm::aGameTheHistoryDoesNotHold() {
    auto form = openFinished(won_ + 100);
    QCOMPARE(text(form.get(), "analysisSummary"), QString("This game is not in the history."));
    QVERIFY(!named<QLabel>(form.get(), "analysisRow(1)")->isVisibleTo(form.get()));
}

// Marks at the ends of the integers' range (a history written by hand or
// by another program): the row is shown with its guess and no marks, as
// unreadable, and the rows after it are counted without it.
void TestAnalysisForm::marksNoGameCanGive() {
    FakeHistoryStore held;
    HistoryRecorder recorder(held, questions_, clock_);
    GameStart start;
    start.positions = 4;
    start.colours = 6;
    start.repeats = true;
    start.palette = palette;
    recorder.startGame(start);
    const GameId id = *recorder.gameInProgress();
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    for (const CheckedRow& row : std::vector<CheckedRow>{{1, "1122", 0, 0, {}},
                                                         {2, "1122", least, least, {}},
                                                         {3, "1122", most, 1, {}},
                                                         {4, "1122", 1, most, {}},
                                                         {5, "3456", 0, 4, {}}})
        recorder.recordRow(row);
    recorder.endGame(Outcome::quit, std::nullopt, "4365");
    auto form = std::make_unique<AnalysisForm>(recorder, id, theModule);
    form->show();
    QVERIFY(QTest::qWaitFor([&] { return form->finished(); }, 20000));
    for (int row = 2; row <= 4; ++row) {
        QCOMPARE(shownMarks(form.get(), row), QString("----.."));
        QCOMPARE(text(form.get(), QString("analysisCouldBe(%1)").arg(row)), QString("Not readable"));
        QCOMPARE(named<QLabel>(form.get(), QString("analysisRow(%1)").arg(row))->accessibleDescription(),
                 QString("marks not readable"));
        QCOMPARE(named<ColourBox>(form.get(), QString("analysisGuess%1(0)").arg(row))->colour(),
                 paletteColours[0]);
    }
    QCOMPARE(shownMarks(form.get(), 5), QString("wwww.."));
    QCOMPARE(shownCounts(form.get(), 5).value(4), QString("256>9 Yes"));
}

void TestAnalysisForm::closedWhileTheSolverWorks() {
    // The largest type keeps the worker busy: the window goes at once, in
    // the rows or in the solver's own game, and takes its work with it.
    const GameId id = record(6, 8, true, false, Outcome::quit, "123456",
                             {{1, "111111", 1, 0, {}}, {2, "222222", 1, 0, {}}, {3, "334455", 2, 2, {}}});
    for (const bool inTheSolversGame : {false, true}) {
        auto form = std::make_unique<AnalysisForm>(*recorder_, id, theModule);
        form->show();
        if (inTheSolversGame)
            QVERIFY(QTest::qWaitFor(
                [&] { return text(form.get(), "analysisProgress").startsWith("Playing the code"); }, 20000));
        else
            QCoreApplication::processEvents();
        QVERIFY(!form->finished());
        QElapsedTimer gone;
        gone.start();
        form.reset();
        qInfo("window closed with the work under way in %lld ms", gone.elapsed());
        QCoreApplication::processEvents(); // nothing left to arrive for the window
    }
}

void TestAnalysisForm::closes_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestAnalysisForm::closes() {
    QFETCH(int, key);
    // Opened the way the program opens it: one window per game asked for,
    // gone once closed.
    QPointer<AnalysisForm> form = openFinished(won_).release();
    form->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(QTest::qWaitForWindowExposed(form.data()));
    form->activateWindow();
    QVERIFY(named<QPushButton>(form.data(), "closeButton")->isDefault());
    QTest::keyClick(form.data(), Qt::Key(key));
    QVERIFY(!form || !form->isVisible());
    QTRY_VERIFY(form.isNull());
}

// Hand-counted games of four positions and six colours. Before any row the
// solver plays 1123: against 4365 it gets one white and leaves 276 codes
// (2.23 bits), against 1365 one black and one white, 230 (2.49). Per row:
// "before>after bits word", the bits the first figure of its cell.
void TestAnalysisForm::verdicts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rows"); // "guess blacks whites", comma-separated
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("firstBits"); // row 1's whole bits cell
    // {K} stands for the rows the solver needs, checked on its own.
    QTest::addColumn<QString>("summary");
    const int won = int(Outcome::won), quit = int(Outcome::quit);
    QTest::newRow("more than the solver's, then a wasted row")
        << "4365"
        << "1122 0 0, 1122 0 0, 3456 0 4, 4365 4 0" << won
        << QStringList{"1296>256 2.34 best possible", "256>256 0.00 wasted", "256>9 4.83 *",
                       "9>1 3.17 best possible"}
        << "2.34 (2.23)"
        << "You found the code in 4 rows. Row 2 could not have been the code. The solver finds this code in "
           "{K}. Your rows gained 10.34 bits of the 10.34 needed; the solver would have needed {K}.";
    // 1111 with no mark leaves 5^4 = 625 codes: 1.05 bits, under half of 2.23
    QTest::newRow("a weak first row")
        << "4365"
        << "1111 0 0, 4365 4 0" << won << QStringList{"1296>625 1.05 weak", "625>1 9.29 best possible"}
        << "1.05 (2.23)"
        << "You found the code in 2 rows. Every row could have been the code. The "
           "solver finds this code in {K}. Your rows gained 10.34 bits of the "
           "10.34 needed; the solver would have needed {K}.";
    // 1111 with one black: 4 * 5^3 = 500 codes, 1.37 bits, over half of 2.49
    QTest::newRow("a good first row")
        << "1365"
        << "1111 1 0, 1365 4 0" << won << QStringList{"1296>500 1.37 good", "500>1 8.97 best possible"}
        << "1.37 (2.49)"
        << "You found the code in 2 rows. Every row could have been the code. The "
           "solver finds this code in {K}. Your rows gained 10.34 bits of the "
           "10.34 needed; the solver would have needed {K}.";
    // 1234 with two whites: 312 codes, 2.05 bits
    QTest::newRow("quit after a good row")
        << "4365"
        << "1234 0 2" << quit << QStringList{"1296>312 2.05 good"} << "2.05 (2.23)"
        << "You quit after 1 row. Every row could have been the code. The solver finds this code in {K}. "
           "Your "
           "rows gained 2.05 bits of the 10.34 needed; the solver would have needed {K}.";
}

void TestAnalysisForm::verdicts() {
    QFETCH(QString, code);
    QFETCH(QString, rows);
    QFETCH(int, outcome);
    QFETCH(QStringList, shown);
    QFETCH(QString, firstBits);
    QFETCH(QString, summary);
    std::vector<CheckedRow> checked;
    for (const QString& item : rows.split(',')) {
        const QStringList f = item.trimmed().split(' ');
        checked.push_back({int(checked.size()) + 1, f[0].toStdString(), f[1].toInt(), f[2].toInt(), {}});
    }
    const GameId id = record(4, 6, true, false, Outcome(outcome), code.toStdString(), checked);
    auto form = openFinished(id);
    for (int r = 1; r <= int(shown.size()); ++r) {
        const QString bits = text(form.get(), QString("analysisBits(%1)").arg(r)).section(' ', 0, 0);
        QString line = text(form.get(), QString("analysisBefore(%1)").arg(r)) + ">" +
                       text(form.get(), QString("analysisAfter(%1)").arg(r)) + " " + bits + " " +
                       text(form.get(), QString("analysisVerdict(%1)").arg(r));
        QString want = shown[r - 1];
        if (want.endsWith('*')) { // the solver's own search at this row: any word
            QVERIFY2(QStringList({"best possible", "good", "weak"})
                         .contains(text(form.get(), QString("analysisVerdict(%1)").arg(r))),
                     qPrintable(line));
            want.chop(1);
            line = line.left(want.size());
        }
        QCOMPARE(line, want);
        QVERIFY(!text(form.get(), QString("analysisRowsLeft(%1)").arg(r)).isEmpty());
    }
    QCOMPARE(text(form.get(), "analysisBits(1)"), firstBits);
    // no rows needed after the code; the strategy's own figure after its first guess is not asked here
    if (outcome == int(Outcome::won))
        QCOMPARE(text(form.get(), QString("analysisRowsLeft(%1)").arg(shown.size())), QString("0.00"));
    const std::optional<int> k = solverRows(*recorder_->game(id));
    QVERIFY(k);
    summary.replace("{K}", QString("%1 rows").arg(*k));
    QCOMPARE(text(form.get(), "analysisSummary"), summary);
}

// A click on a row selects it; the button shows the solver's game from there
// against the code, numbered on from the row, and hides it again.
void TestAnalysisForm::playOnFromTheSelectedRow() {
    auto form = openFinished(won_);
    auto* button = named<QPushButton>(form.get(), "playOnButton");
    QCOMPARE(button->text(), QString("Play on from here"));
    QVERIFY(!button->isEnabled()); // no row selected yet
    auto* row1 = named<QLabel>(form.get(), "analysisBefore(1)");
    QTest::mouseClick(row1, Qt::LeftButton);
    auto* selection = named<QFrame>(form.get(), "analysisSelection");
    QVERIFY(selection->isVisibleTo(form.get()));
    QVERIFY(selection->geometry().contains(row1->geometry().center()));
    QVERIFY(button->isEnabled());
    button->click();
    QVERIFY(QTest::qWaitFor([&] { return form->findChild<QFrame*>("analysisPlayOn") != nullptr; }, 20000));
    const std::vector<PlayedOnRow> expected = playOnFrom(*recorder_->game(won_), 0);
    QVERIFY(!expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int n = 2 + int(i);
        QCOMPARE(text(form.get(), QString("analysisPlayOnRow(%1)").arg(n)), QString::number(n));
        QCOMPARE(text(form.get(), QString("analysisPlayOnAfter(%1)").arg(n)),
                 QString::number(expected[i].possibleAfter));
        for (int p = 0; p < 4; ++p)
            QCOMPARE(
                named<ColourBox>(form.get(), QString("analysisPlayOnGuess%1(%2)").arg(n).arg(p))->colour(),
                paletteColours[expected[i].guess[std::size_t(p)]]);
        int blacks = 0;
        for (int k = 0; k < 4; ++k)
            blacks +=
                named<ColourBox>(form.get(), QString("analysisPlayOnMark%1(%2)").arg(n).arg(k))->colour() ==
                blackMark;
        QCOMPARE(blacks, expected[i].blacks);
    }
    // the last is the code, 4365
    QCOMPARE(expected.back().guess, (std::vector<int>{3, 2, 5, 4}));
    // the panel stands over the rows played after the selected one
    auto* panel = named<QFrame>(form.get(), "analysisPlayOn");
    QVERIFY(panel->geometry().contains(named<QLabel>(form.get(), "analysisBefore(2)")->geometry().center()));
    QVERIFY(!panel->geometry().contains(row1->geometry().center()));

    // Up and Down move the selection, whichever button has the focus; the row
    // that found the code plays nothing on
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Down);
    QTRY_VERIFY(
        selection->geometry().contains(named<QLabel>(form.get(), "analysisBefore(2)")->geometry().center()));
    QVERIFY(button->isChecked());
    QTRY_COMPARE(text(form.get(), "analysisPlayOnRow(3)"), QString("3"));
    QTest::keyClick(form.get(), Qt::Key_Down);
    QTest::keyClick(form.get(), Qt::Key_Down);
    QVERIFY(
        selection->geometry().contains(named<QLabel>(form.get(), "analysisBefore(4)")->geometry().center()));
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->isChecked());
    QTRY_VERIFY(!form->findChild<QFrame*>("analysisPlayOn"));
    QTest::keyClick(form.get(), Qt::Key_Up);
    QVERIFY(button->isEnabled());
    button->click();
    QTRY_VERIFY(form->findChild<QFrame*>("analysisPlayOn"));
    button->click();
    QVERIFY(!form->findChild<QFrame*>("analysisPlayOn"));
}

// From the tenth row of a lost game the solver's rows reach past the board:
// the window grows to hold them and shrinks back when they go.
void TestAnalysisForm::playOnPastTheTenthRow() {
    std::vector<CheckedRow> rows;
    for (int r = 1; r <= 10; ++r)
        rows.push_back({r, "1111", 0, 0, {}});
    const GameId id = record(4, 6, true, false, Outcome::lost, "2345", rows);
    auto form = openFinished(id);
    const QSize before = form->size();
    const QRect close = named<QPushButton>(form.get(), "closeButton")->geometry();
    QTest::mouseClick(named<QLabel>(form.get(), "analysisBefore(10)"), Qt::LeftButton);
    named<QPushButton>(form.get(), "playOnButton")->click();
    QVERIFY(QTest::qWaitFor([&] { return form->findChild<QFrame*>("analysisPlayOn") != nullptr; }, 20000));
    const int played = int(playOnFrom(*recorder_->game(id), 9).size());
    QVERIFY(played >= 2);
    QCOMPARE(text(form.get(), QString("analysisPlayOnRow(%1)").arg(10 + played)),
             QString::number(10 + played));
    QVERIFY(form->height() > before.height());
    QCOMPARE(form->width(), before.width());
    auto* summary = named<QLabel>(form.get(), "analysisSummary");
    QVERIFY(named<QFrame>(form.get(), "analysisPlayOn")->geometry().bottom() < summary->geometry().top());
    QVERIFY(named<QPushButton>(form.get(), "closeButton")->geometry().top() > close.top());
    named<QPushButton>(form.get(), "playOnButton")->click();
    QCOMPARE(form->size(), before);
    QCOMPARE(named<QPushButton>(form.get(), "closeButton")->geometry(), close);
}

void TestAnalysisForm::screenshot() {
    // HB_SHOT keeps the picture (taken under a real X server at 1x and with
    // QT_SCALE_FACTOR=2); HB_SHOT_SYMBOLS shows the colour symbols.
    QString shot = qEnvironmentVariable("HB_SHOT");
    if (shot.isEmpty())
        shot = dir_->filePath("analysis.png");
    theModule.colourSymbols = qEnvironmentVariableIsSet("HB_SHOT_SYMBOLS");
    const solver::GameType type{6, 8, false};
    const std::string code = "812347";
    std::vector<CheckedRow> rows;
    for (const std::string guess : {"123456", "214365", "781234", "871243", "812347"}) {
        const auto marks = solver::mark(type, *solver::toCode(type, *colourPositions(type, code)),
                                        *solver::toCode(type, *colourPositions(type, guess)));
        rows.push_back({int(rows.size()) + 1, guess, marks->blacks, marks->whites, {}});
    }
    // HB_SHOT_FOUR: the four-position game of the other tests instead
    const GameId id = qEnvironmentVariableIsSet("HB_SHOT_FOUR")
                          ? won_
                          : record(6, 8, false, false, Outcome::won, code, rows);
    auto form = openFinished(id);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // HB_SHOT_PLAY_ON=N: the solver's game played on from row N
    if (const int from = qEnvironmentVariableIntValue("HB_SHOT_PLAY_ON"); from > 0) {
        QTest::mouseClick(named<QLabel>(form.get(), QString("analysisBefore(%1)").arg(from)), Qt::LeftButton);
        named<QPushButton>(form.get(), "playOnButton")->click();
        QVERIFY(
            QTest::qWaitFor([&] { return form->findChild<QFrame*>("analysisPlayOn") != nullptr; }, 20000));
        QTest::qWait(200);
    }
    const QPixmap picture = form->grab();
    QCOMPARE(picture.size(), form->size() * form->devicePixelRatioF());
    const int colours = distinctColours(picture.toImage());
    QVERIFY2(colours > 16, qPrintable(QString::number(colours)));
    QVERIFY(picture.save(shot));
}

QTEST_MAIN(TestAnalysisForm)
#include "tst_AnalysisForm.moc"
