// The statistics window through its real controls over a fixed history in
// a real SQLite file: the figures and chart bars for each choice, the list,
// Export's CSV read back, Analyse, following games as they end, closing.
#include "dialogs/statisticsForm.h"

#include "dialogs/HistoryListModel.h"

#include "HistoryFiles.h"
#include "WidgetTestSupport.h"
#include "game/HistoryRecorder.h"
#include "toolkit/SqliteHistoryStore.h"

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QValueAxis>
#include <csignal>
#include <ctime>
#include <memory>
#ifndef Q_OS_WIN
#include "OddFiles.h"

#include <sys/mount.h>
#include <sys/resource.h>
#endif

using namespace hb;
using namespace hb::test;

namespace {

// The order here is the order of each figures list in the tests: played, won, win %, current
// streak, best streak, average guesses, average time. Changing it means changing the expected
// lists of every test that calls figures().
const char* const figureNames[] = {"playedValue",        "wonValue",        "winPercentValue",
                                   "currentStreakValue", "bestStreakValue", "averageGuessesValue",
                                   "averageTimeValue"};

// Reads the labels as displayed, so expected values are strings after rounding and formatting: 7
// wins of 10 is "70", 29 rows over 7 wins is "4.1", and a figure with nothing to count is "-".
QStringList figures(QWidget* form) {
    QStringList shown;
    for (const char* name : figureNames)
        shown << named<QLabel>(form, name)->text();
    return shown;
}

// Gives the eleven bars as one string: wins in 1 to 10 rows, then games lost. Games quit or
// abandoned have no bar, so "0 2 1 1 1 1 1 0 0 0 1" adds up to 8 although 10 games were played.
QString barValues(QWidget* form) {
    auto* view = named<QChartView>(form, "guessChart");
    auto* series = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    // Returned as text rather than asserted, because this helper yields a value and the QtTest
    // macros return nothing; the caller's comparison then fails with these words in its message.
    if (!series || series->barSets().size() != 1)
        return "no bar series";
    QStringList values;
    for (int i = 0; i < series->barSets()[0]->count(); ++i)
        values << QString::number(series->barSets()[0]->at(i));
    return values.join(' ');
}

// The trend chart's lines as "game:value" pairs, win % then rows.
QStringList trendLines(QWidget* form) {
    auto* view = named<QChartView>(form, "trendChart");
    QStringList lines;
    for (QAbstractSeries* s : view->chart()->series()) {
        // Win % and rows are told apart only by the order of the series in the chart, so swapping
        // the order in which the form adds them would swap the two expected strings.
        auto* line = qobject_cast<QLineSeries*>(s);
        if (!line)
            return {"not a line"};
        // Values get one decimal, so two wins in three games reads "3:66.7"; the game number is
        // printed as it is.
        QStringList points;
        for (const QPointF& p : line->points())
            points << QString("%1:%2").arg(p.x()).arg(p.y(), 0, 'f', 1);
        lines << points.join(' ');
    }
    return lines;
}

// Finds an axis by the side it stands on, since the trend chart has two vertical ones: win % on
// the left, rows on the right. The result is null when no axis is on that side or the one there is
// not a value axis.
QValueAxis* valueAxis(QWidget* form, const char* chart, Qt::Alignment side) {
    const QList<QAbstractAxis*> axes =
        named<QChartView>(form, chart)->chart()->axes(Qt::Horizontal | Qt::Vertical);
    for (QAbstractAxis* axis : axes)
        if (axis->alignment() == side)
            return qobject_cast<QValueAxis*>(axis);
    return nullptr;
}

// Clicks a heading of the list `clicks` times.
void clickHeading(QHeaderView* header, int column, int clicks) {
    // The click lands in the middle of the section, away from the edges where a header takes a
    // press as the start of a resize. One click on a heading sorts upwards, a second turns the
    // order round.
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
}

// Picks an entry of a closed list by keys, as the player would.
void choose(QComboBox* box, const QString& text) {
    // Home goes to the first entry, so the result does not depend on what was chosen before. The
    // loop takes at most count() steps down, so a text that is not in the list ends in a failed
    // comparison instead of an endless loop.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    // A failure here returns from this helper only; the test that called it is marked as failed
    // but goes on with its next line.
    QCOMPARE(box->currentText(), text);
}

// Reads the text from the model, not the view, so rows scrolled out of sight can be checked too.
// The row must already be fetched.
QStringList listRow(QTreeView* list, int row) {
    QStringList texts;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        texts << list->model()->index(row, c).data().toString();
    return texts;
}

// A file that cannot be opened gives a marker text, so that a comparison with an expected empty or
// missing content cannot pass by accident.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Drives a StatisticsForm over a database that is built afresh for each test. QtTest calls init()
// and cleanup() around each test function and each of its data rows, so no test sees the
// deletions, edits or added games of another. The tests go through makeForm(), which binds the
// form to the recorder, the scripted answers, the file chooser and the fixed date kept here.
class TestStatisticsForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void window();
    void choices_data();
    void choices();
    void filters_data();
    void filters();
    void recordsPerType_data();
    void recordsPerType();
    void theList();
    void sortByAHeading_data();
    void sortByAHeading();
    void deleteSelectedGames_data();
    void deleteSelectedGames();
    void exportWritesTheChoice();
    void exportThatCannotBeWritten();
    void exportOntoAFullDisk_data();
    void exportOntoAFullDisk();
    void exportOntoWhatIsNoRegularFile_data();
    void exportOntoWhatIsNoRegularFile();
    void followsGamesAsTheyEnd();
    void analyseTheSelectedGame();
    void closes_data();
    void closes();
    void theListReadsAsItIsScrolled();
    void aSortedListReadsAsItIsScrolled_data();
    void aSortedListReadsAsItIsScrolled();
    void screenshot();

private:
    std::unique_ptr<StatisticsForm> makeForm();
    void reopenWithAidsAndDates();
    // Members are destroyed in reverse order, so the folder declared first goes last, after the
    // store with its open file and the recorder built over that store.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SqliteHistoryStore> store_;
    // Stands in for message boxes: it records what was asked, with title, text and style, and
    // replies from a list of answers the test sets beforehand.
    std::unique_ptr<ScriptedQuestions> questions_;
    std::unique_ptr<FakeUtcClock> clock_;
    std::unique_ptr<HistoryRecorder> recorder_;
    // What the form's file chooser returns. It is read when Export is clicked, so a test may
    // change it after the form is made; an empty path means the player cancelled.
    QString chosenFile_;
    int chooserCalls_ = 0;
};

void TestStatisticsForm::initTestCase() {
    // Dates are listed in the local time and the locale's short format.
    qputenv("TZ", "UTC");
    ::tzset();
    // With this locale 1 June 2025 is listed as "01/06/2025", day first with a four-digit year,
    // which the expected rows and records rely on whatever the machine's own settings are.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// Builds the history in two stages: earlier runs through a store and recorder of their own, then
// this run through the members the form will use. After it 10 finished games count, and one game
// of Ann's is still in progress.
void TestStatisticsForm::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const QString file = dir_->filePath("history.sqlite");
    {
        // The inner block ends the earlier recorder and closes its store before the file is opened
        // again, as when the program is started a second time. One of the earlier games was left
        // unfinished and is listed as abandoned.
        SqliteHistoryStore earlier(file);
        ScriptedQuestions q;
        FakeUtcClock c;
        HistoryRecorder r(earlier, q, c);
        playEarlierRuns(r);
    }
    store_ = std::make_unique<SqliteHistoryStore>(file);
    questions_ = std::make_unique<ScriptedQuestions>();
    clock_ = std::make_unique<FakeUtcClock>();
    // This run starts after the earlier ones ended.
    clock_->readings = 60;
    recorder_ = std::make_unique<HistoryRecorder>(*store_, *questions_, *clock_);
    // The game this leaves open is not among the 10 that count. followsGamesAsTheyEnd() ends it,
    // and reopenWithAidsAndDates() turns it into an eleventh, abandoned one.
    playThisRun(*recorder_);
    chosenFile_ = dir_->filePath("games.csv");
    chooserCalls_ = 0;
}

void TestStatisticsForm::cleanup() {
    // The recorder was built over the store, so it goes first; the folder goes last, because
    // deleting it removes the database file the store holds open.
    recorder_.reset();
    store_.reset();
    dir_.reset();
}

// Makes and shows the form with its outside dependencies replaced: the chooser returns chosenFile_
// and counts its calls, and the current time is fixed at noon on 25 December 2026, from which the
// date filters are worked out.
std::unique_ptr<StatisticsForm> TestStatisticsForm::makeForm() {
    auto form = std::make_unique<StatisticsForm>(
        *recorder_, *questions_, builtCharts(),
        [this](QWidget*, const QString& suggested) {
            ++chooserCalls_;
            // QVERIFY leaves its function with a bare return, which does not compile in a lambda
            // that returns a QString, so it gets a void lambda of its own. On failure the test is
            // marked as failed and the chooser still returns its path.
            [&] { QVERIFY(suggested.endsWith(".csv")); }();
            return chosenFile_;
        },
        [] { return QDateTime(QDate(2026, 12, 25), QTime(12, 0)); });
    form->show();
    return form;
}

// Checks everything the window shows before any choice is made: entries, captions, figures, both
// charts with their spoken descriptions, the buttons and the layout.
void TestStatisticsForm::window() {
    auto form = makeForm();
    QCOMPARE(form->objectName(), "statisticsForm");
    QCOMPARE(form->windowTitle(), "Statistics");
    QVERIFY(!form->isModal());
    auto* mode = named<QComboBox>(form.get(), "statisticsMode");
    QStringList types;
    for (int i = 0; i < mode->count(); ++i)
        types << mode->itemText(i);
    QCOMPARE(types, (QStringList{"All Game Types", "Four Markers, Six Colours", "Four Markers, Eight Colours",
                                 "Six Markers, Six Colours", "Six Markers, Eight Colours"}));
    auto* player = named<QComboBox>(form.get(), "statisticsPlayer");
    QStringList players;
    for (int i = 0; i < player->count(); ++i)
        players << player->itemText(i);
    QCOMPARE(players, (QStringList{"All Players", "Not Set", "Ann", "Bob"})); // no test-mode player
    auto entries = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    QCOMPARE(entries(named<QComboBox>(form.get(), "statisticsAids")),
             (QStringList{"Any", "None", "Preview Only", "No Repeats Only", "Both"}));
    QCOMPARE(entries(named<QComboBox>(form.get(), "statisticsDates")),
             (QStringList{"All Time", "Last 7 Days", "Last 30 Days", "This Year"}));
    const char* captions[][2] = {
        {"playedLabel", "Played"},           {"wonLabel", "Won"},
        {"winPercentLabel", "Win %"},        {"currentStreakLabel", "Current Streak"},
        {"bestStreakLabel", "Best Streak"},  {"averageGuessesLabel", "Average Guesses"},
        {"averageTimeLabel", "Average Time"}};
    for (const auto& c : captions)
        QCOMPARE(named<QLabel>(form.get(), c[0])->text(), c[1]);
    // Wins took 3, 5, 4, 2, 6, 7 and 2 rows, 29 in all, so the average is 4.1. Four of them were
    // timed, at 50, 100, 200 and 301 seconds: 651 / 4 is 162.75, shown as 00:02:43. Untimed wins
    // and the lost game's 10 minutes stay out of that average.
    QCOMPARE(figures(form.get()), (QStringList{"10", "7", "70", "1", "2", "4.1", "00:02:43"}));
    QCOMPARE(barValues(form.get()), "0 2 1 1 1 1 1 0 0 0 1");
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(named<QWidget>(form.get(), "guessChart"));
    QCOMPARE(chart->text(QAccessible::Name), "Rows of won games, and games lost");
    QCOMPARE(chart->text(QAccessible::Description),
             "Games won in 2 rows: 2; in 3 rows: 1; in 4 rows: 1; in 5 rows: 1; in 6 rows: 1; in 7 rows: 1; "
             "games lost: 1");
    // The Lost bar in a colour of its own; the value axis on whole steps
    // above the tallest bar.
    auto* bars = qobject_cast<QBarSeries*>(named<QChartView>(form.get(), "guessChart")->chart()->series()[0]);
    QBarSet* set = bars->barSets()[0];
    // Bars are numbered from 0, so 10 is the eleventh, the one for lost games. The chart marks it
    // by selecting it, which is why the next check looks at the selected colour.
    QCOMPARE(set->selectedBars(), QList<int>{10});
    QVERIFY(set->selectedColor().isValid() && set->selectedColor() != set->color());
    QValueAxis* counts = valueAxis(form.get(), "guessChart", Qt::AlignLeft);
    // The tallest bar stands for 2 games, so the axis ends at 3; with 4 ticks from 0 the labels
    // fall on 0, 1, 2 and 3.
    QCOMPARE(counts->max(), 3.0);
    QCOMPARE(counts->tickCount(), 4);
    // The trend: every game a point, looking back over the games up to it.
    QCOMPARE(trendLines(form.get()),
             (QStringList{"1:100.0 2:100.0 3:66.7 4:75.0 5:80.0 6:66.7 7:71.4 8:75.0 9:66.7 10:70.0",
                          "1:3.0 2:4.0 3:4.0 4:4.0 5:3.5 6:3.5 7:4.0 8:4.5 9:4.5 10:4.1"}));
    // The bottom axis ends at the number of games shown, here 10. The right one ends at 10 as
    // well, but that is the most rows a game can have in the guess chart.
    QCOMPARE(valueAxis(form.get(), "trendChart", Qt::AlignBottom)->max(), 10.0);
    QCOMPARE(valueAxis(form.get(), "trendChart", Qt::AlignLeft)->max(), 100.0);
    QCOMPARE(valueAxis(form.get(), "trendChart", Qt::AlignRight)->max(), 10.0);
    QAccessibleInterface* trend =
        QAccessible::queryAccessibleInterface(named<QWidget>(form.get(), "trendChart"));
    QCOMPARE(trend->text(QAccessible::Name), "Last 20 games: win % and average rows");
    // The spoken text rounds win % to whole numbers, so the chart's lowest point of 66.7 is read
    // out as 67, while average rows keep one decimal.
    QCOMPARE(trend->text(QAccessible::Description),
             "Win % over the last 20 games, from game 1 to game 10: 100 at first, 70 at last, lowest 67, "
             "highest 100; average rows of won games: 3.0 at first, 4.1 at last, lowest 3.0, highest 4.5");
    QCOMPARE(named<QPushButton>(form.get(), "exportButton")->text(), "Export...");
    QCOMPARE(named<QPushButton>(form.get(), "analyseButton")->text(), "Analyse...");
    // Nothing is selected in a newly opened list, so there is no game to analyse yet.
    QVERIFY(!named<QPushButton>(form.get(), "analyseButton")->isEnabled());
    // Being the default button is what lets Enter close the window, which closes() tries out.
    QVERIFY(named<QPushButton>(form.get(), "closeButton")->isDefault());
    // Every control lies inside the window.
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY(form->rect().contains(child->geometry()));
}

// Each row gives a type and a player, then the figures, bars, spoken text and number of listed
// games expected for the two together.
void TestStatisticsForm::choices_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("listed");
    // Streaks are counted within the choice. Ann's last two games of this type were both won, so
    // the current streak is 2 here, although over all types an abandoned game lies between them
    // and it is 1.
    QTest::newRow("four markers, six colours")
        << "Four Markers, Six Colours"
        << "All Players" << QStringList{"5", "4", "80", "2", "2", "3.5", "00:01:57"}
        << "0 1 1 1 1 0 0 0 0 0 1"
        << "Games won in 2 rows: 1; in 3 rows: 1; in 4 rows: 1; in 5 rows: 1; games lost: 1" << 5;
    // Ann's sixth game, of another type, was abandoned: it lowers her win % to 4 of 6, or 67, but
    // leaves the bars and both averages as in the row above, since those come from the same four
    // wins.
    QTest::newRow("Ann") << "All Game Types"
                         << "Ann" << QStringList{"6", "4", "67", "1", "2", "3.5", "00:01:57"}
                         << "0 1 1 1 1 0 0 0 0 0 1"
                         << "Games won in 2 rows: 1; in 3 rows: 1; in 4 rows: 1; in 5 rows: 1; games lost: 1"
                         << 6;
    // Bob's third game was quit, so it counts as played, breaks the streak and appears in no bar.
    // With no timed win the average time is a dash, not zero.
    QTest::newRow("Bob, untimed") << "Four Markers, Eight Colours"
                                  << "Bob" << QStringList{"3", "2", "67", "1", "1", "4.0", "-"}
                                  << "0 1 0 0 0 1 0 0 0 0 0"
                                  << "Games won in 2 rows: 1; in 6 rows: 1; games lost: 0" << 3;
    QTest::newRow("no name") << "All Game Types"
                             << "Not Set" << QStringList{"1", "1", "100", "1", "1", "7.0", "00:05:01"}
                             << "0 0 0 0 0 0 1 0 0 0 0"
                             << "Games won in 7 rows: 1; games lost: 0" << 1;
    // With no games the two counts are 0 and everything worked out from games is a dash. Compare
    // the "both aids" row of filters_data(), where one lost game gives a real 0 for win % and
    // streaks.
    QTest::newRow("nothing to count")
        << "Six Markers, Six Colours"
        << "Bob" << QStringList{"0", "0", "-", "-", "-", "-", "-"} << "0 0 0 0 0 0 0 0 0 0 0"
        << "No games won; games lost: 0" << 0;
}

void TestStatisticsForm::choices() {
    QFETCH(QString, type);
    QFETCH(QString, player);
    auto form = makeForm();
    choose(named<QComboBox>(form.get(), "statisticsMode"), type);
    choose(named<QComboBox>(form.get(), "statisticsPlayer"), player);
    // QTEST compares with the named column of the current data row, so these columns need no
    // QFETCH.
    QTEST(figures(form.get()), "shown");
    QTEST(barValues(form.get()), "bars");
    QTEST(QAccessible::queryAccessibleInterface(named<QWidget>(form.get(), "guessChart"))
              ->text(QAccessible::Description),
          "spoken");
    QTEST(named<QTreeView>(form.get(), "historyList")->model()->rowCount(), "listed");
}

// The fixture's games given aids and dates of their own, read by a new
// run (this run's open game now reads as abandoned): Ann's first game last
// year, her second in March, her lost one on 10 December, the rest on 20
// December; Bob's games with the preview, the unnamed player's without
// repeats, Ann's lost one with both.
void TestStatisticsForm::reopenWithAidsAndDates() {
    // The path is copied first, as the store that knows it is about to go. The store is closed
    // before the edits, so the new store and recorder read the changed games from the file and not
    // from anything kept in memory.
    const QString file = store_->file();
    recorder_.reset();
    store_.reset();
    QVERIFY(execFile(file, {"UPDATE games SET started = '2025-06-01T10:00:00Z' WHERE id = 1",
                            "UPDATE games SET started = '2026-03-01T10:00:00Z' WHERE id = 2",
                            "UPDATE games SET started = '2026-12-10T10:00:00Z', preview = 1, repeats = 0 "
                            "WHERE id = 3",
                            "UPDATE games SET preview = 1 WHERE player = 'Bob'",
                            "UPDATE games SET repeats = 0 WHERE player = '' AND test_mode = 0"}));
    store_ = std::make_unique<SqliteHistoryStore>(file);
    recorder_ = std::make_unique<HistoryRecorder>(*store_, *questions_, *clock_);
}

// After the reopening 11 games count. With the date fixed at 25 December 2026, the games of 20
// December fall within 7 days, the lost one of 10 December within 30, the March one within the
// year, and the one of June 2025 only in All Time.
void TestStatisticsForm::filters_data() {
    QTest::addColumn<QString>("aids");
    QTest::addColumn<QString>("dates");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<int>("listed");
    QTest::newRow("any aids, all time")
        << "Any"
        << "All Time" << QStringList{"11", "7", "64", "0", "2", "4.1", "00:02:43"} << "0 2 1 1 1 1 1 0 0 0 1"
        << 11;
    // The games left by this filter are six, and Ann's lost game is not one of them. Her first
    // three wins therefore follow each other, which makes the best streak 3, where it is 2 without
    // the filter.
    QTest::newRow("no aids") << "None"
                             << "All Time" << QStringList{"6", "4", "67", "0", "3", "3.5", "00:01:57"}
                             << "0 1 1 1 1 0 0 0 0 0 0" << 6;
    QTest::newRow("preview only") << "Preview Only"
                                  << "All Time" << QStringList{"3", "2", "67", "1", "1", "4.0", "-"}
                                  << "0 1 0 0 0 1 0 0 0 0 0" << 3;
    QTest::newRow("no repeats only") << "No Repeats Only"
                                     << "All Time"
                                     << QStringList{"1", "1", "100", "1", "1", "7.0", "00:05:01"}
                                     << "0 0 0 0 0 0 1 0 0 0 0" << 1;
    QTest::newRow("both aids") << "Both"
                               << "All Time" << QStringList{"1", "0", "0", "0", "0", "-", "-"}
                               << "0 0 0 0 0 0 0 0 0 0 1" << 1;
    // Five wins of 8 games is 62.5, rounded up to 63. The timed wins took 50 and 301 seconds, so
    // the average of 175.5 is shown as 00:02:56.
    QTest::newRow("last 7 days") << "Any"
                                 << "Last 7 Days" << QStringList{"8", "5", "63", "0", "2", "4.2", "00:02:56"}
                                 << "0 2 0 1 0 1 1 0 0 0 0" << 8;
    QTest::newRow("last 30 days") << "Any"
                                  << "Last 30 Days"
                                  << QStringList{"9", "5", "56", "0", "2", "4.2", "00:02:56"}
                                  << "0 2 0 1 0 1 1 0 0 0 1" << 9;
    QTest::newRow("this year") << "Any"
                               << "This Year" << QStringList{"10", "6", "60", "0", "2", "4.3", "00:03:04"}
                               << "0 2 0 1 1 1 1 0 0 0 1" << 10;
    QTest::newRow("no aids, last 7 days")
        << "None"
        << "Last 7 Days" << QStringList{"4", "2", "50", "0", "1", "3.0", "00:00:50"}
        << "0 1 0 1 0 0 0 0 0 0 0" << 4;
}

void TestStatisticsForm::filters() {
    // The form is made after this call, because it is given the recorder that the reopening
    // replaces.
    reopenWithAidsAndDates();
    auto form = makeForm();
    QFETCH(QString, aids);
    QFETCH(QString, dates);
    choose(named<QComboBox>(form.get(), "statisticsAids"), aids);
    choose(named<QComboBox>(form.get(), "statisticsDates"), dates);
    QTEST(figures(form.get()), "shown");
    QTEST(barValues(form.get()), "bars");
    QTEST(named<QTreeView>(form.get(), "historyList")->model()->rowCount(), "listed");
    // The trend follows the filters: a point for each game listed, each
    // looking back over listed games only, so that the first counts one
    // game and the last (under 20 games) all of them.
    QFETCH(int, listed);
    // Takes the win % line apart into "game:value" pairs. Every data row lists at least one game,
    // and the size check below stops the test before first() or last() could meet an empty list.
    const QStringList percent = trendLines(form.get()).value(0).split(' ', Qt::SkipEmptyParts);
    QCOMPARE(percent.size(), listed);
    QCOMPARE(percent.first().section(':', 0, 0), "1");
    QVERIFY2(percent.first().endsWith(":100.0") || percent.first().endsWith(":0.0"),
             qPrintable(percent.first()));
    QCOMPARE(percent.last().section(':', 0, 0), QString::number(listed));
    // The last point covers all listed games, so rounding it must give the Win % figure: 7 of 11
    // is 63.6 on the chart and 64 in the label.
    QCOMPARE(qRound(percent.last().section(':', 1).toDouble()), figures(form.get()).value(2).toInt());
    QCOMPARE(valueAxis(form.get(), "trendChart", Qt::AlignBottom)->max(), double(listed));
}

// Records are shown per game type. The expected texts hold the dates set by
// reopenWithAidsAndDates(), in the day-first format of initTestCase().
void TestStatisticsForm::recordsPerType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("records");
    // Ann won games 1 and 2, lost game 3, then won the next two of this type: two streaks of 2.
    // The dates show that the first is kept when a later one only equals it.
    QTest::newRow("four markers, six colours: the earlier of two equal streaks")
        << "Four Markers, Six Colours"
        << "Fewest rows: 2    Fastest time: 00:00:50    Longest winning streak: 2, 01/06/2025 to 01/03/2026";
    QTest::newRow("six markers, eight colours: one win")
        << "Six Markers, Eight Colours"
        << "Fewest rows: 7    Fastest time: 00:05:01    Longest winning streak: 1, 20/12/2026 to 20/12/2026";
    // Bob won two games with a quit one between them, so the longest streak is 1, and the dates of
    // its start and end are the same. As no win was timed, there is no fastest time even though
    // there are wins.
    QTest::newRow("four markers, eight colours: untimed wins")
        << "Four Markers, Eight Colours"
        << "Fewest rows: 2    Fastest time: -    Longest winning streak: 1, 20/12/2026 to 20/12/2026";
    QTest::newRow("six markers, six colours: nothing won")
        << "Six Markers, Six Colours"
        << "Fewest rows: -    Fastest time: -    Longest winning streak: -";
}

void TestStatisticsForm::recordsPerType() {
    reopenWithAidsAndDates();
    auto form = makeForm();
    QFETCH(QString, type);
    choose(named<QComboBox>(form.get(), "statisticsMode"), type);
    QCOMPARE(named<QLabel>(form.get(), "recordsLabel")->text(), "Records:");
    QTEST(named<QLabel>(form.get(), "recordsValue")->text(), "records");
}

// Row numbers used here and in the deletion and analysis tests rest on the fixture: newest first,
// row 2 is game 9, row 4 is Bob's quit game 6 and row 7 is Ann's lost game 3.
void TestStatisticsForm::theList() {
    auto form = makeForm();
    auto* list = named<QTreeView>(form.get(), "historyList");
    QCOMPARE(list->model()->rowCount(), 10);
    QStringList headings;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        headings << list->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headings, (QStringList{"Date", "Player", "Game Type", "Outcome", "Rows", "Time"}));
    // Newest first: this run's win, then the killed run's game.
    QCOMPARE(listRow(list, 0),
             (QStringList{"20/12/2026 09:01", "Ann", "Four Markers, Six Colours", "Won", "2", "00:00:50"}));
    QCOMPARE(listRow(list, 1),
             (QStringList{"20/12/2026 09:00", "Ann", "Six Markers, Six Colours", "Abandoned", "2", "-"}));
    QCOMPARE(listRow(list, 2), (QStringList{"20/12/2026 09:00", "Not Set", "Six Markers, Eight Colours",
                                            "Won", "7", "00:05:01"}));
    QCOMPARE(listRow(list, 4),
             (QStringList{"20/12/2026 09:00", "Bob", "Four Markers, Eight Colours", "Quit", "1", "-"}));
    QCOMPARE(listRow(list, 7).value(3), "Lost");
}

// Columns are numbered as in theList(): 0 date, 1 player, 2 type, 3 outcome, 4 rows, 5 time. Two
// clicks stand for the downward order.
void TestStatisticsForm::sortByAHeading_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("listed"); // the column, top to bottom
    // An unnamed player is listed as "Not Set" but sorted as having no name; sorted by the text
    // shown, that game would come after Bob's.
    QTest::newRow("player, A to Z; no name first") << 1 << 1 << "Not Set,Ann,Ann,Ann,Ann,Ann,Ann,Bob,Bob,Bob";
    // Outcomes have an order of their own, which is not the alphabetical one: that would put
    // Abandoned first.
    QTest::newRow("outcome: won, lost, quit, abandoned")
        << 3 << 1 << "Won,Won,Won,Won,Won,Won,Won,Lost,Quit,Abandoned";
    QTest::newRow("rows, most first") << 4 << 2 << "10,7,6,5,4,3,2,2,2,1";
    QTest::newRow("time, untimed first")
        << 5 << 1 << "-,-,-,-,-,00:00:50,00:01:40,00:03:20,00:05:01,00:10:00";
    // The cells show minutes, so nine games look alike; what this row can prove is that the one of
    // 09:01 has moved from the top to the bottom.
    QTest::newRow("date, oldest first")
        << 0 << 1
        << "20/12/2026 09:00,20/12/2026 09:00,20/12/2026 09:00,20/12/2026 09:00,20/12/2026 09:00,"
           "20/12/2026 09:00,20/12/2026 09:00,20/12/2026 09:00,20/12/2026 09:00,20/12/2026 09:01";
}

void TestStatisticsForm::sortByAHeading() {
    QFETCH(int, column);
    QFETCH(int, clicks);
    auto form = makeForm();
    auto* list = named<QTreeView>(form.get(), "historyList");
    QHeaderView* header = list->header();
    clickHeading(header, column, clicks);
    // Checked first, so that a click that missed its heading is reported as such and not as a
    // wrong order.
    QCOMPARE(header->sortIndicatorSection(), column);
    QStringList shown;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        shown << list->model()->index(row, column).data().toString();
    QTEST(shown.join(','), "listed");
    // The figures do not change with the order.
    QCOMPARE(figures(form.get()), (QStringList{"10", "7", "70", "1", "2", "4.1", "00:02:43"}));
}

void TestStatisticsForm::deleteSelectedGames_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("left"); // of Bob's quit game and Ann's lost one: games, rows
    // Without the quit and the lost game, 7 of 8 are won, or 87.5, shown as 88. The six wins
    // before the abandoned game now follow each other, so the best streak goes from 2 to 6, while
    // the averages, taken from wins, stay the same.
    QTest::newRow("yes: both gone, the streak across them joined")
        << int(answerYes) << QStringList{"8", "7", "88", "1", "6", "4.1", "00:02:43"}
        << "0 2 1 1 1 1 1 0 0 0 0" << 8 << "0|0";
    // The quit game has 1 row and the lost one 10, hence 11 rows for 2 games in the file when the
    // answer is No.
    QTest::newRow("no: nothing deleted")
        << int(answerNo) << QStringList{"10", "7", "70", "1", "2", "4.1", "00:02:43"}
        << "0 2 1 1 1 1 1 0 0 0 1" << 10 << "2|11";
}

void TestStatisticsForm::deleteSelectedGames() {
    QFETCH(int, answer);
    auto form = makeForm();
    auto* list = named<QTreeView>(form.get(), "historyList");
    auto* remove = named<QPushButton>(form.get(), "deleteButton");
    QCOMPARE(remove->text(), "Delete...");
    QVERIFY(!remove->isEnabled());
    // Bob's quit game, then with Ctrl Ann's lost one.
    QCOMPARE(listRow(list, 4).value(3), "Quit");
    QCOMPARE(listRow(list, 7).value(3), "Lost");
    for (const auto& [row, keys] : {std::pair{4, Qt::NoModifier}, std::pair{7, Qt::ControlModifier}}) {
        const QModelIndex index = list->model()->index(row, 0);
        // visualRect() gives a place inside the viewport only for a row that is scrolled into
        // view, and row 7 may lie below the visible part. Ctrl on the second click adds to the
        // selection instead of replacing it.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualRect(index).center());
    }
    QCOMPARE(list->selectionModel()->selectedRows().size(), 2);
    QVERIFY(remove->isEnabled());
    // The answer has to be in place before the click, since the question is asked and answered
    // while click() runs.
    questions_->answers = {answer};
    remove->click();
    QCOMPARE(questions_->asked.size(), std::size_t(1));
    QCOMPARE(questions_->asked[0].text,
             "Delete the 2 selected games from the history?\nThis cannot be undone.");
    QCOMPARE(questions_->asked[0].style, int(styleYesNo));
    QTEST(figures(form.get()), "shown");
    QTEST(barValues(form.get()), "bars");
    QTEST(list->model()->rowCount(), "listed");
    // Asks the file itself, not the form: the games must be gone together with their guesses in
    // the rows table, or, after No, both must still be there.
    QTEST(queryFile(store_->file(), "SELECT (SELECT count(*) FROM games WHERE id IN (3, 6)), "
                                    "(SELECT count(*) FROM rows WHERE game_id IN (3, 6))")
              .join(','),
          "left");
}

// Compares the whole file byte for byte, so the column order, CRLF line ends, newest-first order
// and the byte order mark at the start are all fixed by this test.
void TestStatisticsForm::exportWritesTheChoice() {
    auto form = makeForm();
    choose(named<QComboBox>(form.get(), "statisticsPlayer"), "Bob");
    named<QPushButton>(form.get(), "exportButton")->click();
    QCOMPARE(chooserCalls_, 1);
    const QByteArray csv = readFile(chosenFile_);
    // Each guess is written as pegs:blacks:whites, so against the code 2222 the winning guess is
    // 2222:4:0. Untimed games have an empty seconds field. In the literal, the escape \xBF ends
    // before "id" because i is no hex digit; a heading that began with a to f would be swallowed
    // by it.
    QCOMPARE(csv,
             QByteArray("\xEF\xBB\xBFid,started,ended,player,positions,colours,timed,seconds,outcome,rows,"
                        "repeats,preview,code,guesses\r\n"
                        "7,2026-12-20T09:00:12Z,2026-12-20T09:00:13Z,Bob,4,8,0,,won,6,1,0,2222,"
                        "1111:0:0 1111:0:0 1111:0:0 1111:0:0 1111:0:0 2222:4:0\r\n"
                        "6,2026-12-20T09:00:10Z,2026-12-20T09:00:11Z,Bob,4,8,0,,quit,1,1,0,2222,1111:0:0\r\n"
                        "5,2026-12-20T09:00:08Z,2026-12-20T09:00:09Z,Bob,4,8,0,,won,2,1,0,2222,"
                        "1111:0:0 2222:4:0\r\n"));
    // Cancelled: nothing written.
    QVERIFY(QFile::remove(chosenFile_));
    // An empty path is how the chooser reports Cancel. The chooser is still called a second time,
    // but there must be no error message.
    chosenFile_.clear();
    named<QPushButton>(form.get(), "exportButton")->click();
    QCOMPARE(chooserCalls_, 2);
    QVERIFY(questions_->asked.empty());
}

void TestStatisticsForm::exportThatCannotBeWritten() {
    auto form = makeForm();
    // Export does not create missing folders: it must report the failure in one message that
    // contains the path, and leave nothing behind.
    chosenFile_ = dir_->filePath("no such folder/games.csv");
    named<QPushButton>(form.get(), "exportButton")->click();
    QCOMPARE(questions_->asked.size(), 1u);
    QCOMPARE(questions_->asked[0].title, "Statistics");
    QVERIFY(QString::fromStdString(questions_->asked[0].text).contains("no such folder"));
    QVERIFY(!QFile::exists(chosenFile_));
}

// Two ways to run out of room, each with and without an earlier export in place. Both are needed
// because the system gives a different reason for each.
void TestStatisticsForm::exportOntoAFullDisk_data() {
    QTest::addColumn<QString>("limit"); // "size": a file size limit; "disk": a full tmpfs
    QTest::addColumn<bool>("earlier");  // an earlier export is there to be replaced
    QTest::newRow("a new file under a file size limit") << "size" << false;
    QTest::newRow("over an earlier export under a file size limit") << "size" << true;
    QTest::newRow("a new file on a full disk") << "disk" << false;
    QTest::newRow("over an earlier export on a full disk") << "disk" << true;
}

// The CSV does not fit: the export says so in the one message, naming the
// reason, and leaves no file, or the earlier export as it was.
void TestStatisticsForm::exportOntoAFullDisk() {
#ifdef Q_OS_WIN
    QSKIP("a full disk is made with a tmpfs mount and a Unix file size limit");
#else
    QFETCH(QString, limit);
    QFETCH(bool, earlier);
    const QString folder = dir_->filePath("exports");
    QVERIFY(QDir().mkdir(folder));
    chosenFile_ = folder + "/games.csv";
    const QByteArray before("the earlier export\n");
    // In the "disk" case this copy is hidden once the tmpfs is mounted over the folder, so the
    // earlier export is written again on the new file system below.
    if (earlier) {
        QFile f(chosenFile_);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    }
    bool mounted = false;
    if (limit == "disk") {
        // One page, taken by the earlier export or by a filler.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=4096,mode=0700") != 0)
            QSKIP(qPrintable("the full disk needs a tmpfs mount: " + qt_error_string(errno)));
        mounted = true;
        // Even the few bytes of the earlier export take up the whole 4096-byte page, so either
        // file leaves no room for another.
        QFile f(earlier ? chosenFile_ : folder + "/filler");
        QVERIFY(f.open(QIODevice::WriteOnly) &&
                f.write(earlier ? before : QByteArray(4096, 'f')) == (earlier ? before.size() : 4096));
    }
    // The form is made before the limit is set, because the limit holds for every file this
    // process writes, not just the export.
    auto form = makeForm();
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the form can then report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (limit == "size") {
        // 64 bytes hold the earlier export but not even the CSV's heading line. Only the soft
        // limit is lowered; with the hard one kept, the process may raise it again without
        // privileges.
        const rlimit small{64, saved.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    named<QPushButton>(form.get(), "exportButton")->click();
    // The limit and the signal handler are put back before any check, since a failed check returns
    // at once and would leave them in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    // Hidden files are listed too, so that a temporary file left over from the failed export would
    // show up. The folder and the file are read before unmounting, as what the tmpfs holds is out
    // of reach afterwards.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray now = readFile(chosenFile_);
    if (mounted)
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);

    QCOMPARE(questions_->asked.size(), 1u);
    QCOMPARE(questions_->asked[0].title, "Statistics");
    const QString text = QString::fromStdString(questions_->asked[0].text);
    QVERIFY2(text.contains(QDir::toNativeSeparators(chosenFile_)), qPrintable(text));
    // EFBIG belongs to the size limit, ENOSPC to the full disk. Both sides take the wording from
    // the system, so the test does not depend on its exact text.
    const QString reason = qt_error_string(limit == "size" ? EFBIG : ENOSPC);
    QVERIFY2(text.contains(reason), qPrintable(text + " / " + reason));
    if (earlier)
        QCOMPARE(now, before);
    QCOMPARE(left, earlier           ? QStringList{"games.csv"}
                   : limit == "disk" ? QStringList{"filler"}
                                     : QStringList{});
#endif
}

void TestStatisticsForm::exportOntoWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "linked fifo";
    QTest::newRow("a socket") << "socket";
}

// The file chosen, or what a link there leads to, is a FIFO, a socket or a
// device: the export says so and leaves it as it was. Replacing it by a
// regular file would, through a link to a device and as root, replace the
// device itself.
void TestStatisticsForm::exportOntoWhatIsNoRegularFile() {
#ifdef Q_OS_WIN
    QSKIP("FIFOs and sockets in the file system are Unix's");
#else
    QFETCH(QString, kind);
    const QString folder = dir_->filePath("odd");
    QVERIFY(QDir().mkdir(folder));
    chosenFile_ = folder + "/games.csv";
    QVERIFY(hb::test::makeOddFile(kind, chosenFile_));
    // For the link, the FIFO is the file "pipe" next to it and chosenFile_ is the link. The last
    // two checks look at both: the FIFO must still be one, and the link must not have been
    // replaced by a file.
    const QString odd = kind == "linked fifo" ? folder + "/pipe" : chosenFile_;
    auto form = makeForm();
    named<QPushButton>(form.get(), "exportButton")->click();
    QCOMPARE(questions_->asked.size(), 1u);
    QCOMPARE(questions_->asked[0].title, "Statistics");
    const QString text = QString::fromStdString(questions_->asked[0].text);
    QVERIFY2(text.contains(QDir::toNativeSeparators(chosenFile_)) && text.contains("not a regular file"),
             qPrintable(text));
    // QFileInfo follows links and isFile() is true for regular files only, so this says that
    // something is still there and that it is not a CSV.
    QVERIFY(QFileInfo(odd).exists() && !QFileInfo(odd).isFile());
    QCOMPARE(QFileInfo(chosenFile_).isSymLink(), kind == "linked fifo");
#endif
}

void TestStatisticsForm::followsGamesAsTheyEnd() {
    auto form = makeForm();
    auto* player = named<QComboBox>(form.get(), "statisticsPlayer");
    choose(player, "Ann");
    QCOMPARE(figures(form.get()).value(0), "6");
    // The game in progress ends while the window is open.
    recorder_->endGame(Outcome::won, 30, "2222");
    QCOMPARE(figures(form.get()), (QStringList{"7", "5", "71", "2", "2", "3.0", "00:01:35"}));
    QCOMPARE(named<QTreeView>(form.get(), "historyList")->model()->rowCount(), 7);
    // A new player's game adds the name and keeps the choice.
    playGame(*recorder_, {.player = "Zoe", .rows = 1});
    QCOMPARE(player->currentText(), "Ann");
    QCOMPARE(player->itemText(player->count() - 1), "Zoe");
    QCOMPARE(figures(form.get()).value(0), "7");
}

void TestStatisticsForm::analyseTheSelectedGame() {
    auto form = makeForm();
    // The form does not open the analysis itself; it emits a signal with the game's id, and the
    // spy keeps the arguments of each emission.
    QSignalSpy asked(form.get(), &StatisticsForm::analyseRequested);
    auto* analyse = named<QPushButton>(form.get(), "analyseButton");
    auto* list = named<QTreeView>(form.get(), "historyList");
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QVERIFY(analyse->isEnabled());
    analyse->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][0].toLongLong(), qlonglong(9)); // third newest: game 9
    // A choice without that game leaves nothing selected.
    choose(named<QComboBox>(form.get(), "statisticsMode"), "Six Markers, Six Colours");
    choose(named<QComboBox>(form.get(), "statisticsPlayer"), "Bob");
    QVERIFY(!analyse->isEnabled());
}

void TestStatisticsForm::closes_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestStatisticsForm::closes() {
    QFETCH(int, key);
    auto form = makeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    // The key goes to a combo box, not to the window, so this also shows that a focused control
    // lets Escape and Enter through to the dialog.
    QTest::keyClick(named<QComboBox>(form.get(), "statisticsMode"), Qt::Key(key));
    QVERIFY(!form->isVisible());
}

void TestStatisticsForm::theListReadsAsItIsScrolled() {
    // Another program adds 450 games: the window reads them as it opens, and
    // lists them a page at a time.
    QVERIFY(addGeneratedGames(dir_->filePath("history.sqlite"), 450));
    auto form = makeForm();
    auto* list = named<QTreeView>(form.get(), "historyList");
    // The figures cover all 460 games, 10 from the fixture and 450 added, although the list has
    // fetched just its first page or two.
    QCOMPARE(figures(form.get()).value(0), "460");
    // A page or two, as many as the view asked for to fill itself.
    int listed = list->model()->rowCount();
    QVERIFY2(listed == 200 || listed == 400, qPrintable(QString::number(listed)));
    QScrollBar* bar = list->verticalScrollBar();
    // Moving the bar to its end makes the view ask the model for more once events are processed.
    // From 200 rows the counts go 400, 460; the last page is a short one.
    while (listed < 460) {
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        QCOMPARE(list->model()->rowCount(), std::min(460, listed + 200));
        listed = list->model()->rowCount();
    }
    // Newest first, down to the oldest game of the file.
    QCOMPARE(listRow(list, 0).value(0), "20/12/2026 09:01");
    QCOMPARE(listRow(list, 459).value(0), "01/01/2026 00:01");
    QVERIFY(!list->model()->canFetchMore({}));
}

void TestStatisticsForm::aSortedListReadsAsItIsScrolled_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::newRow("player, A to Z") << 1 << 1;
    QTest::newRow("game type") << 2 << 1;
    QTest::newRow("outcome") << 3 << 1;
    QTest::newRow("rows, most first") << 4 << 2;
    QTest::newRow("time") << 5 << 1;
}

// Sorted by a heading, the list goes on a page at a time from its last game
// as it is scrolled: every game once, in the order of the column, the
// pages' seams included (most games share their value with many others).
void TestStatisticsForm::aSortedListReadsAsItIsScrolled() {
    QFETCH(int, column);
    QFETCH(int, clicks);
    QVERIFY(addGeneratedGames(dir_->filePath("history.sqlite"), 450));
    auto form = makeForm();
    auto* list = named<QTreeView>(form.get(), "historyList");
    QHeaderView* header = list->header();
    clickHeading(header, column, clicks);
    QScrollBar* bar = list->verticalScrollBar();
    // Two more pages are enough for 460 games, so ten tries only keep a list that stops fetching
    // from looping for ever; the row count below then fails.
    for (int tries = 0; tries < 10 && list->model()->canFetchMore({}); ++tries) {
        bar->setValue(bar->maximum());
        QApplication::processEvents();
    }
    QCOMPARE(list->model()->rowCount(), 460);
    // The cast holds as long as the view shows a HistoryListModel directly; a proxy model put
    // between them would make it invalid.
    auto* model = static_cast<HistoryListModel*>(list->model());
    std::vector<GameSummary> expected = recorder_->games({});
    const ListOrder order{ListColumn(column), clicks == 2};
    // std::sort does not keep equal elements in order, so this rests on listedBefore() never
    // leaving two different games level. The comparison then covers the whole list, including ties
    // that run across a page's end.
    std::sort(expected.begin(), expected.end(),
              [&](const GameSummary& a, const GameSummary& b) { return listedBefore(a, b, order); });
    QCOMPARE(model->games(), expected);
}

void TestStatisticsForm::screenshot() {
    // The window drawn whole at the screen's scale; HB_SHOT keeps the picture
    // (taken under a real X server at 1x and with QT_SCALE_FACTOR=2).
    QString shot = qEnvironmentVariable("HB_SHOT");
    if (shot.isEmpty())
        shot = dir_->filePath("statistics.png");
    // HB_SHOT_GAMES adds that many games of a player who gets better over
    // time, for a picture of a long history.
    if (const int games = qEnvironmentVariableIntValue("HB_SHOT_GAMES"); games > 0) {
        const QString file = store_->file();
        recorder_.reset();
        store_.reset();
        // Games start 3000 seconds apart, and the chance of a win rises from 45 to 85 in 100 with
        // i. arg() fills both %1; SQL's own % signs are followed by a space or a letter and stay.
        // The temporary table fixes each game's number of rows once, as random() would otherwise
        // give a new number for each joined row. It exists on one connection only, so the
        // statements must share one.
        QVERIFY(execFile(
            file,
            {"BEGIN",
             QString(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                 "INSERT INTO games (started, ended, player, positions, colours, repeats, preview, timed, "
                 "seconds, outcome, test_mode, code, palette) "
                 "SELECT strftime('%Y-%m-%dT%H:%M:%SZ', 1735689600 + 3000 * i, 'unixepoch'), "
                 "strftime('%Y-%m-%dT%H:%M:%SZ', 1735689900 + 3000 * i, 'unixepoch'), "
                 "CASE i % 3 WHEN 0 THEN 'Ann' WHEN 1 THEN 'Bob' ELSE 'Zoë' END, 4, 6, 1, 0, 1, "
                 "60 + abs(random()) % 400, "
                 "CASE WHEN abs(random()) % 100 < 45 + 40 * i / %1 THEN 'won' "
                 "WHEN abs(random()) % 4 = 0 THEN 'quit' ELSE 'lost' END, 0, '2222', "
                 "'#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF' FROM n")
                 .arg(games),
             "CREATE TEMP TABLE taken AS SELECT id, CASE outcome WHEN 'lost' THEN 10 "
             "WHEN 'quit' THEN 1 + abs(random()) % 5 ELSE 2 + abs(random()) % 7 END AS n FROM games "
             "WHERE id > (SELECT max(id) FROM games) - " +
                 QString::number(games),
             "INSERT INTO rows (game_id, row, guess, blacks, whites, seconds) "
             "SELECT taken.id, r.r, '1111', 0, 0, 30 FROM taken, "
             "(WITH RECURSIVE k(r) AS (SELECT 1 UNION ALL SELECT r + 1 FROM k WHERE r < 10) SELECT r FROM k) "
             "AS r "
             "WHERE r.r <= taken.n",
             "COMMIT"}));
        // A new store and recorder, as in reopenWithAidsAndDates(), so that the form reads the
        // added games from the file.
        store_ = std::make_unique<SqliteHistoryStore>(file);
        recorder_ = std::make_unique<HistoryRecorder>(*store_, *questions_, *clock_);
    }
    auto form = makeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto* list = named<QTreeView>(form.get(), "historyList");
    // Selects the newest game, so the picture shows a highlighted row and the buttons that depend
    // on a selection in their enabled state.
    list->setCurrentIndex(list->model()->index(0, 0));
    const QPixmap picture = form->grab();
    // grab() gives device pixels, so at a scale of 2 the picture is twice the form's size in each
    // direction.
    QCOMPARE(picture.size(), form->size() * form->devicePixelRatioF());
    const QImage image = picture.toImage();
    // Drawn, not blank: the text, the bars and the list give many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    // Looking at every third pixel in both directions is enough for this and keeps it quick at
    // large scales.
    QVERIFY2(colours.size() > 16, qPrintable(QString::number(colours.size())));
    QVERIFY(picture.save(shot));
}

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is declared
// in this .cpp, so its moc output is included below, after the declaration.
QTEST_MAIN(TestStatisticsForm)
#include "tst_StatisticsForm.moc"
