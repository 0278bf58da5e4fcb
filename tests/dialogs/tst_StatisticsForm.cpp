// The statistics window through its real controls over a fixed history in
// a real SQLite file: the figures and chart bars for each choice, the list,
// Export's CSV read back, Analyse, following games as they end, closing.
#include "dialogs/statisticsForm.h"

#include "HistoryFiles.h"
#include "WidgetTestSupport.h"
#include "game/HistoryRecorder.h"
#include "toolkit/SqliteHistoryStore.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <csignal>
#include <ctime>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace hb;
using namespace hb::test;

namespace {

const char* const figureNames[] = {"playedValue",        "wonValue",        "winPercentValue",
                                   "currentStreakValue", "bestStreakValue", "averageGuessesValue",
                                   "averageTimeValue"};

QStringList figures(QWidget* form) {
    QStringList shown;
    for (const char* name : figureNames)
        shown << named<QLabel>(form, name)->text();
    return shown;
}

QString barValues(QWidget* form) {
    auto* view = named<QChartView>(form, "guessChart");
    auto* series = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    if (!series || series->barSets().size() != 1)
        return "no bar series";
    QStringList values;
    for (int i = 0; i < series->barSets()[0]->count(); ++i)
        values << QString::number(series->barSets()[0]->at(i));
    return values.join(' ');
}

// Picks an entry of a closed list by keys, as the player would.
void choose(QComboBox* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), text);
}

QStringList listRow(QTreeView* list, int row) {
    QStringList texts;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        texts << list->model()->index(row, c).data().toString();
    return texts;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestStatisticsForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void window();
    void choices_data();
    void choices();
    void theList();
    void exportWritesTheChoice();
    void exportThatCannotBeWritten();
    void exportOntoAFullDisk_data();
    void exportOntoAFullDisk();
    void followsGamesAsTheyEnd();
    void analyseTheSelectedGame();
    void closes_data();
    void closes();
    void screenshot();

private:
    std::unique_ptr<StatisticsForm> makeForm();
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SqliteHistoryStore> store_;
    std::unique_ptr<ScriptedQuestions> questions_;
    std::unique_ptr<FakeUtcClock> clock_;
    std::unique_ptr<HistoryRecorder> recorder_;
    QString chosenFile_;
    int chooserCalls_ = 0;
};

void TestStatisticsForm::initTestCase() {
    // Dates are listed in the local time and the locale's short format.
    qputenv("TZ", "UTC");
    ::tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestStatisticsForm::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const QString file = dir_->filePath("history.sqlite");
    {
        SqliteHistoryStore earlier(file);
        ScriptedQuestions q;
        FakeUtcClock c;
        HistoryRecorder r(earlier, q, c);
        playEarlierRuns(r);
    }
    store_ = std::make_unique<SqliteHistoryStore>(file);
    questions_ = std::make_unique<ScriptedQuestions>();
    clock_ = std::make_unique<FakeUtcClock>();
    recorder_ = std::make_unique<HistoryRecorder>(*store_, *questions_, *clock_);
    playThisRun(*recorder_);
    chosenFile_ = dir_->filePath("games.csv");
    chooserCalls_ = 0;
}

void TestStatisticsForm::cleanup() {
    recorder_.reset();
    store_.reset();
    dir_.reset();
}

std::unique_ptr<StatisticsForm> TestStatisticsForm::makeForm() {
    auto form = std::make_unique<StatisticsForm>(*recorder_, *questions_, builtCharts(),
                                                 [this](QWidget*, const QString& suggested) {
                                                     ++chooserCalls_;
                                                     [&] { QVERIFY(suggested.endsWith(".csv")); }();
                                                     return chosenFile_;
                                                 });
    form->show();
    return form;
}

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
    const char* captions[][2] = {
        {"playedLabel", "Played"},           {"wonLabel", "Won"},
        {"winPercentLabel", "Win %"},        {"currentStreakLabel", "Current Streak"},
        {"bestStreakLabel", "Best Streak"},  {"averageGuessesLabel", "Average Guesses"},
        {"averageTimeLabel", "Average Time"}};
    for (const auto& c : captions)
        QCOMPARE(named<QLabel>(form.get(), c[0])->text(), c[1]);
    QCOMPARE(figures(form.get()), (QStringList{"10", "7", "70", "1", "2", "4.1", "00:02:43"}));
    QCOMPARE(barValues(form.get()), "0 2 1 1 1 1 1 0 0 0 1");
    QCOMPARE(named<QPushButton>(form.get(), "exportButton")->text(), "Export...");
    QCOMPARE(named<QPushButton>(form.get(), "analyseButton")->text(), "Analyse...");
    QVERIFY(!named<QPushButton>(form.get(), "analyseButton")->isEnabled());
    QVERIFY(named<QPushButton>(form.get(), "closeButton")->isDefault());
    // Every control lies inside the window.
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY(form->rect().contains(child->geometry()));
}

void TestStatisticsForm::choices_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<int>("listed");
    QTest::newRow("four markers, six colours")
        << "Four Markers, Six Colours"
        << "All Players" << QStringList{"5", "4", "80", "2", "2", "3.5", "00:01:57"}
        << "0 1 1 1 1 0 0 0 0 0 1" << 5;
    QTest::newRow("Ann") << "All Game Types"
                         << "Ann" << QStringList{"6", "4", "67", "1", "2", "3.5", "00:01:57"}
                         << "0 1 1 1 1 0 0 0 0 0 1" << 6;
    QTest::newRow("Bob, untimed") << "Four Markers, Eight Colours"
                                  << "Bob" << QStringList{"3", "2", "67", "1", "1", "4.0", "-"}
                                  << "0 1 0 0 0 1 0 0 0 0 0" << 3;
    QTest::newRow("no name") << "All Game Types"
                             << "Not Set" << QStringList{"1", "1", "100", "1", "1", "7.0", "00:05:01"}
                             << "0 0 0 0 0 0 1 0 0 0 0" << 1;
    QTest::newRow("nothing to count")
        << "Six Markers, Six Colours"
        << "Bob" << QStringList{"0", "0", "-", "-", "-", "-", "-"} << "0 0 0 0 0 0 0 0 0 0 0" << 0;
}

void TestStatisticsForm::choices() {
    QFETCH(QString, type);
    QFETCH(QString, player);
    auto form = makeForm();
    choose(named<QComboBox>(form.get(), "statisticsMode"), type);
    choose(named<QComboBox>(form.get(), "statisticsPlayer"), player);
    QTEST(figures(form.get()), "shown");
    QTEST(barValues(form.get()), "bars");
    QTEST(named<QTreeView>(form.get(), "historyList")->model()->rowCount(), "listed");
}

void TestStatisticsForm::theList() {
    auto form = makeForm();
    auto* list = named<QTreeView>(form.get(), "historyList");
    QCOMPARE(list->model()->rowCount(), 10);
    QStringList headings;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        headings << list->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headings, (QStringList{"Date", "Game Type", "Outcome", "Rows", "Time"}));
    // Newest first: this run's win, then the killed run's game.
    QCOMPARE(listRow(list, 0),
             (QStringList{"20/12/2026 09:00", "Four Markers, Six Colours", "Won", "2", "00:00:50"}));
    QCOMPARE(listRow(list, 1),
             (QStringList{"20/12/2026 09:00", "Six Markers, Six Colours", "Abandoned", "2", "-"}));
    QCOMPARE(listRow(list, 4),
             (QStringList{"20/12/2026 09:00", "Four Markers, Eight Colours", "Quit", "1", "-"}));
    QCOMPARE(listRow(list, 7).value(2), "Lost");
}

void TestStatisticsForm::exportWritesTheChoice() {
    auto form = makeForm();
    choose(named<QComboBox>(form.get(), "statisticsPlayer"), "Bob");
    named<QPushButton>(form.get(), "exportButton")->click();
    QCOMPARE(chooserCalls_, 1);
    const QByteArray csv = readFile(chosenFile_);
    QCOMPARE(csv, QByteArray("id,started,ended,player,positions,colours,timed,seconds,outcome,rows\r\n"
                             "7,2026-12-20T09:00:12Z,2026-12-20T09:00:13Z,Bob,4,8,0,,won,6\r\n"
                             "6,2026-12-20T09:00:10Z,2026-12-20T09:00:11Z,Bob,4,8,0,,quit,1\r\n"
                             "5,2026-12-20T09:00:08Z,2026-12-20T09:00:09Z,Bob,4,8,0,,won,2\r\n"));
    // Cancelled: nothing written.
    QVERIFY(QFile::remove(chosenFile_));
    chosenFile_.clear();
    named<QPushButton>(form.get(), "exportButton")->click();
    QCOMPARE(chooserCalls_, 2);
    QVERIFY(questions_->asked.empty());
}

void TestStatisticsForm::exportThatCannotBeWritten() {
    auto form = makeForm();
    chosenFile_ = dir_->filePath("no such folder/games.csv");
    named<QPushButton>(form.get(), "exportButton")->click();
    QCOMPARE(questions_->asked.size(), 1u);
    QCOMPARE(questions_->asked[0].title, "Statistics");
    QVERIFY(QString::fromStdString(questions_->asked[0].text).contains("no such folder"));
    QVERIFY(!QFile::exists(chosenFile_));
}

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
    QFETCH(QString, limit);
    QFETCH(bool, earlier);
    const QString folder = dir_->filePath("exports");
    QVERIFY(QDir().mkdir(folder));
    chosenFile_ = folder + "/games.csv";
    const QByteArray before("the earlier export\n");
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
        QFile f(earlier ? chosenFile_ : folder + "/filler");
        QVERIFY(f.open(QIODevice::WriteOnly) &&
                f.write(earlier ? before : QByteArray(4096, 'f')) == (earlier ? before.size() : 4096));
    }
    auto form = makeForm();
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (limit == "size") {
        const rlimit small{64, saved.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    named<QPushButton>(form.get(), "exportButton")->click();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray now = readFile(chosenFile_);
    if (mounted)
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);

    QCOMPARE(questions_->asked.size(), 1u);
    QCOMPARE(questions_->asked[0].title, "Statistics");
    const QString text = QString::fromStdString(questions_->asked[0].text);
    QVERIFY2(text.contains(QDir::toNativeSeparators(chosenFile_)), qPrintable(text));
    const QString reason = qt_error_string(limit == "size" ? EFBIG : ENOSPC);
    QVERIFY2(text.contains(reason), qPrintable(text + " / " + reason));
    if (earlier)
        QCOMPARE(now, before);
    QCOMPARE(left, earlier           ? QStringList{"games.csv"}
                   : limit == "disk" ? QStringList{"filler"}
                                     : QStringList{});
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
    QTest::keyClick(named<QComboBox>(form.get(), "statisticsMode"), Qt::Key(key));
    QVERIFY(!form->isVisible());
}

void TestStatisticsForm::screenshot() {
    // The window drawn whole at the screen's scale; HB_SHOT keeps the picture
    // (taken under a real X server at 1x and with QT_SCALE_FACTOR=2).
    QString shot = qEnvironmentVariable("HB_SHOT");
    if (shot.isEmpty())
        shot = dir_->filePath("statistics.png");
    auto form = makeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto* list = named<QTreeView>(form.get(), "historyList");
    list->setCurrentIndex(list->model()->index(0, 0));
    const QPixmap picture = form->grab();
    QCOMPARE(picture.size(), form->size() * form->devicePixelRatioF());
    const QImage image = picture.toImage();
    // Drawn, not blank: the text, the bars and the list give many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 16, qPrintable(QString::number(colours.size())));
    QVERIFY(picture.save(shot));
}

QTEST_MAIN(TestStatisticsForm)
#include "tst_StatisticsForm.moc"
