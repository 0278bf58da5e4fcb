// The results window through the real window: what it shows after a win and
// how closing it offers the time to the best-time records.
#include "dialogs/bestTimesForm.h"
#include "dialogs/gameEndForm.h"
#include "game/Module.h"
#include "toolkit/ColourBox.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/Twips.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace hb;
using namespace hb::test;

namespace {

// Six different values, so a marker drawn in the wrong place or from the wrong slot shows up as a
// mismatch. The same array fills the palette in init and is what the window's boxes must show.
const std::array<ColourValue, 6> theCode = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};

// A won game: six markers, eight colours, 1:02:03, six guesses.
void wonGame() {
    // Writes straight into the global theModule, which the window reads its figures from. Tests
    // call this through init and then change single fields before building the dialog, because a
    // change made after it is open must not count.
    theModule.gameSize = 6;
    theModule.gameColours = 8;
    theModule.playerName = "Ann";
    theModule.timedGame = true;
    theModule.colourPreview = false;
    theModule.colourRepetition = true;
    theModule.gameHours = 1;
    theModule.gameMinutes = 2;
    theModule.gameSeconds = 3;
    // The row reached doubles as the number of guesses: it is shown as "6" in the window and
    // stored as the 6 in the expected record.
    theModule.currentRow = 6;
}

QString text(QWidget* root, const char* name) {
    return named<QLabel>(root, name)->text();
}

} // namespace

// QtTest runs init before and cleanup after each test function, and again for each data row. A
// test adjusts theModule, builds a GameEndForm on the fake services, closes it in some way, and
// then looks at two places: theModule.bestTimes for what was recorded and fakes_->windows for
// which window was asked for.
class TestGameEndForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captions_data();
    void captions();
    void showsTheCode_data();
    void showsTheCode();
    void showsTheGame_data();
    void showsTheGame();
    void closingRecordsATimedWin_data();
    void closingRecordsATimedWin();
    void untimedWinRecordsNothing();
    void slowerWinOpensNoWindow();
    void endingTheProgramRecordsNothing();
    void recordIsTheGameAsWon();
    void newRecordShownOnItsType();
    void staysOnTop();

private:
    // Rebuilt for each run so that logged window requests don't carry over. The dialogs are locals
    // of the test functions, so they are destroyed before cleanup releases the services they use.
    std::unique_ptr<FakeServices> fakes_;
};

void TestGameEndForm::init() {
    // theModule is global and outlives a test, so it is reset first; otherwise a record made in
    // one test would still stand in bestTimes in the next.
    theModule = Module{};
    theModule.versionNumber = "2.0";
    wonGame();
    // A game played to its hidden code, then the won game's figures.
    for (int k = 0; k < 6; ++k)
        theModule.gameColourValues[std::size_t(k)] = theCode[std::size_t(k)];
    theModule.gameSize = 6;
    theModule.gameColours = 8;
    theModule.colourRepetition = true;
    fakes_ = std::make_unique<FakeServices>();
    // Scripts the draws of the hidden code. Each value lies in the middle of one of eight equal
    // slots, away from rounding at the edges: for k = 2 it is 2.5 / 8 = 0.3125, which picks colour
    // 2. The script has to be in place before startGame draws from it.
    for (int k = 0; k < 6; ++k)
        fakes_->random.script.push_back((float(k) + 0.5f) / 8.0f);
    fakes_->session.startGame();
    fakes_->session.quitGame();
    // Guards the set-up itself: if the draws or the palette were handled differently, every test
    // would stop here rather than fail later in a puzzling way.
    QCOMPARE(fakes_->session.board().hiddenCode, theCode);
    // Sets the figures a second time, since a session has been started and quit in between and the
    // tests rely on exactly 1:02:03 and six guesses.
    wonGame();
}

void TestGameEndForm::cleanup() {
    fakes_.reset();
}

void TestGameEndForm::captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::newRow("gameStatisticsFrame") << "gameStatisticsFrame"
                                         << "gameEndForm"
                                         << "Congratulations! You have won the game!";
    QTest::newRow("GameStatisticsFrame1") << "GameStatisticsFrame1"
                                          << "gameStatisticsFrame"
                                          << "Game Statistics";
    QTest::newRow("gameStatisticsFrame2") << "gameStatisticsFrame2"
                                          << "gameStatisticsFrame"
                                          << "Game Settings";
    QTest::newRow("playerNameLabel") << "playerNameLabel"
                                     << "GameStatisticsFrame1"
                                     << "Player Name:";
    QTest::newRow("numberOfGuessesLabel") << "numberOfGuessesLabel"
                                          << "GameStatisticsFrame1"
                                          << "Number of Guesses Taken:";
    QTest::newRow("gameTimeLabel") << "gameTimeLabel"
                                   << "GameStatisticsFrame1"
                                   << "Game Time:";
    QTest::newRow("numberOfMarkersLabel") << "numberOfMarkersLabel"
                                          << "gameStatisticsFrame2"
                                          << "Number of Markers:";
    QTest::newRow("numberOfColoursLabel") << "numberOfColoursLabel"
                                          << "gameStatisticsFrame2"
                                          << "Number of Colours:";
}

void TestGameEndForm::captions() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    GameEndForm dialog(fakes_->services);
    auto* control = named<QWidget>(&dialog, name);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // A group box keeps its caption in "title" and a label in "text". Asking for the wrong one
    // would give an invalid QVariant, hence an empty string and a failed comparison.
    const char* property = qobject_cast<QGroupBox*>(control) ? "title" : "text";
    QCOMPARE(control->property(property).toString(), caption);
}

void TestGameEndForm::showsTheCode_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("frameLeft");
    QTest::addColumn<int>("frameWidth");
    // Left and width keep the frame centred in the 3795 wide group: 2 * 1110 + 1575 = 3795 for
    // four markers and 2 * 750 + 2295 = 3795 for six. The width follows from the last box plus a
    // margin of 120: 120 + 3 * 360 + 255 + 120 = 1575. A change to the box spacing therefore
    // changes both columns.
    QTest::newRow("four markers") << 4 << 1110 << 1575;
    QTest::newRow("six markers") << 6 << 750 << 2295;
}

void TestGameEndForm::showsTheCode() {
    QFETCH(int, size);
    QFETCH(int, frameLeft);
    QFETCH(int, frameWidth);
    theModule.gameSize = std::int16_t(size);
    GameEndForm dialog(fakes_->services);
    // Needed for the visibility checks below, as isVisible is false for a child while its window
    // is hidden.
    dialog.show();

    auto* statistics = named<QWidget>(&dialog, "gameStatisticsFrame");
    QCOMPARE(statistics->width(), px(3795));
    auto* frame = named<QFrame>(&dialog, "theCodeFrame");
    QCOMPARE(frame->parentWidget(), statistics);
    QCOMPARE(frame->x(), px(frameLeft));
    QCOMPARE(frame->width(), px(frameWidth));
    for (int k = 0; k < 6; ++k) {
        auto* box = named<ColourBox>(&dialog, QString("code(%1)").arg(k));
        QCOMPARE(box->parentWidget(), frame);
        QCOMPARE(box->geometry(), pxRect(120 + 360 * k, 240, 255, 255));
        // All six boxes exist and keep their places whatever the game size; those beyond it are
        // only hidden. With four markers, boxes 4 and 5 are hidden and their colour is left
        // unchecked.
        QCOMPARE(box->isVisible(), k < size);
        if (k < size)
            QCOMPARE(box->colour(), theCode[std::size_t(k)]);
    }
}

void TestGameEndForm::showsTheGame_data() {
    QTest::addColumn<QString>("playerName");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("repetition");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("previewText");
    QTest::addColumn<QString>("repetitionText");
    const QString previewOn = "The 'Preview' Aid is On", previewOff = "The 'Preview' Aid is Off";
    const QString banOn = "The 'Disable Colour Repetition' Aid is On";
    const QString banOff = "The 'Disable Colour Repetition' Aid is Off";
    // The time leaves out leading units that are zero, so 0:00:59 is just "59 seconds". The
    // repetition flag reads the other way round from its text: repetition allowed (true) means the
    // aid that disables it is off.
    QTest::newRow("a name, 59 seconds") << "Ann Lee" << true << 0 << 0 << 59 << false << true << "Ann Lee"
                                        << "59 seconds" << previewOff << banOff;
    QTest::newRow("test mode, 61 seconds") << "KIWI" << true << 0 << 1 << 1 << true << true << "Test Mode"
                                           << "1 minute, 1 second" << previewOn << banOff;
    // Once a larger unit is shown, the smaller ones stay even at zero, and zero takes the plural:
    // "1 hour, 0 minutes, 0 seconds". An empty name becomes "Unknown".
    QTest::newRow("no name, one hour") << "" << true << 1 << 0 << 0 << false << false << "Unknown"
                                       << "1 hour, 0 minutes, 0 seconds" << previewOff << banOn;
    // Only the capitals count as test mode here; "kiwi" is shown as an ordinary name. The three
    // minutes are there to prove that an untimed game hides its clock values.
    QTest::newRow("code in lower case is a name, untimed")
        << "kiwi" << false << 0 << 3 << 0 << true << false << "kiwi"
        << "Game not timed" << previewOn << banOn;
}

void TestGameEndForm::showsTheGame() {
    QFETCH(QString, playerName);
    QFETCH(bool, timed);
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(bool, preview);
    QFETCH(bool, repetition);
    theModule.playerName = playerName.toStdString();
    theModule.timedGame = timed;
    theModule.gameHours = std::int16_t(h);
    theModule.gameMinutes = std::int16_t(m);
    theModule.gameSeconds = std::int16_t(s);
    theModule.colourPreview = preview;
    theModule.colourRepetition = repetition;
    GameEndForm dialog(fakes_->services);

    QCOMPARE(dialog.windowTitle(), "Huebreaker");
    QTEST(text(&dialog, "thePlayerName"), "shownName");
    QTEST(text(&dialog, "theGameTime"), "time");
    QTEST(text(&dialog, "thePreviewStatus"), "previewText");
    QTEST(text(&dialog, "theColourRepetition"), "repetitionText");
    QCOMPARE(text(&dialog, "theNumberOfGuesses"), "6");
    QCOMPARE(text(&dialog, "theNumberOfMarkers"), "6");
    QCOMPARE(text(&dialog, "theNumberOfColours"), "8");
    QVERIFY(named<QLabel>(&dialog, "theGameTime")->alignment().testFlag(Qt::AlignRight));
    QVERIFY(named<QLabel>(&dialog, "thePlayerName")->alignment().testFlag(Qt::AlignRight));
}

void TestGameEndForm::closingRecordsATimedWin_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close control") << "close";
}

void TestGameEndForm::closingRecordsATimedWin() {
    QFETCH(QString, how);
    GameEndForm dialog(fakes_->services);
    dialog.show();
    auto* ok = named<QPushButton>(&dialog, "okButton");
    QCOMPARE(ok->text(), "&OK");
    QCOMPARE(ok->toolTip(), "Close this window.");
    QVERIFY(fakes_->windows.shown.empty()); // nothing before the window closes

    // Four ways out that must all end in the same close handling. The keys are sent to the dialog,
    // not to the button, so they test the window's own response to Enter and Escape.
    if (how == "ok")
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    QVERIFY(!dialog.isVisible());
    // Name, hours, minutes, seconds, guesses, and "Off" because the game was won with both aids
    // off. Six markers with eight colours belong in slot 3, and the other three slots must stay
    // empty.
    const BestTimeRecord expected{"Ann", 1, 2, 3, 6, "Off"};
    QCOMPARE(theModule.bestTimes[3], expected);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(theModule.bestTimes[std::size_t(i)], BestTimeRecord{});
    QCOMPARE(fakes_->windows.shown, std::vector<Window>{Window::bestTimes});
    // A second close of the same window offers nothing more.
    dialog.close();
    QCOMPARE(fakes_->windows.shown.size(), std::size_t(1));
}

void TestGameEndForm::untimedWinRecordsNothing() {
    theModule.timedGame = false;
    GameEndForm dialog(fakes_->services);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    for (const BestTimeRecord& r : theModule.bestTimes)
        QCOMPARE(r, BestTimeRecord{});
    QVERIFY(fakes_->windows.shown.empty());
}

void TestGameEndForm::slowerWinOpensNoWindow() {
    // 0:59:00 is 3540 seconds against 3723 for the won game's 1:02:03, so the stored record stands
    // although it took nine guesses and not six.
    const BestTimeRecord record{"Bob", 0, 59, 0, 9, "On"};
    theModule.bestTimes[3] = record;
    GameEndForm dialog(fakes_->services);
    dialog.show();
    dialog.close();
    QCOMPARE(theModule.bestTimes[3], record);
    QVERIFY(fakes_->windows.shown.empty());
}

void TestGameEndForm::endingTheProgramRecordsNothing() {
    {
        // Ending the program hides and destroys the open windows unclosed.
        GameEndForm dialog(fakes_->services);
        dialog.show();
        // hide sends no close event, which is what recording depends on. The inner block ends
        // before the checks so that the destructor is covered too.
        dialog.hide();
    }
    QCOMPARE(theModule.bestTimes[3], BestTimeRecord{});
    QVERIFY(fakes_->windows.shown.empty());
}

void TestGameEndForm::recordIsTheGameAsWon() {
    GameEndForm dialog(fakes_->services);
    dialog.show();
    // Before closing, the player starts a shorter game of another type with
    // an aid on and another name.
    theModule.gameSize = 4;
    // Each field the record is made from now differs from the won game. Had closing read theModule
    // afresh, timedGame = false alone would have stopped the record, so the window must have kept
    // its own figures from when it opened.
    theModule.gameColours = 6;
    theModule.playerName = "Bob";
    theModule.colourPreview = true;
    theModule.timedGame = false;
    theModule.gameHours = 0;
    theModule.gameMinutes = 0;
    theModule.gameSeconds = 4;
    theModule.currentRow = 1;
    dialog.close();

    const BestTimeRecord expected{"Ann", 1, 2, 3, 6, "Off"};
    QCOMPARE(theModule.bestTimes[3], expected);
    QCOMPARE(theModule.bestTimes[0], BestTimeRecord{});
    QCOMPARE(fakes_->windows.shown, std::vector<Window>{Window::bestTimes});
}

void TestGameEndForm::newRecordShownOnItsType() {
    GameEndForm dialog(fakes_->services);
    dialog.show();
    theModule.gameSize = 4; // the next game's type, chosen before closing
    theModule.gameColours = 8;
    dialog.close();
    // The best times window is asked for on the record's type.
    QCOMPARE(fakes_->windows.bestTimesTypes, std::vector<int>{3});

    theModule.gameSize = 6;
    // Makes the time 1:02:01, two seconds better than the record just set, so that a second
    // request follows. The size is put back to 6 first, as the new window takes its type from
    // theModule when it is built.
    theModule.gameSeconds = 1;
    GameEndForm faster(fakes_->services);
    faster.show();
    faster.close();
    QCOMPARE(theModule.bestTimes[3].seconds, 1);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(fakes_->windows.bestTimesTypes, (std::vector<int>{3, 3}));
}

void TestGameEndForm::staysOnTop() {
    GameEndForm dialog(fakes_->services);
    auto* timer = named<QTimer>(&dialog, "stayOnTop");
    QCOMPARE(timer->interval(), 10);
    // The window is never shown here: keeping on top starts with the construction, without a
    // separate call.
    QVERIFY(dialog.stayOnTop()->isRunning());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
}

// Provides main with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGameEndForm)
#include "tst_GameEndForm.moc"
