// The best times window through the real window: the game type it opens on,
// the record display, clearing and closing.
#include "dialogs/bestTimesForm.h"
#include "game/Module.h"
#include "toolkit/StayOnTop.h"

#include "WidgetTestSupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace hb;
using namespace hb::test;

namespace {

// Reads the label itself by object name, so a test checks what the window displays and not the
// record behind it.
QString text(QWidget* root, const char* name) {
    return named<QLabel>(root, name)->text();
}

// Record i holds i+1 hours, so each type is told apart by its time.
void fillRecords() {
    // Guesses are i + 4 and the aids text is "On" for odd i. Record 2 is thus "Player 2",
    // 03:02:03, 6 guesses, "Off". The tests below rely on these figures.
    for (int i = 0; i < 4; ++i)
        theModule.bestTimes[std::size_t(i)] = {"Player " + std::to_string(i), std::int16_t(i + 1), 2, 3,
                                               std::int16_t(i + 4),           i % 2 ? "On" : "Off"};
}

} // namespace

// The dialog and the tests meet in the global theModule: a test sets the game type and the records
// there first, then builds the dialog, which shows them straight away.
class TestBestTimesForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void window();
    void opensOnTheCurrentType_data();
    void opensOnTheCurrentType();
    void display_data();
    void display();
    void choosingATypeDrawsIt();
    void clearTouchesOnlyTheTypeShown();
    void clearWithNoSelectionClearsNothing();
    void closes_data();
    void closes();

private:
    // Each test's dialog is built on these services and is a local of the test function, so it is
    // gone before cleanup() destroys them.
    std::unique_ptr<FakeServices> fakes_;
};

void TestBestTimesForm::init() {
    // theModule is a global that outlives each test, so it starts blank here; otherwise records
    // filled by one test would show up in the next.
    theModule = Module{};
    theModule.versionNumber = "2.0";
    // Four markers and six colours give index 0, the type a dialog opens on unless the test sets
    // another.
    theModule.gameSize = 4;
    theModule.gameColours = 6;
    fakes_ = std::make_unique<FakeServices>();
}

void TestBestTimesForm::cleanup() {
    fakes_.reset();
}

// The dialog is never shown here: texts, layout, pictures and the stay-on-top timer are all
// expected to be in place once the constructor returns.
void TestBestTimesForm::window() {
    BestTimesForm dialog(fakes_->services);
    QCOMPARE(dialog.windowTitle(), "Huebreaker Best Times");
    QCOMPARE(text(&dialog, "majorVersion"), "2.0");
    QCOMPARE(text(&dialog, "huebreakerLabel"), "Huebreaker");
    QCOMPARE(named<QGroupBox>(&dialog, "bestTimesModeFrame")->title(), "Choose Game Type:");
    // The headings, and the value under each one.
    const char* headings[][3] = {{"playerNameLabel", "Player Name", "playerName"},
                                 {"guessesLabel", "Guesses", "guesses"},
                                 {"gameAidsLabel", "Game Aids", "gameAids"},
                                 {"gameTimeLabel", "Game Time", "gameTime"}};
    for (const auto& h : headings) {
        auto* heading = named<QLabel>(&dialog, h[0]);
        auto* value = named<QLabel>(&dialog, h[2]);
        QCOMPARE(heading->text(), h[1]);
        QVERIFY(heading->font().bold());
        // Positions are relative to the parent widget, so these two checks mean something only
        // while heading and value share a parent.
        QCOMPARE(value->x(), heading->x());
        QVERIFY(value->y() > heading->y());
    }
    QVERIFY(named<QWidget>(&dialog, "line01")->y() < named<QLabel>(&dialog, "playerNameLabel")->y());
    // The lamp pictures are drawn from the program's artwork.
    QVERIFY(!named<QLabel>(&dialog, "lightOff")->pixmap().isNull());
    QVERIFY(!named<QLabel>(&dialog, "lightOn")->pixmap().isNull());
    auto* mode = named<QComboBox>(&dialog, "bestTimesMode");
    const QStringList names = {"Four Markers, Six Colours", "Four Markers, Eight Colours",
                               "Six Markers, Six Colours", "Six Markers, Eight Colours"};
    // The loop below looks at four entries only, so the count is what catches an extra one. The
    // order matters too, as an entry's index is also the index of its record in bestTimes.
    QCOMPARE(mode->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(mode->itemText(i), names[i]);
    auto* timer = named<QTimer>(&dialog, "stayOnTop");
    QCOMPARE(timer->interval(), 1);
    QVERIFY(dialog.stayOnTop()->isRunning());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(named<QPushButton>(&dialog, "clearTimes")->toolTip(),
             "Click here to remove the current best time.");
    QVERIFY(named<QPushButton>(&dialog, "closeButton")->isDefault());
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// The index is 2 for six markers plus 1 for eight colours, so 6 and 8 give 3, whose record has 3 +
// 1 hours: 04:02:03.
void TestBestTimesForm::opensOnTheCurrentType_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("time");
    QTest::newRow("four markers, six colours") << 4 << 6 << 0 << "01:02:03";
    QTest::newRow("four markers, eight colours") << 4 << 8 << 1 << "02:02:03";
    QTest::newRow("six markers, six colours") << 6 << 6 << 2 << "03:02:03";
    QTest::newRow("six markers, eight colours") << 6 << 8 << 3 << "04:02:03";
    // Five markers match no entry, so the window falls back to index 0, even though eight colours
    // alone would suggest index 1.
    QTest::newRow("no game type") << 5 << 8 << 0 << "01:02:03";
}

void TestBestTimesForm::opensOnTheCurrentType() {
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(int, index);
    fillRecords();
    theModule.gameSize = std::int16_t(size);
    theModule.gameColours = std::int16_t(colours);
    BestTimesForm dialog(fakes_->services);
    QCOMPARE(named<QComboBox>(&dialog, "bestTimesMode")->currentIndex(), index);
    QCOMPARE(dialog.theMode(), index);
    // QTEST compares with the "time" column of the current data row directly, so that column needs
    // no QFETCH.
    QTEST(text(&dialog, "gameTime"), "time");
    QCOMPARE(text(&dialog, "playerName"), QString("Player %1").arg(index));
}

// A record lists name, hours, minutes, seconds, guesses and aids. Each label is decided on its
// own, so one can read as unset while the others show their values.
void TestBestTimesForm::display_data() {
    QTest::addColumn<BestTimeRecord>("record");
    QTest::addColumn<QStringList>("shown"); // name, guesses, aids, time
    QTest::newRow("never set") << BestTimeRecord{} << QStringList{"Not Set", "Not Set", "Not Set", "No Time"};
    QTest::newRow("00:00:01") << BestTimeRecord{"Ann", 0, 0, 1, 2, "Off"}
                              << QStringList{"Ann", "2", "Off", "00:00:01"};
    QTest::newRow("00:05:07") << BestTimeRecord{"Ann", 0, 5, 7, 10, "On"}
                              << QStringList{"Ann", "10", "On", "00:05:07"};
    QTest::newRow("12:30:09") << BestTimeRecord{"Ann", 12, 30, 9, 3, "On"}
                              << QStringList{"Ann", "3", "On", "12:30:09"};
    // A time of zero counts as no time, yet the name, guesses and aids are still shown.
    QTest::newRow("a win at 0:00:00")
        << BestTimeRecord{"Ann", 0, 0, 0, 1, "Off"} << QStringList{"Ann", "1", "Off", "No Time"};
    QTest::newRow("a win without a name")
        << BestTimeRecord{"", 0, 1, 0, 5, "Off"} << QStringList{"Not Set", "5", "Off", "00:01:00"};
}

void TestBestTimesForm::display() {
    QFETCH(BestTimeRecord, record);
    QFETCH(QStringList, shown);
    // Record 0 is the one displayed because init() chose four markers and six colours.
    theModule.bestTimes[0] = record;
    BestTimesForm dialog(fakes_->services);
    QCOMPARE(text(&dialog, "playerName"), shown[0]);
    QCOMPARE(text(&dialog, "guesses"), shown[1]);
    QCOMPARE(text(&dialog, "gameAids"), shown[2]);
    QCOMPARE(text(&dialog, "gameTime"), shown[3]);
}

void TestBestTimesForm::choosingATypeDrawsIt() {
    fillRecords();
    BestTimesForm dialog(fakes_->services);
    dialog.show();
    auto* mode = named<QComboBox>(&dialog, "bestTimesMode");
    // Down moves the selection from 0 to 1, so record 1 is drawn: 2 hours, 1 + 4 = 5 guesses, and
    // "On" as 1 is odd.
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(dialog.theMode(), 1);
    QCOMPARE(text(&dialog, "gameTime"), "02:02:03");
    QCOMPARE(text(&dialog, "guesses"), "5");
    QCOMPARE(text(&dialog, "gameAids"), "On");
    // A record set while the window is open shows once its type is chosen.
    theModule.bestTimes[2] = {"Zoe", 0, 0, 9, 1, "Off"};
    // Moves from 1 to 2 and must show the record just replaced, not the 03:02:03 that
    // fillRecords() put there.
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(text(&dialog, "playerName"), "Zoe");
    QCOMPARE(text(&dialog, "gameTime"), "00:00:09");
}

void TestBestTimesForm::clearTouchesOnlyTheTypeShown() {
    fillRecords();
    // Six markers and six colours open the window on index 2, so a clear that always hit the first
    // record would fail.
    theModule.gameSize = 6;
    theModule.gameColours = 6;
    const auto before = theModule.bestTimes;
    BestTimesForm dialog(fakes_->services);
    dialog.show();
    QTest::mouseClick(named<QPushButton>(&dialog, "clearTimes"), Qt::LeftButton);

    QCOMPARE(theModule.bestTimes[2], BestTimeRecord{});
    for (int i : {0, 1, 3})
        QCOMPARE(theModule.bestTimes[std::size_t(i)], before[std::size_t(i)]);
    QCOMPARE(text(&dialog, "playerName"), "Not Set");
    QCOMPARE(text(&dialog, "guesses"), "Not Set");
    QCOMPARE(text(&dialog, "gameAids"), "Not Set");
    QCOMPARE(text(&dialog, "gameTime"), "No Time");
    QVERIFY(dialog.isVisible());
    QVERIFY(fakes_->store.saveOrder.empty()); // records reach the store only on exit
}

void TestBestTimesForm::clearWithNoSelectionClearsNothing() {
    fillRecords();
    const auto before = theModule.bestTimes;
    BestTimesForm dialog(fakes_->services);
    // Index -1 means no entry is selected, and theMode() follows it. Used as an index it would lie
    // outside the four records, so the clear has to do nothing.
    named<QComboBox>(&dialog, "bestTimesMode")->setCurrentIndex(-1);
    // click() works on a button that is not on screen, and this dialog is never shown.
    named<QPushButton>(&dialog, "clearTimes")->click();
    QCOMPARE(theModule.bestTimes, before);
    QCOMPARE(dialog.theMode(), -1);
}

void TestBestTimesForm::closes_data() {
    QTest::addColumn<int>("key"); // 0: the Close button; -1: Enter on Clear This Time
    QTest::newRow("Close button") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter on a focused Clear This Time") << -1;
}

void TestBestTimesForm::closes() {
    QFETCH(int, key);
    fillRecords();
    const auto before = theModule.bestTimes;
    BestTimesForm dialog(fakes_->services);
    dialog.show();
    QVERIFY(dialog.isVisible());
    if (key == 0) {
        QTest::mouseClick(named<QPushButton>(&dialog, "closeButton"), Qt::LeftButton);
    } else if (key < 0) {
        // The key goes to the focused clear button itself. The window must still close and the
        // records must survive, so Enter here may not act as a click on that button.
        auto* clear = named<QPushButton>(&dialog, "clearTimes");
        clear->setFocus();
        QTest::keyClick(clear, Qt::Key_Return);
    } else {
        // Sent to the dialog, Enter presses its default button, which is closeButton, and Escape
        // rejects the dialog.
        QTest::keyClick(&dialog, Qt::Key(key));
    }
    // Closing only hides the dialog; the object lives until the test returns, so it can still be
    // asked.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(theModule.bestTimes, before); // closing clears nothing
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestBestTimesForm)
#include "tst_BestTimesForm.moc"
