// Keyboard play on the real main window: every key from a given state,
// whole games won and lost with keys alone, pointer and keys in one row,
// and the row menu from the keyboard.
#include "MainFormTestSupport.h"

#include <QRegularExpression>

using namespace hb;
using namespace hb::test;

namespace {

// The state the keys act on, as the window shows it, in a compact notation:
// "r1 .3.. @2 frame@2 h5 check" is row 1 taking input with colour 3 in box 1,
// the cursor on box 2, the colour frame open under box 2 with colour 5
// highlighted, and Check enabled. '.' is an empty box.
QString shownState(MainForm& form) {
    QString state;
    int row = 0;
    for (int r = 1; r <= rowCount && row == 0; ++r)
        if (guessBox(form, r, 0)->isVisible() && guessBox(form, r, 0)->isEnabled())
            row = r;
    state += QString("r%1 ").arg(row);
    int cursor = -1;
    for (int k = 0; k < theModule.gameSize; ++k) {
        ColourBox* box = guessBox(form, row, k);
        const int position = colourPosition(theModule, box->colour());
        state += position < 0 ? QChar('.') : QChar('0' + position);
        if (box->cursorShown())
            cursor = k;
    }
    state += QString(" @%1").arg(cursor);
    if (colourFrame(form)->isVisible()) {
        state += QString(" frame@%1").arg(form.session().currentBox());
        for (int j = 0; j < maxColours; ++j)
            if (colourChoice(form, j)->cursorShown())
                state += QString(" h%1").arg(j);
    }
    if (checkButton(form)->isEnabled())
        state += " check";
    return state;
}

// Sends the key to the window itself, not to whichever child has the focus.
void press(MainForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form, key, modifiers);
}

// A window with a game of `size` positions and `colours` colours started,
// whose code `code` draws.
struct KeyGame {
    // Declared before the form, which is built on these services: members are destroyed in reverse
    // order, so the form goes first.
    FakeServices fakes;
    std::unique_ptr<MainForm> form;
    KeyGame(int size, int colours, const std::vector<int>& code, bool extendedPopup = true) {
        // Replaces the whole of theModule, so the game's own settings have to come after it, and
        // they are set before the window is built.
        startRun(fakes.windows);
        theModule.gameSize = static_cast<std::int16_t>(size);
        theModule.gameColours = static_cast<std::int16_t>(colours);
        theModule.extendedPopupMenu = extendedPopup;
        form = std::make_unique<MainForm>(fakes.services);
        fakes.session.play("", false);
        form->showWindow();
        form->activateWindow();
        // On failure this returns from the constructor before a game is started; the test is
        // marked failed, but its body still runs.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Start Game draws the code from this script, so it has to be filled before F2 is pressed.
        fakes.random.script = drawsFor(code, colours);
        press(*form, Qt::Key_F2); // Start Game
    }
};

// Brings row 1 into a state of the notation above (row 1 only): the boxes
// painted through the session, the cursor and frame set by keys.
void reach(MainForm& form, GameSession& session, const QString& state) {
    // Captures the boxes, the cursor and the optional frame. A trailing "check" is accepted but
    // not acted on, since it follows from a full row.
    const QRegularExpressionMatch m =
        QRegularExpression(R"(^r1 ([.0-7]+) @(\d)( frame)?( check)?$)").match(state);
    // A row of the table that does not fit the notation fails here with its text, before any key
    // is sent.
    QVERIFY2(m.hasMatch(), qPrintable(state));
    const QString boxes = m.captured(1);
    // Painting through the session keeps the digit keys out of the set-up, as they are themselves
    // under test.
    for (int k = 0; k < boxes.size(); ++k)
        if (boxes[k] != '.')
            session.putColour(1, k, boxes[k].digitValue());
    // Starting from Home makes the cursor's place independent of what the painting did: @2 is Home
    // and two presses of Right.
    press(form, Qt::Key_Home);
    for (int k = 0; k < m.captured(2).toInt(); ++k)
        press(form, Qt::Key_Right);
    // Comes last because Space opens the frame under the cursor's box.
    if (!m.captured(3).isEmpty())
        press(form, Qt::Key_Space);
    // Only the start is compared: the real state may go on with the frame, its highlight and
    // Check, which the "before" text does not spell out in full.
    QVERIFY2(shownState(form).startsWith(QString("r1 %1 @%2").arg(boxes, m.captured(2))),
             qPrintable(shownState(form)));
    QCOMPARE(colourFrame(form)->isVisible(), !m.captured(3).isEmpty());
}

// Types a row with digit keys from the first box and checks it with Enter.
void typeRow(MainForm& form, const std::vector<int>& indices) {
    // The digits fill from the cursor onwards, so it has to stand on the first box.
    press(form, Qt::Key_Home);
    // Index 0 is key 1 and index 7 is key 8; Qt's digit key codes are consecutive.
    for (int j : indices)
        press(form, static_cast<Qt::Key>(Qt::Key_1 + j));
    // Checks the row only if it is full, so `indices` must hold one entry for each position.
    press(form, Qt::Key_Return);
}

} // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT
private slots:
    // With the pointer parked away from the window, no frame opens by hovering while the keys are
    // tested.
    void init() { QCursor::setPos(1000, 1000); }

    void everyKey_data();
    void everyKey();
    void wholeGamesByKeys_data();
    void wholeGamesByKeys();
    void pointerAndKeysInOneRow();
    void rowMenuFromTheKeyboard_data();
    void rowMenuFromTheKeyboard();
    void noCursorOutsideAGame();
    void keysWithCheckFocused();
};

// Each row gives a state, one key and the state expected after it. In "before", "frame" stands
// alone; in "after" it also names its box and highlight.
void TestKeyboardPlay::everyKey_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    const int none = Qt::NoModifier;
    // The cursor along the row.
    QTest::addRow("Left moves one box") << 6 << "r1 .... @2" << int(Qt::Key_Left) << none << "r1 .... @1";
    // The cursor does not wrap round at either end of the row.
    QTest::addRow("Left stops on the first box")
        << 6 << "r1 .... @0" << int(Qt::Key_Left) << none << "r1 .... @0";
    QTest::addRow("Right moves one box") << 6 << "r1 .... @1" << int(Qt::Key_Right) << none << "r1 .... @2";
    QTest::addRow("Right stops on the last box")
        << 6 << "r1 .... @3" << int(Qt::Key_Right) << none << "r1 .... @3";
    QTest::addRow("Home") << 6 << "r1 .... @2" << int(Qt::Key_Home) << none << "r1 .... @0";
    QTest::addRow("End") << 6 << "r1 .... @1" << int(Qt::Key_End) << none << "r1 .... @3";
    // Digits put a colour and step right.
    QTest::addRow("1 puts the first colour") << 6 << "r1 .... @0" << int(Qt::Key_1) << none << "r1 0... @1";
    // Key 6 is index 5; it goes into box 1 and the cursor steps on to box 2.
    QTest::addRow("6 with six colours") << 6 << "r1 .... @1" << int(Qt::Key_6) << none << "r1 .5.. @2";
    // Key 7 would be index 6, beyond a palette of six (0 to 5), so neither the box nor the cursor
    // changes.
    QTest::addRow("7 with six colours does nothing")
        << 6 << "r1 .... @1" << int(Qt::Key_7) << none << "r1 .... @1";
    QTest::addRow("8 with eight colours") << 8 << "r1 .... @1" << int(Qt::Key_8) << none << "r1 .7.. @2";
    QTest::addRow("9 does nothing") << 8 << "r1 .... @1" << int(Qt::Key_9) << none << "r1 .... @1";
    // There is no box to step to, so the cursor stays and a further digit would replace this one.
    QTest::addRow("a digit on the last box stays there")
        << 6 << "r1 .... @3" << int(Qt::Key_2) << none << "r1 ...1 @3";
    QTest::addRow("a digit over a colour replaces it")
        << 6 << "r1 .4.. @1" << int(Qt::Key_3) << none << "r1 .2.. @2";
    QTest::addRow("keypad digit") << 6 << "r1 .... @0" << int(Qt::Key_3) << int(Qt::KeypadModifier)
                                  << "r1 2... @1";
    // Check is enabled as soon as no box is empty, in whatever order they were filled.
    QTest::addRow("the last digit enables Check")
        << 6 << "r1 012. @3" << int(Qt::Key_4) << none << "r1 0123 @3 check";
    // Emptying a box.
    QTest::addRow("Delete empties and disables Check")
        << 6 << "r1 0123 @2 check" << int(Qt::Key_Delete) << none << "r1 01.3 @2";
    // Empties the cursor's own box, not the one to its left as in a text field, and the cursor
    // does not move.
    QTest::addRow("Backspace empties")
        << 6 << "r1 0123 @0 check" << int(Qt::Key_Backspace) << none << "r1 .123 @0";
    QTest::addRow("Delete on an empty box")
        << 6 << "r1 .... @1" << int(Qt::Key_Delete) << none << "r1 .... @1";
    // Check.
    QTest::addRow("Enter checks a full row")
        << 6 << "r1 0123 @3 check" << int(Qt::Key_Return) << none << "r2 .... @0";
    // The cursor may stand on any box; only a full row counts.
    QTest::addRow("keypad Enter checks")
        << 6 << "r1 3210 @1 check" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "r2 .... @0";
    QTest::addRow("Enter without a full row does nothing")
        << 6 << "r1 012. @3" << int(Qt::Key_Return) << none << "r1 012. @3";
    QTest::addRow("Escape without a frame does nothing")
        << 6 << "r1 0... @1" << int(Qt::Key_Escape) << none << "r1 0... @1";
    // The colour frame.
    QTest::addRow("Space opens the frame on the first colour")
        << 8 << "r1 .... @2" << int(Qt::Key_Space) << none << "r1 .... @2 frame@2 h0";
    // The highlight starts on the box's own colour, which the rows below use to begin on a chosen
    // index.
    QTest::addRow("Space on a painted box highlights its colour")
        << 8 << "r1 ..5. @2" << int(Qt::Key_Space) << none << "r1 ..5. @2 frame@2 h5";
    QTest::addRow("Right in the frame")
        << 8 << "r1 .... @1 frame" << int(Qt::Key_Right) << none << "r1 .... @1 frame@1 h1";
    // The frame has two columns, even indices on the left and odd ones on the right: 3 is already
    // on the right.
    QTest::addRow("Right stops at the second column")
        << 8 << "r1 .3.. @1 frame" << int(Qt::Key_Right) << none << "r1 .3.. @1 frame@1 h3";
    QTest::addRow("Left in the frame")
        << 8 << "r1 .3.. @1 frame" << int(Qt::Key_Left) << none << "r1 .3.. @1 frame@1 h2";
    QTest::addRow("Left stops at the first column")
        << 8 << "r1 .2.. @1 frame" << int(Qt::Key_Left) << none << "r1 .2.. @1 frame@1 h2";
    // Down adds 2 to stay in the same column: 1 becomes 3.
    QTest::addRow("Down in the frame")
        << 8 << "r1 .1.. @1 frame" << int(Qt::Key_Down) << none << "r1 .1.. @1 frame@1 h3";
    // 6 + 2 = 8 is past the last index, 7, so the highlight stays.
    QTest::addRow("Down stops at the last colour of eight")
        << 8 << "r1 .6.. @1 frame" << int(Qt::Key_Down) << none << "r1 .6.. @1 frame@1 h6";
    // 5 + 2 = 7 exists among eight colours but not among six, so the limit follows the game's
    // colours.
    QTest::addRow("Down stops at the last colour of six")
        << 6 << "r1 .5.. @1 frame" << int(Qt::Key_Down) << none << "r1 .5.. @1 frame@1 h5";
    QTest::addRow("Up in the frame") << 8 << "r1 .7.. @1 frame" << int(Qt::Key_Up) << none
                                     << "r1 .7.. @1 frame@1 h5";
    QTest::addRow("Up stops at the top")
        << 8 << "r1 .1.. @1 frame" << int(Qt::Key_Up) << none << "r1 .1.. @1 frame@1 h1";
    // A choice from the frame leaves the cursor on its box, unlike a digit, which steps right.
    QTest::addRow("Enter puts the highlight and closes")
        << 8 << "r1 .... @2 frame" << int(Qt::Key_Return) << none << "r1 ..0. @2";
    QTest::addRow("Space puts the highlight and closes")
        << 8 << "r1 ..4. @2 frame" << int(Qt::Key_Space) << none << "r1 ..4. @2";
    // The highlight starts at 0 on the empty box, so Enter fills the gap and the row becomes 0103.
    QTest::addRow("the frame's choice enables Check")
        << 6 << "r1 01.3 @2 frame" << int(Qt::Key_Return) << none << "r1 0103 @2 check";
    QTest::addRow("Escape closes the frame")
        << 8 << "r1 .... @2 frame" << int(Qt::Key_Escape) << none << "r1 .... @2";
    // The digit works as it does without a frame: it puts index 4, closes the frame and steps
    // right.
    QTest::addRow("a digit in the frame puts its colour")
        << 8 << "r1 .... @1 frame" << int(Qt::Key_5) << none << "r1 .4.. @2";
    // Unlike the arrows, Home does not move the highlight; it closes the frame and acts on the
    // row.
    QTest::addRow("Home in the frame closes it and moves")
        << 8 << "r1 .... @2 frame" << int(Qt::Key_Home) << none << "r1 .... @0";
    QTest::addRow("Delete in the frame closes it and empties")
        << 8 << "r1 .2.. @1 frame" << int(Qt::Key_Delete) << none << "r1 .... @1";
    QTest::addRow("a letter does nothing") << 6 << "r1 0... @1" << int(Qt::Key_A) << none << "r1 0... @1";
}

// Each table row gets its own window and game, so nothing carries over from the key before.
void TestKeyboardPlay::everyKey() {
    QFETCH(int, colours);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    // The code is all colour 7 (or 5): no row of the table wins.
    KeyGame game(4, colours, std::vector<int>(4, colours - 1));
    MainForm& form = *game.form;
    reach(form, game.fakes.session, before);
    press(form, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    // Compares the whole state, so an unwanted change of row, cursor, frame or Check fails too.
    QCOMPARE(shownState(form), after);
}

void TestKeyboardPlay::wholeGamesByKeys_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<int>("winningRow"); // 0: lost after row 10
    // This code holds 1 but not 3, so the wrong guess is all 3.
    QTest::addRow("four markers, won on row 3") << 4 << QList<int>{7, 0, 6, 1} << 3;
    QTest::addRow("four markers, lost") << 4 << QList<int>{2, 5, 2, 5} << 0;
    QTest::addRow("six markers, won on row 2") << 6 << QList<int>{7, 6, 5, 4, 3, 2} << 2;
    // This code holds both 1 and 3, so the wrong guess falls back to 6, which it lacks.
    QTest::addRow("six markers, lost") << 6 << QList<int>{0, 1, 2, 3, 4, 7} << 0;
}

void TestKeyboardPlay::wholeGamesByKeys() {
    QFETCH(int, size);
    QFETCH(QList<int>, code);
    QFETCH(int, winningRow);
    const std::vector<int> secret(code.begin(), code.end());
    KeyGame game(size, 8, secret);
    MainForm& form = *game.form;
    // Confirms that the scripted draws gave the intended code; the rest of the test depends on it.
    QCOMPARE(game.fakes.session.hiddenCode(), secret);
    // A wrong guess uses colours the code does not hold, typed in turn.
    const std::vector<int> wrong(static_cast<std::size_t>(size),
                                 code.contains(1) ? (code.contains(3) ? 6 : 3) : 1);
    // For a lost game each row is played, and the wrong guess is typed throughout because no row
    // equals 0.
    const int lastRow = winningRow == 0 ? rowCount : winningRow;
    for (int row = 1; row <= lastRow; ++row) {
        // Checked before typing: each check must have moved the cursor to the first box of the
        // next row.
        QCOMPARE(form.cursor().row(), row);
        QCOMPARE(form.cursor().position(), 0);
        typeRow(form, row == winningRow ? secret : wrong);
        QCOMPARE(game.fakes.session.checkedRows(), row);
        QCOMPARE(game.fakes.session.checkedGuess(row), row == winningRow ? secret : wrong);
    }
    QVERIFY(!game.fakes.session.gameRunning());
    // Once the game is over the cursor is gone: row 0 and position -1.
    QCOMPARE(form.cursor().row(), 0);
    QCOMPARE(form.cursor().position(), -1);
    // The two endings differ: a win opens the end window, a loss asks one question.
    if (winningRow) {
        QCOMPARE(game.fakes.events.count("gameWon"), 1);
        QCOMPARE(game.fakes.windows.shown, std::vector<Window>{Window::gameEnd});
    } else {
        QCOMPARE(game.fakes.events.count("gameLost"), 1);
        QCOMPARE(game.fakes.questions.asked.size(), std::size_t(1));
    }
    // The code is uncovered after either ending.
    for (int k = 0; k < size; ++k)
        QVERIFY(named<QWidget>(&form, indexed("code", k))->isVisible());
}

void TestKeyboardPlay::pointerAndKeysInOneRow() {
    KeyGame game(4, 6, {5, 5, 5, 5});
    MainForm& form = *game.form;
    press(form, Qt::Key_2);    // box 0 by key, cursor to box 1
    pickColour(form, 1, 2, 3); // box 2 by pointer: the cursor follows it
    QCOMPARE(shownState(form), QString("r1 1.3. @2"));
    press(form, Qt::Key_5); // the key paints the box the pointer painted
    QCOMPARE(shownState(form), QString("r1 1.4. @3"));
    // Index 5 goes into the last box, where the cursor stays, so two presses of Left bring it to
    // box 1.
    press(form, Qt::Key_6);
    press(form, Qt::Key_Left);
    press(form, Qt::Key_Left);
    // Space opens the frame under box 1; the pointer picks from it.
    press(form, Qt::Key_Space);
    // The frame unrolls on a timer; it is run to the end here so that its colours can be clicked.
    openFrameFully(form);
    QTest::mouseClick(colourChoice(form, 0), Qt::LeftButton);
    QCOMPARE(shownState(form), QString("r1 1045 @1 check"));
    // The pointer opens a frame elsewhere; the keys choose in it for that box.
    pointAt(guessBox(form, 1, 3));
    press(form, Qt::Key_Down); // the first key shows the highlight
    // Box 3 holds 5, yet the highlight starts at 0, and the first Down only shows it. The cursor
    // is still on box 1 while the frame belongs to box 3.
    QCOMPARE(shownState(form), QString("r1 1045 @1 frame@3 h0 check"));
    // This Down moves the highlight from 0 to 2; Enter then puts 2 into box 3 and brings the
    // cursor there.
    press(form, Qt::Key_Down);
    press(form, Qt::Key_Return);
    QCOMPARE(shownState(form), QString("r1 1042 @3 check"));
    // The pointer's Check, then keys on the next row.
    QTest::mouseClick(checkButton(form), Qt::LeftButton);
    // 1042 has nothing in common with the code 5 5 5 5, so the game goes on with the cursor at the
    // start of row 2.
    QCOMPARE(shownState(form), QString("r2 .... @0"));
    press(form, Qt::Key_End);
    press(form, Qt::Key_1);
    QCOMPARE(shownState(form), QString("r2 ...0 @3"));
}

void TestKeyboardPlay::rowMenuFromTheKeyboard_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("extendedPopup");
    // Every row a game reaches, every box, in both layouts: on a row just
    // opened (before any typing, right after the check of the row above)
    // and on a typed row. The two keys take turns.
    for (int size : {4, 6})
        for (int row = 1; row <= rowCount; ++row)
            for (int box = 0; box < size; ++box)
                for (bool typed : {false, true}) {
                    const bool menuKey = (row + box) % 2 == 0;
                    QTest::addRow("%d markers, row %d, box %d, %s", size, row, box, typed ? "typed" : "fresh")
                        << size << row << box << typed << int(menuKey ? Qt::Key_Menu : Qt::Key_F10)
                        << int(menuKey ? Qt::NoModifier : Qt::ShiftModifier) << true;
                }
    QTest::addRow("Menu key, option off")
        << 4 << 2 << 1 << true << int(Qt::Key_Menu) << int(Qt::NoModifier) << false;
    QTest::addRow("Shift+F10, option off")
        << 6 << 2 << 3 << false << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false;
}

// The menu opened by keys acts on the open row at the cursor's box, as the
// pointer's right-click on that box does: a fresh row takes the random
// guess (the script's fallback draws colour 0 everywhere), a typed row the
// cursor's colour copied; the rows checked before keep their guesses.
void TestKeyboardPlay::rowMenuFromTheKeyboard() {
    QFETCH(int, size);
    QFETCH(int, row);
    QFETCH(int, box);
    QFETCH(bool, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, extendedPopup);
    KeyGame game(size, 6, std::vector<int>(static_cast<std::size_t>(size), 5), extendedPopup);
    MainForm& form = *game.form;
    // Rows checked before: never the code, each unlike the row after it.
    const auto earlier = [size](int r) {
        std::vector<int> guess;
        for (int k = 0; k < size; ++k)
            guess.push_back((k + r) % 5);
        return guess;
    };
    for (int r = 1; r < row; ++r)
        typeRow(form, earlier(r));
    // A typed row holds colour 4 - k in box k: the cursor's box differs
    // from the box typed last.
    QString rowText(size, '.');
    if (typed) {
        press(form, Qt::Key_Home);
        for (int k = 0; k < size; ++k) {
            press(form, static_cast<Qt::Key>(Qt::Key_1 + (4 - k + 5) % 5));
            rowText[k] = QChar('0' + (4 - k + 5) % 5);
        }
    }
    press(form, Qt::Key_Home);
    for (int k = 0; k < box; ++k)
        press(form, Qt::Key_Right);
    QCOMPARE(shownState(form),
             QString("r%1 %2 @%3%4").arg(row).arg(rowText).arg(box).arg(typed ? " check" : ""));

    QAction* const choice =
        item(form, typed ? "thePopupMenuOptionsCopyToAllBoxes" : "thePopupMenuOptionsRandom");
    // The first enabled item is active, so that a screen reader reads it:
    // Copy this colour needs a colour in the box, Copy the last guess a row
    // checked before.
    QAction* const first = item(form, typed     ? "thePopupMenuOptionsCopyToAllBoxes"
                                      : row > 1 ? "thePopupMenuOptionsCopyLastGuess"
                                                : "thePopupMenuOptionsRandom");
    bool opened = false;
    QPoint openedAt;
    QAction* active = nullptr;
    PopupAnswer answer([&](QMenu* menu) {
        opened = true;
        openedAt = menu->pos();
        active = menu->activeAction();
        clickItem(menu, choice);
    });
    press(form, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(opened, extendedPopup);
    if (extendedPopup)
        QCOMPARE(active, first);
    for (int r = 1; r < row; ++r)
        for (int k = 0; k < size; ++k)
            QCOMPARE(colourPosition(theModule, guessBox(form, r, k)->colour()),
                     earlier(r)[static_cast<std::size_t>(k)]);
    if (extendedPopup) {
        // Over the cursor's box; the row filled and Check offered.
        ColourBox* cursorBox = guessBox(form, row, box);
        QCOMPARE(openedAt, cursorBox->mapToGlobal(cursorBox->rect().center()));
        const QChar filled = typed ? QChar('0' + (4 - box + 5) % 5) : QChar('0');
        QCOMPARE(shownState(form), QString("r%1 %2 @%3 check").arg(row).arg(QString(size, filled)).arg(box));
    } else {
        QCOMPARE(shownState(form),
                 QString("r%1 %2 @%3%4").arg(row).arg(rowText).arg(box).arg(typed ? " check" : ""));
    }
}

void TestKeyboardPlay::noCursorOutsideAGame() {
    FormFixture f;
    MainForm& form = *f.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Space, Qt::Key_Return, Qt::Key_Right})
        press(form, key);
    QCOMPARE(form.cursor().row(), 0);
    QVERIFY(!colourFrame(form)->isVisible());
    // Covers the largest board, including positions that the current game size does not use.
    for (int r = 1; r <= rowCount; ++r)
        for (int k = 0; k < maxPositions; ++k)
            QVERIFY(!guessBox(form, r, k)->cursorShown());
}

// Tab puts the focus on Check: the keys of play still act on the board, and
// Space presses Check as on any button.
void TestKeyboardPlay::keysWithCheckFocused() {
    KeyGame game(4, 6, {5, 5, 5, 5});
    MainForm& form = *game.form;
    // Fills the row with 0 1 2 3 first, because a disabled button cannot take the focus.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
        press(form, key);
    checkButton(form)->setFocus(Qt::TabFocusReason);
    QVERIFY(checkButton(form)->hasFocus());
    // Two Lefts go from box 3 to box 1, key 6 puts index 5 there, and Home returns the cursor to
    // box 0: 0523.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_6, Qt::Key_Home})
        QTest::keyClick(checkButton(form), key);
    QCOMPARE(shownState(form), QString("r1 0523 @0 check"));
    // With the focus on the button, Space presses it instead of opening the colour frame; the
    // guess does not match the code, so row 2 opens.
    QTest::keyClick(checkButton(form), Qt::Key_Space);
    QCOMPARE(shownState(form), QString("r2 .... @0"));
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_KeyboardPlay.moc"
