// Entering colours: the current row and box set by the pointer, the colour
// selection frame (place, growth, closing) and the Check rule.
#include "PlayFixture.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

struct Game : GameHarness {
    Game() { start({1, 2, 3, 4, 5, 0}); }
};

} // namespace

class TestPegEntry : public QObject {
    Q_OBJECT

private slots:
    void init() { resetModule(); }

    void pointerSetsCurrentRowAndBox();
    void onlyLiveBoxesReact_data();
    void onlyLiveBoxesReact();
    void framePlace_data();
    void framePlace();
    void frameGrowth_data();
    void frameGrowth();
    void movingAlongTheRowKeepsTheSize();
    void closingLeavesTheTimerToRunOut();
    void closeRules_data();
    void closeRules();
    void leftClickPaintsTheLastBoxUnderThePointer();
    void sixColoursHideTheLastTwo_data();
    void sixColoursHideTheLastTwo();
    void frameOffersThePaletteInForce();
    void copyToAllFollowsTheBoxUnderThePointer();
    void checkEnabledByTheLastEmptyBox_data();
    void checkEnabledByTheLastEmptyBox();
    void rightClickOnABox_data();
    void rightClickOnABox();
};

void TestPegEntry::pointerSetsCurrentRowAndBox() {
    Game g;
    g.session.pointerOverBox(1, 2);
    QCOMPARE(theModule.currentRow, 1);
    QCOMPARE(g.session.currentRow(), 1);
    QCOMPARE(g.session.markRow(), 1);
    QCOMPARE(g.session.nextRow(), 2);
    QCOMPARE(g.session.currentBox(), 2);

    // Row 10 has no row above: nextRowBoxes keeps its value.
    for (int r = 1; r < 10; ++r) {
        g.guess({0, 0, 0, 0});
    }
    QCOMPARE(activeRow(g.session), 10);
    g.session.pointerOverBox(10, 3);
    QCOMPARE(theModule.currentRow, 10);
    QCOMPARE(g.session.currentRow(), 10);
    QCOMPARE(g.session.nextRow(), 10);
}

// Hidden rows, checked rows and positions beyond the game size do not react.
void TestPegEntry::onlyLiveBoxesReact_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("box");
    QTest::newRow("row not reached") << 3 << 0;
    QTest::newRow("checked row") << 1 << 1;
    QTest::newRow("position 4 of a four-marker row") << 2 << 4;
    QTest::newRow("no such row") << 11 << 0;
    QTest::newRow("no such box") << 2 << -1;
}

void TestPegEntry::onlyLiveBoxesReact() {
    QFETCH(int, row);
    QFETCH(int, box);
    Game g;
    g.guess({0, 0, 0, 0}); // row 2 is now the active row
    g.session.pointerOverBox(2, 1);
    g.session.closeColourFrame();

    g.session.pointerOverBox(row, box);
    QVERIFY(!g.session.frameShown());
    QCOMPARE(theModule.currentRow, 2);
    QCOMPARE(g.session.currentBox(), 1);
    QVERIFY(!g.session.pressOnBox(row, box, MouseButton::right));
}

// Frame corner: 25 twips below the box's bottom-left corner, in window twips.
void TestPegEntry::framePlace_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("row 1 box 0") << 1 << 0 << 1080 << 5440;
    QTest::newRow("row 10 box 3") << 10 << 3 << 2160 << 2200;
    QTest::newRow("row 5 box 5") << 5 << 5 << 2880 << 4000;
}

void TestPegEntry::framePlace() {
    QFETCH(int, row);
    QFETCH(int, box);
    QFETCH(int, left);
    QFETCH(int, top);
    resetModule(6, 8);
    GameHarness g;
    // Make the row the active one directly.
    SessionTestAccess::board(g.session).row(row).boxShown.fill(true);
    g.session.pointerOverBox(row, box);
    QVERIFY(g.session.frameShown());
    QCOMPARE(g.session.frameLeft(), left);
    QCOMPARE(g.session.frameTop(), top);
}

void TestPegEntry::frameGrowth_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<QList<float>>("heights");
    QTest::newRow("eight colours") << 8 << QList<float>{276, 552, 828, 1104, 1380};
    QTest::newRow("six colours") << 6 << QList<float>{212, 424, 636, 848, 1060};
}

void TestPegEntry::frameGrowth() {
    QFETCH(int, colours);
    QFETCH(QList<float>, heights);
    resetModule(4, colours);
    Game g;
    g.session.pointerOverBox(1, 0);
    QCOMPARE(g.session.frameHeight(), 0.0f);
    QCOMPARE(g.session.frameWidth(), 0.0f);
    QVERIFY(g.session.frameGrowing());
    for (int step = 0; step < 5; ++step) {
        g.session.colourFrameTick();
        QCOMPARE(g.session.frameHeight(), heights[step]);
        QCOMPARE(g.session.frameWidth(), 132.0f * static_cast<float>(step + 1));
        QVERIFY(g.session.frameGrowing());
    }
    g.session.colourFrameTick(); // the sixth tick only stops the timer
    QVERIFY(!g.session.frameGrowing());
    QCOMPARE(g.session.frameHeight(), heights[4]);
    QCOMPARE(g.session.frameWidth(), 660.0f);
}

void TestPegEntry::movingAlongTheRowKeepsTheSize() {
    Game g;
    g.session.pointerOverBox(1, 2);
    g.session.colourFrameTick();
    g.session.colourFrameTick();
    const float height = g.session.frameHeight();
    g.session.pointerOverBox(1, 0); // mid-growth
    QCOMPARE(g.session.frameHeight(), height);
    QCOMPARE(g.session.frameLeft(), 1080);

    g.openFully(1, 3);
    g.session.pointerOverBox(1, 1);
    QCOMPARE(g.session.frameHeight(), 1060.0f);
    QCOMPARE(g.session.frameWidth(), 660.0f);
    QCOMPARE(g.session.frameLeft(), 600 + 360 + 480);
    g.session.colourFrameTick(); // the timer was enabled again and stops at once
    QVERIFY(!g.session.frameGrowing());
    QCOMPARE(g.session.frameHeight(), 1060.0f);
}

// Closing does not stop the timer: it grows the hidden frame until it stops,
// and the next opening starts again from nothing.
void TestPegEntry::closingLeavesTheTimerToRunOut() {
    Game g;
    g.session.pointerOverBox(1, 0);
    g.session.colourFrameTick();
    g.session.pointerOverWindowBackground();
    QVERIFY(!g.session.frameShown());
    QCOMPARE(g.session.frameHeight(), 0.0f);
    QVERIFY(g.session.frameGrowing());
    for (int i = 0; i < 6; ++i)
        g.session.colourFrameTick();
    QVERIFY(!g.session.frameGrowing());

    g.session.pointerOverBox(1, 1);
    QCOMPARE(g.session.frameHeight(), 0.0f);
    QCOMPARE(g.session.frameWidth(), 0.0f);
    QVERIFY(g.session.frameGrowing());
}

void TestPegEntry::closeRules_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("extendedPopup");
    QTest::addColumn<bool>("closes");
    QTest::newRow("pointer over window background") << "window" << false << true;
    QTest::newRow("click on board background") << "board" << false << true;
    QTest::newRow("right on frame background, menu off") << "frame-right" << false << true;
    QTest::newRow("right on frame background, menu on") << "frame-right" << true << true;
    QTest::newRow("left on frame background") << "frame-left" << true << false;
    QTest::newRow("right on a colour, menu off") << "colour-right" << false << false;
    QTest::newRow("right on a colour, menu on") << "colour-right" << true << true;
    QTest::newRow("other button on a colour") << "colour-other" << true << false;
    QTest::newRow("left on a box") << "box-left" << true << false;
    QTest::newRow("right on a box, menu off") << "box-right" << false << false;
}

void TestPegEntry::closeRules() {
    QFETCH(QString, event);
    QFETCH(bool, extendedPopup);
    QFETCH(bool, closes);
    theModule.extendedPopupMenu = extendedPopup;
    Game g;
    g.openFully(1, 2);

    if (event == "window")
        g.session.pointerOverWindowBackground();
    else if (event == "board")
        g.session.clickOnBoardBackground();
    else if (event == "frame-right")
        g.session.pressOnFrameBackground(MouseButton::right);
    else if (event == "frame-left")
        g.session.pressOnFrameBackground(MouseButton::left);
    else if (event == "colour-right")
        g.session.pressOnColour(3, MouseButton::right);
    else if (event == "colour-other")
        g.session.pressOnColour(3, MouseButton::other);
    else if (event == "box-left")
        QVERIFY(!g.session.pressOnBox(1, 2, MouseButton::left));
    else if (event == "box-right")
        QVERIFY(!g.session.pressOnBox(1, 2, MouseButton::right));
    else
        QFAIL("unknown event");

    QCOMPARE(g.session.frameShown(), !closes);
    QCOMPARE(g.session.frameHeight(), closes ? 0.0f : 1060.0f);
    QCOMPARE(g.session.board().row(1).boxes[2], 0x808080); // nothing but a left click on a colour paints
}

void TestPegEntry::leftClickPaintsTheLastBoxUnderThePointer() {
    Game g;
    g.openFully(1, 3);
    g.session.pressOnColour(4, MouseButton::left);
    QCOMPARE(g.session.board().row(1).boxes[3], colour(4));
    QVERIFY(!g.session.frameShown());
    for (std::size_t k : {0u, 1u, 2u})
        QCOMPARE(g.session.board().row(1).boxes[k], 0x808080);

    // The same colour may be chosen for any number of boxes.
    theModule.colourRepetition = false;
    g.openFully(1, 0);
    g.session.pressOnColour(4, MouseButton::left);
    QCOMPARE(g.session.board().row(1).boxes[0], colour(4));

    // Once the row is checked the open frame paints nothing into it.
    g.guess({4, 1, 1, 4});
    SessionTestAccess::openFrame(g.session); // still pointing at row 1
    while (g.session.frameGrowing())
        g.session.colourFrameTick();
    g.session.pressOnColour(0, MouseButton::left);
    QCOMPARE(g.session.board().row(1).boxes[3], colour(4));
    QVERIFY(!g.session.checkOnOffer());
}

// A frame of 1060 twips ends above colours 6 and 7; one of 1380 shows all.
void TestPegEntry::sixColoursHideTheLastTwo_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("frameHeight");
    QTest::newRow("six colours") << 6 << 1060;
    QTest::newRow("eight colours") << 8 << 1380;
}

void TestPegEntry::sixColoursHideTheLastTwo() {
    QFETCH(int, colours);
    QFETCH(int, frameHeight);
    resetModule(4, colours);
    Game g;
    g.openFully(1, 0);
    QCOMPARE(g.session.frameHeight(), float(frameHeight));
    for (int j = 0; j < 8; ++j)
        QCOMPARE(g.session.colourBoxVisible(j), j < colours);
    g.session.pressOnColour(7, MouseButton::left);
    QCOMPARE(g.session.board().row(1).boxes[0], colours == 8 ? colour(7) : 0x808080);
}

void TestPegEntry::frameOffersThePaletteInForce() {
    Game g;
    g.openFully(1, 0);
    for (std::size_t k = 0; k < 8; ++k) {
        QCOMPARE(g.session.frameColours()[k], colour(static_cast<int>(k)));
        QCOMPARE(g.session.frameColourNames()[k], theModule.gameColourNames[k]);
    }
    // A palette changed later is offered at the next pointer movement.
    theModule.gameColourValues[2] = 0x123456;
    theModule.gameColourNames[2] = "Sand";
    g.session.pointerOverBox(1, 1);
    QCOMPARE(g.session.frameColours()[2], 0x123456);
    QCOMPARE(g.session.frameColourNames()[2], std::string("Sand"));
    g.session.pressOnColour(2, MouseButton::left);
    QCOMPARE(g.session.board().row(1).boxes[1], 0x123456); // the value is stored, not the index
}

void TestPegEntry::copyToAllFollowsTheBoxUnderThePointer() {
    Game g;
    g.openFully(1, 1);
    QCOMPARE(g.session.currentBox(), 1);
    g.session.pressOnColour(2, MouseButton::left);
    g.session.pointerOverBox(1, 0);
    QCOMPARE(g.session.currentRow(), 1);
    QCOMPARE(g.session.currentBox(), 0);
    QCOMPARE(g.session.board().row(1).boxes[0], 0x808080);
}

void TestPegEntry::checkEnabledByTheLastEmptyBox_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("four markers") << 4;
    QTest::newRow("six markers") << 6;
}

void TestPegEntry::checkEnabledByTheLastEmptyBox() {
    QFETCH(int, size);
    resetModule(size, 6);
    Game g;
    // Fill from the right; Check stays disabled until the last gap closes.
    for (int k = size - 1; k >= 0; --k) {
        QVERIFY(!g.session.checkOnOffer());
        g.openFully(1, k);
        g.session.pressOnColour(k % 6, MouseButton::left);
    }
    QVERIFY(g.session.checkOnOffer());
    if (size == 4) {
        QCOMPARE(g.session.board().row(1).boxes[4], 0x808080); // never looked at
        QCOMPARE(g.session.board().row(1).boxes[5], 0x808080);
    }
}

// Right click on a box: with the menu option on the frame closes and the
// window is told to pop the menu; otherwise only the Check rule runs.
void TestPegEntry::rightClickOnABox_data() {
    QTest::addColumn<bool>("extendedPopup");
    QTest::newRow("menu on") << true;
    QTest::newRow("menu off") << false;
}

void TestPegEntry::rightClickOnABox() {
    QFETCH(bool, extendedPopup);
    theModule.extendedPopupMenu = extendedPopup;
    Game g;
    enterGuess(g.session, {1, 1, 1, 1});
    SessionTestAccess::takeCheckAway(g.session); // as if the rule had not run yet
    g.openFully(1, 2);
    const bool popUp = g.session.pressOnBox(1, 2, MouseButton::right);
    QCOMPARE(popUp, extendedPopup);
    QCOMPARE(g.session.frameShown(), !extendedPopup);
    if (popUp)
        g.session.rowMenuClosed(); // the window, once the menu returns
    QVERIFY(g.session.checkOnOffer());
}

QTEST_GUILESS_MAIN(TestPegEntry)
#include "tst_PegEntry.moc"
