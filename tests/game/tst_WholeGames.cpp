// Whole games through the model: won, lost and quit, with the menu states
// after each and what the end of a game shows.
#include "PlayFixture.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

struct Menus {
    bool start, quit, newGame, options;
};

void verifyMenus(const MainFormModel& m, Menus expected) {
    QCOMPARE(m.view().startGameEnabled(), expected.start);
    QCOMPARE(m.view().quitGameEnabled(), expected.quit);
    QCOMPARE(m.view().newGameEnabled(), expected.newGame);
    QCOMPARE(m.view().optionsSubmenusEnabled(), expected.options);
}

constexpr Menus inGame{false, true, false, false};
constexpr Menus noGame{true, false, true, true};

// No row takes input and the code is fully shown.
void verifyEnded(const MainFormModel& m, int size) {
    QCOMPARE(activeRow(m), 0);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(m.board.codeShown[static_cast<std::size_t>(k)], k < size);
    QVERIFY(!m.guessButtonEnabled);
    QVERIFY(!m.gameTimerRunning);
    QVERIFY(m.view().gameTimeLabelShown() && m.view().gameTimeShown());
}

using Game = GameHarness;

} // namespace

class TestWholeGames : public QObject {
    Q_OBJECT

private slots:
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
    startWithCode(g.model, {7, 6, 5, 4, 3, 2}, g.clock);
    const std::vector<int> code{7, 6, 5, 4, 3, 2};
    const std::vector<int> wrong{0, 0, 0, 0, 0, 0};
    for (int r = 1; r < winningRow; ++r) {
        verifyMenus(g.model, inGame);
        QCOMPARE(g.guess({wrong.begin(), wrong.begin() + size}), CheckOutcome::goOn);
        QCOMPARE(activeRow(g.model), r + 1);
        QCOMPARE(g.model.board.row(r).state(size), RowState::marked);
        QVERIFY(g.model.view().copyLastGuessEnabled());
        QVERIFY(!g.model.guessButtonEnabled);
        QVERIFY(g.model.gameTimerRunning);
        QVERIFY(!g.model.board.codeShown[0]);
    }
    QCOMPARE(g.guess({code.begin(), code.begin() + size}), CheckOutcome::won);

    verifyEnded(g.model, size);
    verifyMenus(g.model, noGame);
    QVERIFY(g.model.view().iconLit());
    QCOMPARE(theModule.currentRow, winningRow); // the number of guesses
    // The results window is the session's to open (tst_GameSession).
    QVERIFY(g.windows.shown.empty());
    QVERIFY(g.questions.asked.empty());
    QVERIFY(!theModule.timerRunning);
    QCOMPARE(g.model.board.row(winningRow).state(size), RowState::marked);
    for (int k = 0; k < size; ++k)
        QCOMPARE(g.model.board.row(winningRow).marks[static_cast<std::size_t>(k)], theModule.blackMarkColour);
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
    startWithCode(g.model, {1, 2, 3, 4, 5, 0}, g.clock);
    const std::vector<int> wrong(static_cast<std::size_t>(size), 0);
    for (int r = 1; r < 10; ++r)
        QCOMPARE(g.guess(wrong), CheckOutcome::goOn);
    QVERIFY(g.questions.asked.empty());

    enterGuess(g.model, wrong);
    const CheckOutcome outcome = g.model.markGuess();
    QCOMPARE(outcome, CheckOutcome::lost);
    // Before the message opens: the code is shown and the timer stopped.
    for (int k = 0; k < size; ++k)
        QVERIFY(g.model.board.codeShown[static_cast<std::size_t>(k)]);
    QVERIFY(!g.model.gameTimerRunning);
    g.model.completeCheck(outcome);

    // The loss message is the session's to ask (tst_GameSession).
    QVERIFY(g.questions.asked.empty());
    QVERIFY(g.windows.shown.empty());
    QVERIFY(!g.model.view().iconLit());
    verifyEnded(g.model, size);
    verifyMenus(g.model, noGame);
    QVERIFY(g.model.view().copyLastGuessEnabled()); // although no row is active
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(g.model.board.row(r).state(size), RowState::marked);
}

void TestWholeGames::quitGame() {
    theModule.timedGame = false; // untimed: the time labels still show the last time
    Game g;
    startWithCode(g.model, {1, 2, 3, 4}, g.clock);
    QCOMPARE(g.guess({0, 0, 0, 0}), CheckOutcome::goOn);
    g.model.pointerOverBox(2, 0);
    g.model.view().setGameTimeText("00:04:07");
    g.model.quitGame(g.clock);

    verifyEnded(g.model, 4);
    verifyMenus(g.model, noGame);
    QCOMPARE(g.model.view().gameTimeText(), std::string("00:04:07"));
    QVERIFY(!g.model.view().iconLit());
    QVERIFY(g.questions.asked.empty());
    QVERIFY(g.windows.shown.empty());
    QCOMPARE(theModule.currentRow, 2);
    QCOMPARE(g.model.board.row(1).state(4), RowState::marked);
    QCOMPARE(g.model.board.row(1).marks[0], theModule.backgroundColour); // the marks stay
    QVERIFY(g.model.board.row(1).markShown[0]);
    QCOMPARE(g.model.board.row(2).state(4), RowState::marked);
    QVERIFY(!g.model.board.row(2).markShown[0]);

    // The next game starts clean with a new code.
    startWithCode(g.model, {5, 5, 5, 5}, g.clock);
    QCOMPARE(g.model.board.hiddenCode[0], colour(5));
    QCOMPARE(activeRow(g.model), 1);
    QVERIFY(!g.model.board.row(1).markShown[0]);
    QVERIFY(!g.model.board.row(2).boxShown[0]);
    verifyMenus(g.model, inGame);
}

void TestWholeGames::quitIgnoredWithoutAGame() {
    Game g;
    g.model.quitGame(g.clock);
    QVERIFY(!g.model.view().gameTimeLabelShown());
    for (bool shown : g.model.board.codeShown)
        QVERIFY(!shown);
    verifyMenus(g.model, noGame);
}

void TestWholeGames::checkWithoutAFullRowDoesNothing() {
    Game g;
    startWithCode(g.model, {1, 2, 3, 4}, g.clock);
    enterGuess(g.model, {1, 2, 3}); // one box empty
    QVERIFY(!g.model.guessButtonEnabled);
    check(g.model);
    QCOMPARE(activeRow(g.model), 1);
    QVERIFY(!g.model.board.row(1).markShown[0]);
    QVERIFY(!g.model.view().copyLastGuessEnabled());
}

void TestWholeGames::copyLastGuessOffOnRowOneOfEveryGame() {
    Game g;
    startWithCode(g.model, {1, 2, 3, 4}, g.clock);
    QVERIFY(!g.model.view().copyLastGuessEnabled());
    g.guess({0, 0, 0, 0});
    QVERIFY(g.model.view().copyLastGuessEnabled());
    g.guess({1, 2, 3, 4}); // won

    startWithCode(g.model, {1, 2, 3, 4}, g.clock);
    QVERIFY(!g.model.view().copyLastGuessEnabled());
    g.guess({0, 0, 0, 0});
    g.model.quitGame(g.clock);
    QVERIFY(g.model.view().copyLastGuessEnabled());

    startWithCode(g.model, {1, 2, 3, 4}, g.clock);
    QVERIFY(!g.model.view().copyLastGuessEnabled());
}

// A won game lit the lamp; the next game puts it out and counts from zero.
void TestWholeGames::nextGameAfterAWin() {
    Game g;
    startWithCode(g.model, {1, 2, 3, 4}, g.clock);
    g.clock.advanceSecond();
    g.model.timerTick(g.clock);
    g.guess({1, 2, 3, 4});
    QVERIFY(g.model.view().iconLit());
    QCOMPARE(theModule.gameSeconds, 1); // the final time stays

    startWithCode(g.model, {4, 3, 2, 1}, g.clock);
    QVERIFY(!g.model.view().iconLit());
    QCOMPARE(theModule.gameSeconds, 0);
    QVERIFY(g.model.gameTimerRunning);
    QVERIFY(g.model.view().gameTimeLabelShown());
}

QTEST_GUILESS_MAIN(TestWholeGames)
#include "tst_WholeGames.moc"
