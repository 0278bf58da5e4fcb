// What a screen reader reads of the main window, through Qt's accessibility:
// the names and descriptions of a board in play (empty, painted and checked
// rows, the hidden and the shown code), kept current as the keys play.
#include "MainFormTestSupport.h"

#include <QAccessible>
#include <QLabel>

using namespace hb;
using namespace hb::test;

namespace {

// Asks Qt's accessibility interface for an object's name or description and compares it with the
// exact text expected. One test plays the same short game afresh for each data row and reads a
// single text at its end; the other plays by keys and reads between the presses, so that a text
// left stale by a change is noticed. An object without an interface yields a marker string, which
// fails the comparison instead of crashing on a null pointer.
QString spokenText(QObject* object, QAccessible::Text text = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QString("<no interface>");
}

QString spoken(MainForm& form, const QString& objectName, QAccessible::Text text = QAccessible::Name) {
    return spokenText(named<QWidget>(&form, objectName), text);
}

} // namespace

class TestBoardNames : public QObject {
    Q_OBJECT
private slots:
    // Keeps the pointer off the boxes, so a hover left from an earlier test cannot act on the new
    // window.
    void init() { QCursor::setPos(1000, 1000); }

    void namesOfABoardInPlay_data();
    void namesOfABoardInPlay();
    void namesFollowTheKeys();
};

// Each row a name read after the same game: code 0 1 2 3, row 1 checked as
// 1 0 2 5, row 2 holding colour 4 in box 1 only, then the game quit or not.
void TestBoardNames::namesOfABoardInPlay_data() {
    QTest::addColumn<bool>("quit");
    QTest::addColumn<QString>("object");
    // A QAccessible::Text value carried as an int and cast back when the text is read.
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("expected");
    const int name = QAccessible::Name;
    const int description = QAccessible::Description;
    // Object names count positions from 0, spoken ones from 1: box 0 is read as position 1.
    QTest::addRow("painted box of the checked row")
        << false << "guessRow1(0)" << name << "Row 1, position 1: Red";
    QTest::addRow("own colour name") << false << "guessRow1(3)" << name << "Row 1, position 4: Sea Mist";
    QTest::addRow("painted box of the open row")
        << false << "guessRow2(1)" << name << "Row 2, position 2: Blue";
    QTest::addRow("empty box") << false << "guessRow2(0)" << name << "Row 2, position 1: empty";
    // Code 0 1 2 3 against guess 1 0 2 5: the 2 is in place, giving one black; 1 and 0 are
    // swapped, giving two white; 5 is absent.
    QTest::addRow("marks of the checked row")
        << false << "guessMark1(0)" << name << "Row 1 marks: 1 black, 2 white";
    QTest::addRow("row number describes the marks")
        << false << "guessLabel(1)" << description << "Row 1 marks: 1 black, 2 white";
    // Even an empty box of the open row carries the previous row's result, so it can be heard
    // where the next guess is made.
    QTest::addRow("the open row describes the last check")
        << false << "guessRow2(0)" << description << "Row 1 marks: 1 black, 2 white";
    QTest::addRow("a checked row's box has no description") << false << "guessRow1(0)" << description << "";
    QTest::addRow("row not checked") << false << "guessLabel(2)" << description << "Row 2 marks: none yet";
    QTest::addRow("hidden code") << false << "code(0)" << name << "Code position 1: hidden";
    QTest::addRow("shown code") << true << "code(0)" << name << "Code position 1: Black";
    QTest::addRow("shown code, last position") << true << "code(3)" << name << "Code position 4: Green";
    // Quitting closes row 2 without checking it, so its text must not claim any marks.
    QTest::addRow("a quit row is not marked")
        << true << "guessLabel(2)" << description << "Row 2 marks: none yet";
    QTest::addRow("game time") << false << "theGameTime" << name << "Game time 00:00:07";
    QTest::addRow("Check") << false << "guessButton" << name << "Check";
    QTest::addRow("a colour of the frame") << false << "selectColour(5)" << name << "Sea Mist";
    QTest::addRow("the marks panel tells the last check")
        << false << "theMarks" << description << "Row 1 marks: 1 black, 2 white";
}

void TestBoardNames::namesOfABoardInPlay() {
    QFETCH(bool, quit);
    QFETCH(QString, object);
    QFETCH(int, text);
    QFETCH(QString, expected);
    FakeServices fakes;
    startRun(fakes.windows);
    theModule.timedGame = true;
    // A name of the player's own palette, spoken as it is shown.
    theModule.gameColourNames[5] = "Sea Mist";
    MainForm form(fakes.services);
    fakes.session.play("", false);
    form.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Must be in place before Start Game draws the code. Index 1 of six becomes 1.5 / 6 = 0.25,
    // the middle of its share of the range.
    fakes.random.script = drawsFor({0, 1, 2, 3}, 6);
    item(form, "mnuGameStartGame")->trigger();
    // Fills row 1 and presses Check, which opens row 2 for the next step.
    playRow(form, 1, {1, 0, 2, 5});
    pickColour(form, 2, 1, 4);
    // Ticks are called by hand on the fake clock, so seven seconds pass without waiting and the
    // time reads 00:00:07.
    for (int s = 0; s < 7; ++s) {
        fakes.clock.advanceSecond();
        form.gameTimerTick();
    }
    if (quit)
        item(form, "mnuGameQuitGame")->trigger();
    QCOMPARE(spoken(form, object, QAccessible::Text(text)), expected);
}

void TestBoardNames::namesFollowTheKeys() {
    FormFixture f;
    MainForm& form = *f.form;
    // The window must be active before the keys are sent.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(spokenText(&form), form.windowTitle());
    f.fakes.random.script = drawsFor({0, 1, 2, 3}, 6);
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(spoken(form, "guessRow1(0)"), QString("Row 1, position 1: empty"));
    // Digit keys are one above the palette index: 1 2 4 3 puts 0 1 3 2, so the third box holds
    // index 3, Green.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_4, Qt::Key_3})
        QTest::keyClick(&form, key);
    QCOMPARE(spoken(form, "guessRow1(2)"), QString("Row 1, position 3: Green"));
    // A full row still has no marks until it is checked.
    QCOMPARE(spoken(form, "guessMark1(0)"), QString("Row 1 marks: none yet"));
    // The fourth digit left the cursor on the last box, so this empties that box.
    QTest::keyClick(&form, Qt::Key_Delete);
    QCOMPARE(spoken(form, "guessRow1(3)"), QString("Row 1, position 4: empty"));
    QTest::keyClick(&form, Qt::Key_3);
    QTest::keyClick(&form, Qt::Key_Return);
    // Guess 0 1 3 2 against code 0 1 2 3: the first two are in place, the last two are swapped.
    QCOMPARE(spoken(form, "guessMark1(0)"), QString("Row 1 marks: 2 black, 2 white"));
    QCOMPARE(spoken(form, "guessLabel(1)", QAccessible::Description),
             QString("Row 1 marks: 2 black, 2 white"));
    QCOMPARE(spoken(form, "theMarks", QAccessible::Description), QString("Row 1 marks: 2 black, 2 white"));
}

// A real window is shown, so the test needs a full QApplication.
QTEST_MAIN(TestBoardNames)
#include "tst_BoardNames.moc"
