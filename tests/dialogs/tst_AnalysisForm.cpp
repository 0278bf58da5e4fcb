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
    void aTestModeGameWithARowMissing();
    void aGameTheHistoryDoesNotHold();
    void marksNoGameCanGive();
    void closedWhileTheSolverWorks();
    void closes_data();
    void closes();
    void screenshot();

private:
    // Records a game: "guess blacks whites" rows, the code at its end.
    GameId record(int positions, int colours, bool repeats, bool testMode, Outcome outcome,
                  const std::string& code, const std::vector<CheckedRow>& rows);
    std::unique_ptr<AnalysisForm> openFinished(GameId id);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SqliteHistoryStore> store_;
    ScriptedQuestions questions_;
    FakeUtcClock clock_;
    std::unique_ptr<HistoryRecorder> recorder_;
    GameId won_ = 0;
};

GameId TestAnalysisForm::record(int positions, int colours, bool repeats, bool testMode, Outcome outcome,
                                const std::string& code, const std::vector<CheckedRow>& rows) {
    GameStart start;
    start.player = "Ann";
    start.positions = positions;
    start.colours = colours;
    start.repeats = repeats;
    start.testMode = testMode;
    start.palette = palette;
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
    auto form = std::make_unique<AnalysisForm>(*recorder_, id);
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
    auto form = std::make_unique<AnalysisForm>(*recorder_, won_);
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
        QString("You found the code in 4 rows. Row 2 could not have been the code. The solver finds this "
                "code in %1 rows.")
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
    auto form = std::make_unique<AnalysisForm>(recorder, id);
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
        auto form = std::make_unique<AnalysisForm>(*recorder_, id);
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
    const GameId id = record(6, 8, false, false, Outcome::won, code, rows);
    auto form = openFinished(id);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QPixmap picture = form->grab();
    QCOMPARE(picture.size(), form->size() * form->devicePixelRatioF());
    const int colours = distinctColours(picture.toImage());
    QVERIFY2(colours > 16, qPrintable(QString::number(colours)));
    QVERIFY(picture.save(shot));
}

QTEST_MAIN(TestAnalysisForm)
#include "tst_AnalysisForm.moc"
