// Whole games through the model: won, lost and quit, with the menu states
// after each and what the end of a game shows.
#include "PlayFixture.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

// Drives a MainFormModel directly, with no window: startWithCode sets the hidden code, guess fills
// and checks a row, and the tests compare the outcome and the model's state. The two Menus
// constants and verifyEnded hold what is expected during a game and after one. theModule is global
// and shared by the tests, so init resets it first, and the tests that vary the row size reset it
// again before building their harness. The lost game is checked in two steps, marking and
// completing, to look at the state in between.
struct Menus {
    bool start, quit, newGame, options;
};

void verifyMenus(const GameSession& m, Menus expected) {
    // The menus follow the table at the game's moment (the main window's
    // presenter applies it); no dialog is open here.
    const CommandsOnOffer offer = commandsAt(m.moment());
    QCOMPARE(offer.startGame && m.startGameAllowed(), expected.start);
    QCOMPARE(offer.quitGame, expected.quit);
    QCOMPARE(m.gameRunning(), expected.quit);
    QCOMPARE(offer.newGame, expected.newGame);
    QCOMPARE(offer.optionsSubmenus.value_or(true), expected.options);
}

// In the order start, quit, new game, options: while a game runs, quitting is the one choice open.
constexpr Menus inGame{false, true, false, false};
// Holds before the first game as well as after a won, lost or quit one.
constexpr Menus noGame{true, false, true, true};

// No row takes input and the code is fully shown.
void verifyEnded(const GameSession& m, int size) {
    QCOMPARE(activeRow(m), 0);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(m.board().codeShown[static_cast<std::size_t>(k)], k < size);
    QVERIFY(!m.checkOnOffer());
    QVERIFY(!m.gameTimerRunning());
    QVERIFY(m.gameTimeLabelShown() && m.gameTimeShown());
}

using Game = GameHarness;

} // namespace

class TestWholeGames : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each of its data rows.
    void init() {
        resetModule();
        theModule.timedGame = true;
    }

    void winOnRow_data();
    void winOnRow();
    void lossAfterRowTen_data();
    void lossAfterRowTen();
    void quitGame();
    void quitIgnoredWithoutAGame();
    void checkWithoutAFullRowDoesNothing();
    void copyLastGuessOffOnRowOneOfEveryGame();
    void nextGameAfterAWin();
};

// Row 1 wins without a wrong guess before it; row 10 shows that a right guess on the last row
// counts as won, not lost.
void TestWholeGames::winOnRow_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("winningRow");
    QTest::newRow("four markers, row 3") << 4 << 3;
    QTest::newRow("four markers, row 1") << 4 << 1;
    QTest::newRow("four markers, row 10") << 4 << 10;
    QTest::newRow("six markers, row 3") << 6 << 3;
    QTest::newRow("six markers, row 10") << 6 << 10;
}

void TestWholeGames::winOnRow() {
    QFETCH(int, size);
    QFETCH(int, winningRow);
    resetModule(size, 8);
    theModule.timedGame = true;
    Game g;
    g.start({7, 6, 5, 4, 3, 2});
    const std::vector<int> code{7, 6, 5, 4, 3, 2};
    const std::vector<int> wrong{0, 0, 0, 0, 0, 0};
    for (int r = 1; r < winningRow; ++r) {
        verifyMenus(g.session, inGame);
        QCOMPARE(g.guess({wrong.begin(), wrong.begin() + size}), CheckOutcome::goOn);
        QCOMPARE(activeRow(g.session), r + 1);
        QCOMPARE(g.session.board().row(r).state(size), RowState::marked);
        QVERIFY((g.session.checkedRows() > 0));
        QVERIFY(!g.session.checkOnOffer());
        QVERIFY(g.session.gameTimerRunning());
        QVERIFY(!g.session.board().codeShown[0]);
    }
    QCOMPARE(g.guess({code.begin(), code.begin() + size}), CheckOutcome::won);

    verifyEnded(g.session, size);
    verifyMenus(g.session, noGame);
    QVERIFY(g.session.lampLit());
    QCOMPARE(theModule.currentRow, winningRow); // the number of guesses
    // The results window, asked of the window manager (the order of events
    // and acts: tst_GameSession).
    QCOMPARE(g.windows.shown, std::vector<Window>{Window::gameEnd});
    QVERIFY(g.questions.asked.empty());
    QVERIFY(!theModule.timerRunning);
    QCOMPARE(g.session.board().row(winningRow).state(size), RowState::marked);
    for (int k = 0; k < size; ++k)
        QCOMPARE(g.session.board().row(winningRow).marks[static_cast<std::size_t>(k)],
                 theModule.blackMarkColour);
}

void TestWholeGames::lossAfterRowTen_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("four markers") << 4;
    QTest::newRow("six markers") << 6;
}

void TestWholeGames::lossAfterRowTen() {
    QFETCH(int, size);
    resetModule(size, 6);
    theModule.timedGame = true;
    Game g;
    g.start({1, 2, 3, 4, 5, 0});
    const std::vector<int> wrong(static_cast<std::size_t>(size), 0);
    for (int r = 1; r < 10; ++r)
        QCOMPARE(g.guess(wrong), CheckOutcome::goOn);
    QVERIFY(g.questions.asked.empty());

    enterGuess(g.session, wrong);
    // When the message opens: the code is shown and the timer stopped.
    bool endedWhenAsked = false;
    g.questions.whileAsking = [&] {
        endedWhenAsked = !g.session.gameTimerRunning();
        for (int k = 0; k < size; ++k)
            endedWhenAsked = endedWhenAsked && g.session.board().codeShown[static_cast<std::size_t>(k)];
    };
    QCOMPARE(check(g.session), CheckOutcome::lost);
    QVERIFY(endedWhenAsked);

    // The loss message, the one question (its texts: tst_GameSession).
    QCOMPARE(g.questions.asked.size(), std::size_t(1));
    QVERIFY(g.windows.shown.empty());
    QVERIFY(!g.session.lampLit());
    verifyEnded(g.session, size);
    verifyMenus(g.session, noGame);
    QVERIFY((g.session.checkedRows() > 0)); // although no row is active
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(g.session.board().row(r).state(size), RowState::marked);
}

void TestWholeGames::quitGame() {
    theModule.timedGame = false; // untimed: the time labels still show the last time
    Game g;
    g.start({1, 2, 3, 4});
    QCOMPARE(g.guess({0, 0, 0, 0}), CheckOutcome::goOn);
    g.session.pointerOverBox(2, 0);
    theModule.gameMinutes = 4;
    theModule.gameSeconds = 7;
    SessionTestAccess::showTime(g.session);
    g.session.quitGame();

    verifyEnded(g.session, 4);
    verifyMenus(g.session, noGame);
    QCOMPARE(g.session.gameTimeText(), std::string("00:04:07"));
    QVERIFY(!g.session.lampLit());
    QVERIFY(g.questions.asked.empty());
    QVERIFY(g.windows.shown.empty());
    QCOMPARE(theModule.currentRow, 2);
    QCOMPARE(g.session.board().row(1).state(4), RowState::marked);
    QCOMPARE(g.session.board().row(1).marks[0], theModule.backgroundColour); // the marks stay
    QVERIFY(g.session.board().row(1).markShown[0]);
    QCOMPARE(g.session.board().row(2).state(4), RowState::marked);
    QVERIFY(!g.session.board().row(2).markShown[0]);

    // The next game starts clean with a new code.
    g.start({5, 5, 5, 5});
    QCOMPARE(g.session.board().hiddenCode[0], colour(5));
    QCOMPARE(activeRow(g.session), 1);
    QVERIFY(!g.session.board().row(1).markShown[0]);
    QVERIFY(!g.session.board().row(2).boxShown[0]);
    verifyMenus(g.session, inGame);
}

void TestWholeGames::quitIgnoredWithoutAGame() {
    Game g;
    g.session.quitGame();
    QVERIFY(!g.session.gameTimeLabelShown());
    for (bool shown : g.session.board().codeShown)
        QVERIFY(!shown);
    verifyMenus(g.session, noGame);
}

void TestWholeGames::checkWithoutAFullRowDoesNothing() {
    Game g;
    g.start({1, 2, 3, 4});
    enterGuess(g.session, {1, 2, 3}); // one box empty
    QVERIFY(!g.session.checkOnOffer());
    check(g.session);
    QCOMPARE(activeRow(g.session), 1);
    QVERIFY(!g.session.board().row(1).markShown[0]);
    QVERIFY(!(g.session.checkedRows() > 0));
}

void TestWholeGames::copyLastGuessOffOnRowOneOfEveryGame() {
    Game g;
    g.start({1, 2, 3, 4});
    QVERIFY(!(g.session.checkedRows() > 0));
    g.guess({0, 0, 0, 0});
    QVERIFY((g.session.checkedRows() > 0));
    g.guess({1, 2, 3, 4}); // won

    g.start({1, 2, 3, 4});
    QVERIFY(!(g.session.checkedRows() > 0));
    g.guess({0, 0, 0, 0});
    g.session.quitGame();
    QVERIFY((g.session.checkedRows() > 0));

    g.start({1, 2, 3, 4});
    QVERIFY(!(g.session.checkedRows() > 0));
}

// A won game lit the lamp; the next game puts it out and counts from zero.
void TestWholeGames::nextGameAfterAWin() {
    Game g;
    g.start({1, 2, 3, 4});
    g.clock.advanceSecond();
    g.session.gameTimerTick();
    g.guess({1, 2, 3, 4});
    QVERIFY(g.session.lampLit());
    QCOMPARE(theModule.gameSeconds, 1); // the final time stays

    g.start({4, 3, 2, 1});
    QVERIFY(!g.session.lampLit());
    QCOMPARE(theModule.gameSeconds, 0);
    QVERIFY(g.session.gameTimerRunning());
    QVERIFY(g.session.gameTimeLabelShown());
}

// Runs without a GUI application, since only the model is exercised.
QTEST_GUILESS_MAIN(TestWholeGames)
#include "tst_WholeGames.moc"
