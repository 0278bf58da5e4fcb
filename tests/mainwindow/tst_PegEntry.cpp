// Entering colours on the real main window with pointer events: where the
// colour frame opens and how it unrolls, what closes it, picking a colour,
// and the right-click row menu.
#include "MainFormTestSupport.h"

#include <QLabel>

using namespace hb;
using namespace hb::test;

namespace {

// Turns a colour index into the value the boxes hold. The index must not be negative, since the
// cast would make it a huge position; coloursOf handles -1 before calling here.
ColourValue palette(int j) {
    return theModule.gameColourValues[static_cast<std::size_t>(j)];
}

// Reads only the first gameSize positions, so the hidden boxes of a four-marker game do not appear
// and the result can be compared with a list of four.
QList<int> rowColours(MainForm& form, int row) {
    QList<int> out;
    for (int k = 0; k < theModule.gameSize; ++k)
        out << guessBox(form, row, k)->colour();
    return out;
}

// A negative index stands for an empty box, so {3, -1, -1, -1} means colour 3 in the first box and
// nothing in the other three.
QList<int> coloursOf(const QList<int>& indices) {
    QList<int> out;
    for (int j : indices)
        out << (j < 0 ? emptyBox : palette(j));
    return out;
}

// Starts a game whose hidden code is all colour 0.
void startGame(FormFixture& f) {
    // This must come before the trigger, as the hidden code is drawn while the game starts. With a
    // code of all 0, a guess without colour 0 cannot win by chance.
    f.fakes.random.fallback = 0.0f;
    item(*f.form, "mnuGameStartGame")->trigger();
}

} // namespace

// Each test builds its own FormFixture, starts a game and sends events to widgets found by name.
// Expected positions are written in twips and turned into pixels by the px helpers, while the
// session reports its sizes in twips.
class TestPegEntry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row, so each begins with the
    // cursor at the same screen point and not where the one before left it.
    void init() { QCursor::setPos(1000, 1000); }

    void frameOpensUnderTheBox_data();
    void frameOpensUnderTheBox();
    void frameUnrollsInFiveSteps_data();
    void frameUnrollsInFiveSteps();
    void movingAlongTheRowMovesTheFrameWithoutShrinkingIt();
    void pointerMovesOffTheBox_data();
    void pointerMovesOffTheBox();
    void clicksAroundTheBoard_data();
    void clicksAroundTheBoard();
    void pickingColoursFillsTheRowAndEnablesCheck();
    void aLeftClickOnABoxChoosesNothing();
    void checkedAndHiddenRowsDoNotReact();
    void rightClickInTheFrame_data();
    void rightClickInTheFrame();
    void rightClickOnABox_data();
    void rightClickOnABox();
    void copyTheLastGuess();
};

void TestPegEntry::frameOpensUnderTheBox_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("colours");
    QTest::addRow("row 1 box 0") << 1 << 0 << 1080 << 5440 << 6;
    // The number of colours changes the height of the frame but not where it opens, so left and
    // top equal those of the row above.
    QTest::addRow("row 1 box 0, eight colours") << 1 << 0 << 1080 << 5440 << 8;
    QTest::addRow("row 2 box 2") << 2 << 2 << 1800 << 5080 << 6;
    // Boxes are 360 twips apart both ways and rows count upwards: left is 1080 + 3 * 360 = 2160
    // and top is 5440 - 9 * 360 = 2200.
    QTest::addRow("row 10 box 3") << 10 << 3 << 2160 << 2200 << 6;
}

void TestPegEntry::frameOpensUnderTheBox() {
    QFETCH(int, row);
    QFETCH(int, box);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, colours);
    FormFixture f;
    // The colour count is set before the game starts and after the fixture is made, so the game
    // begins with the count this row asks for.
    theModule.gameColours = static_cast<std::int16_t>(colours);
    startGame(f);
    // Only the open row reacts to the pointer, so the rows below must be played first. {1, 1, 1,
    // 1} never matches the all-0 code, which keeps the game going up to row 10.
    for (int r = 1; r < row; ++r)
        playRow(*f.form, r, {1, 1, 1, 1});

    pointAt(guessBox(*f.form, row, box));
    QWidget* frame = colourFrame(*f.form);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->pos(), pxPoint(left, top));
    // The frame already counts as visible and is in its final place, but has no size until the
    // timer ticks.
    QCOMPARE(frame->size(), QSize(0, 0));
    QVERIFY(frameTimer(*f.form)->isActive());
    openFrameFully(*f.form);
    QCOMPARE(frame->geometry(), pxRect(left, top, 660, colours == 6 ? 1060 : 1380));
    // The open frame lies inside the window, so every colour can be reached.
    QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
}

void TestPegEntry::frameUnrollsInFiveSteps_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<QList<int>>("heights");
    // Each step adds a fifth of the full height: 1060 / 5 = 212 for six colours and 1380 / 5 = 276
    // for eight.
    QTest::addRow("six colours") << 6 << QList<int>{212, 424, 636, 848, 1060};
    QTest::addRow("eight colours") << 8 << QList<int>{276, 552, 828, 1104, 1380};
}

void TestPegEntry::frameUnrollsInFiveSteps() {
    QFETCH(int, colours);
    QFETCH(QList<int>, heights);
    FormFixture f;
    theModule.gameColours = static_cast<std::int16_t>(colours);
    startGame(f);
    pointAt(guessBox(*f.form, 1, 0));
    QWidget* frame = colourFrame(*f.form);
    for (int step = 0; step < 5; ++step) {
        // Calling the tick directly makes the steps independent of the timer's pace. The width
        // grows by 132 each time, so the fifth step reaches 5 * 132 = 660.
        f.form->colourFrameTick();
        QCOMPARE(frame->size(), pxSize(132 * (step + 1), heights[step]));
        QVERIFY(frameTimer(*f.form)->isActive());
    }
    // The fifth tick reaches full size but leaves the timer running; it takes a sixth to find
    // nothing left to grow and stop it.
    f.form->colourFrameTick();
    QVERIFY(!frameTimer(*f.form)->isActive());
    QCOMPARE(frame->size(), pxSize(660, heights.last()));
    // The session keeps the height in twips, so it is compared with the plain number and not with
    // a pixel size.
    QCOMPARE(f.form->session().frameHeight(), heights.last());

    // Colours beyond the count in play lie below the frame's edge and cannot be picked.
    for (int j = 0; j < 8; ++j)
        QCOMPARE(frame->rect().contains(colourChoice(*f.form, j)->geometry()), j < colours);
    // All eight colour boxes carry their colour and name even when only six colours are in play.
    for (int j = 0; j < 8; ++j) {
        QCOMPARE(colourChoice(*f.form, j)->colour(), palette(j));
        QCOMPARE(colourChoice(*f.form, j)->toolTip(),
                 QString::fromStdString(theModule.gameColourNames[static_cast<std::size_t>(j)]));
    }
    // Choice 7 is the last of the eight. With six colours in play the click must leave the box
    // empty; with eight it fills the box.
    QTest::mouseClick(colourChoice(*f.form, 7), Qt::LeftButton);
    QCOMPARE(guessBox(*f.form, 1, 0)->colour(), colours == 8 ? palette(7) : emptyBox);
}

void TestPegEntry::movingAlongTheRowMovesTheFrameWithoutShrinkingIt() {
    FormFixture f;
    startGame(f);
    QWidget* frame = colourFrame(*f.form);
    pointAt(guessBox(*f.form, 1, 2));
    openFrameFully(*f.form);
    QCOMPARE(frame->geometry(), pxRect(1800, 5440, 660, 1060));

    // The pointer passes over box 1 on its way from box 2 to box 0. The frame must follow by 2 *
    // 360 = 720 twips, from 1800 to 1080, and keep its full size.
    movePointer(guessBox(*f.form, 1, 1), QPoint(3, 3));
    movePointer(guessBox(*f.form, 1, 0), QPoint(5, 5));
    QCOMPARE(frame->geometry(), pxRect(1080, 5440, 660, 1060));
    // The open frame moves; it does not unroll again: the next tick finds it
    // at full size and only stops the timer.
    f.form->colourFrameTick();
    QCOMPARE(frame->geometry(), pxRect(1080, 5440, 660, 1060));
    QVERIFY(!frameTimer(*f.form)->isActive());

    // The colour goes to the box last under the pointer.
    QTest::mouseClick(colourChoice(*f.form, 3), Qt::LeftButton);
    // Box 2, where the frame first opened, stays empty: the pick uses the current box, not the one
    // that opened the frame.
    QCOMPARE(rowColours(*f.form, 1), coloursOf({3, -1, -1, -1}));
    QVERIFY(!frame->isVisible());
}

// Each point is given in the target widget's own coordinates. Leaving the box does not close the
// frame by itself; in these rows only reaching the window's background does, so the pointer can
// cross the gap to the colours.
void TestPegEntry::pointerMovesOffTheBox_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("frameStaysOpen");
    // The gap of 25 twips between the box and the frame is board background.
    QTest::addRow("gap below the box") << "theBoard" << QPoint(px(650), px(4440 + 255 + 12)) << true;
    QTest::addRow("into the frame") << "selectColourFrame" << QPoint(px(600), px(100)) << true;
    QTest::addRow("onto a colour box") << "selectColour(5)" << QPoint(4, 4) << true;
    QTest::addRow("row number") << "guessLabel(4)" << QPoint(5, 5) << true;
    QTest::addRow("marks panel") << "theMarks" << QPoint(px(1500), px(300)) << true;
    QTest::addRow("mark box of the row") << "guessMark1(0)" << QPoint(3, 3) << true;
    QTest::addRow("window background") << "mainFormClient" << QPoint(px(200), px(200)) << false;
    QTest::addRow("background below the board") << "mainFormClient" << QPoint(px(1000), px(6500)) << false;
}

void TestPegEntry::pointerMovesOffTheBox() {
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(bool, frameStaysOpen);
    FormFixture f;
    startGame(f);
    pointAt(guessBox(*f.form, 1, 0));
    openFrameFully(*f.form);
    movePointer(named<QWidget>(f.form.get(), target), at);
    QCOMPARE(colourFrame(*f.form)->isVisible(), frameStaysOpen);
    // The session's own flag is checked as well as the widget, so the two cannot drift apart
    // unnoticed.
    QCOMPARE(f.form->session().frameShown(), frameStaysOpen);
}

// Clicks follow other rules than pointer moves. A click on the window's background leaves the
// frame open, although moving the pointer there closes it, and on the board only the left button
// closes it.
void TestPegEntry::clicksAroundTheBoard_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("frameStaysOpen");
    QTest::addRow("board background") << "theBoard" << Qt::LeftButton << false;
    QTest::addRow("row number") << "guessLabel(7)" << Qt::LeftButton << false;
    QTest::addRow("name") << "nameLabel" << Qt::LeftButton << false;
    QTest::addRow("version") << "versionLabel" << Qt::LeftButton << false;
    QTest::addRow("right click on the board") << "theBoard" << Qt::RightButton << true;
    QTest::addRow("marks panel") << "theMarks" << Qt::LeftButton << true;
    QTest::addRow("window background") << "mainFormClient" << Qt::LeftButton << true;
}

void TestPegEntry::clicksAroundTheBoard() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, frameStaysOpen);
    FormFixture f;
    startGame(f);
    pointAt(guessBox(*f.form, 1, 3));
    openFrameFully(*f.form);
    QWidget* widget = named<QWidget>(f.form.get(), target);
    // The point is close to the widget's corner. On the board that is bare background, as the
    // first box begins 600 twips, or 40 pixels, from the left.
    QTest::mouseClick(widget, button, {}, QPoint(2, 2));
    QCOMPARE(colourFrame(*f.form)->isVisible(), frameStaysOpen);
}

void TestPegEntry::pickingColoursFillsTheRowAndEnablesCheck() {
    FormFixture f;
    startGame(f);
    QPushButton* check = checkButton(*f.form);
    QVERIFY(check->isVisible());
    QVERIFY(!check->isEnabled());
    // The same colour may be chosen for several boxes of a guess.
    const QList<int> picks{4, 0, 4, 5};
    for (int k = 0; k < 4; ++k) {
        QVERIFY(!check->isEnabled());
        pickColour(*f.form, 1, k, picks[k]);
        QVERIFY(!colourFrame(*f.form)->isVisible());
    }
    QCOMPARE(rowColours(*f.form, 1), coloursOf(picks));
    // Four markers: positions 4 and 5 stay hidden and empty, and do not hold Check back.
    QVERIFY(check->isEnabled());
    QVERIFY(!guessBox(*f.form, 1, 4)->isVisible());
    QCOMPARE(guessBox(*f.form, 1, 5)->colour(), emptyBox);
}

void TestPegEntry::aLeftClickOnABoxChoosesNothing() {
    FormFixture f;
    startGame(f);
    pointAt(guessBox(*f.form, 1, 1));
    openFrameFully(*f.form);
    // The whole geometry is kept, so the later comparison would catch a frame that moved, shrank
    // or began to unroll again.
    const QRect before = colourFrame(*f.form)->geometry();
    QTest::mouseClick(guessBox(*f.form, 1, 1), Qt::LeftButton);
    QCOMPARE(colourFrame(*f.form)->geometry(), before);
    QVERIFY(colourFrame(*f.form)->isVisible());
    QCOMPARE(guessBox(*f.form, 1, 1)->colour(), emptyBox);
}

void TestPegEntry::checkedAndHiddenRowsDoNotReact() {
    FormFixture f;
    startGame(f);
    // The guess has no colour 0 and so cannot win; the check disables row 1, opens row 2 and
    // leaves row 3 hidden.
    playRow(*f.form, 1, {2, 2, 3, 3});
    QVERIFY(!guessBox(*f.form, 1, 0)->isEnabled());
    QVERIFY(guessBox(*f.form, 2, 0)->isEnabled());
    QVERIFY(!guessBox(*f.form, 3, 0)->isVisible());

    // The checked row: neither the pointer nor a click reaches it.
    pointAt(guessBox(*f.form, 1, 2));
    QVERIFY(!colourFrame(*f.form)->isVisible());
    QTest::mouseClick(guessBox(*f.form, 1, 2), Qt::RightButton);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(rowColours(*f.form, 1), coloursOf({2, 2, 3, 3}));
    // Checking a row does not move currentRow on. It stays 1 until the pointer reaches a box of
    // row 2, which then makes it 2.
    QCOMPARE(theModule.currentRow, 1);

    pointAt(guessBox(*f.form, 2, 2));
    QVERIFY(colourFrame(*f.form)->isVisible());
    QCOMPARE(theModule.currentRow, 2);
}

// The popup option matters only for a right click on a colour, which closes the frame when the
// option is on. The frame's background closes it and the arrow leaves it open either way.
void TestPegEntry::rightClickInTheFrame_data() {
    QTest::addColumn<bool>("popupOption");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("frameStaysOpen");
    QTest::addRow("colour, option off") << false << "selectColour(2)" << true;
    QTest::addRow("colour, option on") << true << "selectColour(2)" << false;
    QTest::addRow("frame background, option off") << false << "selectColourFrame" << false;
    QTest::addRow("frame background, option on") << true << "selectColourFrame" << false;
    // Only the frame's background closes it: the arrow on it does nothing.
    QTest::addRow("arrow, option off") << false << "arrowLabel" << true;
    QTest::addRow("arrow, option on") << true << "arrowLabel" << true;
}

void TestPegEntry::rightClickInTheFrame() {
    QFETCH(bool, popupOption);
    QFETCH(QString, target);
    QFETCH(bool, frameStaysOpen);
    FormFixture f;
    theModule.extendedPopupMenu = popupOption;
    startGame(f);
    pointAt(guessBox(*f.form, 1, 0));
    openFrameFully(*f.form);
    QTest::mouseClick(named<QWidget>(f.form.get(), target), Qt::RightButton, {}, QPoint(1, 1));
    QCOMPARE(colourFrame(*f.form)->isVisible(), frameStaysOpen);
    // Even with the option on, a right click inside the frame brings up no menu; that belongs to
    // the boxes of the row.
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(guessBox(*f.form, 1, 0)->colour(), emptyBox); // a right click never picks a colour
}

// The right click always lands on box 1, so the second entry of `before` decides whether copying
// to all boxes is offered. An entry of -1 is a box left empty.
void TestPegEntry::rightClickOnABox_data() {
    QTest::addColumn<bool>("popupOption");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<bool>("copyToAllEnabled");
    QTest::addColumn<bool>("checkEnabled");
    // The test returns early for this row once it has seen that no menu came and the frame stayed
    // open, so the columns after `before` are not compared.
    QTest::addRow("option off: no menu")
        << false << QString() << QList<int>{-1, 3, -1, -1} << QList<int>{-1, 3, -1, -1} << true << false;
    QTest::addRow("menu closed with Escape")
        << true << "escape" << QList<int>{-1, 3, -1, -1} << QList<int>{-1, 3, -1, -1} << true << false;
    // Colour 3 from box 1 goes into all four boxes and replaces the 5 already in box 0. The row is
    // then full, so Check comes on.
    QTest::addRow("copy the colour to all boxes")
        << true << "thePopupMenuOptionsCopyToAllBoxes" << QList<int>{5, 3, -1, -1} << QList<int>{3, 3, 3, 3}
        << true << true;
    // Box 0 has a colour but the pressed box 1 is empty, so the copy item is off: what counts is
    // the pressed box, not the row.
    QTest::addRow("copy offered only from a coloured box")
        << true << "escape" << QList<int>{5, -1, -1, -1} << QList<int>{5, -1, -1, -1} << false << false;
    QTest::addRow("random guess") << true << "thePopupMenuOptionsRandom" << QList<int>{-1, -1, -1, -1}
                                  << QList<int>{4, 0, 2, 5} << false << true;
}

void TestPegEntry::rightClickOnABox() {
    QFETCH(bool, popupOption);
    QFETCH(QString, answer);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(bool, copyToAllEnabled);
    QFETCH(bool, checkEnabled);
    FormFixture f;
    theModule.extendedPopupMenu = popupOption;
    startGame(f);
    for (int k = 0; k < 4; ++k)
        if (before[k] >= 0)
            pickColour(*f.form, 1, k, before[k]);
    // The script is set after the game has started, so these draws serve the random guess and not
    // the hidden code. The 6 is the number of colours they are made for.
    f.fakes.random.script = drawsFor({4, 0, 2, 5}, 6);

    pointAt(guessBox(*f.form, 1, 1));
    openFrameFully(*f.form);
    bool popped = false;
    // Starting from true makes the later check fail if the menu handler never runs; a start value
    // of false would pass without testing anything.
    bool frameShownWithMenu = true;
    QList<bool> itemsEnabled;
    {
        // The handler must exist before the click, because the menu may hold up the caller until
        // it is closed. It refers to the locals above, which therefore have to outlive this block.
        PopupAnswer popup([&](QMenu* menu) {
            popped = true;
            frameShownWithMenu = colourFrame(*f.form)->isVisible();
            // The item states are read while the menu is open and before the answer, since
            // choosing an item can change what is on offer.
            for (QAction* a : menu->actions())
                itemsEnabled << a->isEnabled();
            if (answer == "escape")
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                clickItem(menu, named<QAction>(f.form.get(), answer));
        });
        QTest::mouseClick(guessBox(*f.form, 1, 1), Qt::RightButton);
        if (!popupOption) {
            QVERIFY(!popped);
            // Without the menu the frame stays as it was.
            QVERIFY(colourFrame(*f.form)->isVisible());
            return;
        }
        // The wait stays inside the block so that the handler is still alive if the menu opens
        // only after the click has returned.
        QTRY_VERIFY_WITH_TIMEOUT(popped, 3000);
    }
    QVERIFY(!QApplication::activePopupWidget());
    // The frame must already be gone when the menu appears, so the two are never on screen
    // together.
    QVERIFY(!frameShownWithMenu);
    // Copy this colour / copy the last guess (first row: off) / random guess.
    QCOMPARE(itemsEnabled, (QList<bool>{copyToAllEnabled, false, true}));
    QCOMPARE(rowColours(*f.form, 1), coloursOf(after));
    QCOMPARE(checkButton(*f.form)->isEnabled(), checkEnabled);
}

void TestPegEntry::copyTheLastGuess() {
    FormFixture f;
    theModule.extendedPopupMenu = true;
    startGame(f);
    // Row 1 must be checked, not just filled, before there is a last guess to copy. Without colour
    // 0 it does not win, so row 2 opens.
    playRow(*f.form, 1, {5, 5, 2, 1});
    pointAt(guessBox(*f.form, 2, 3));
    {
        PopupAnswer popup([&](QMenu* menu) {
            // A failed QVERIFY here leaves only the lambda, so the item is not chosen and the
            // checks after the click still run.
            QVERIFY(item(*f.form, "thePopupMenuOptionsCopyLastGuess")->isEnabled());
            clickItem(menu, item(*f.form, "thePopupMenuOptionsCopyLastGuess"));
        });
        QTest::mouseClick(guessBox(*f.form, 2, 3), Qt::RightButton);
    }
    QCOMPARE(rowColours(*f.form, 2), coloursOf({5, 5, 2, 1}));
    // Copying fills the whole row at once, so Check comes on without a single colour having been
    // picked.
    QVERIFY(checkButton(*f.form)->isEnabled());
    // Row 1 keeps its marks; row 2 has none until it is checked.
    QVERIFY(named<QWidget>(f.form.get(), "guessMark1(0)")->isVisible());
    QVERIFY(!named<QWidget>(f.form.get(), "guessMark2(0)")->isVisible());

    // A new game starts with the item off again.
    item(*f.form, "mnuGameQuitGame")->trigger();
    // Quitting keeps the item on because a row was checked in this game; it is the next start that
    // turns it off.
    QVERIFY(item(*f.form, "thePopupMenuOptionsCopyLastGuess")->isEnabled());
    startGame(f);
    QVERIFY(!item(*f.form, "thePopupMenuOptionsCopyLastGuess")->isEnabled());
}

QTEST_MAIN(TestPegEntry)
#include "tst_PegEntry.moc"
