// The board as the window is created, set up (setupBoard), started (Start
// Game) and cleared by the New Game command.
#include "PlayFixture.h"

#include "BuildConfig.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

// Differs from the grey 0x808080 of a cleared box, so a box that setupBoard leaves alone can be
// told from one it resets.
constexpr ColourValue stale = 0x0000FF; // a colour left over from an earlier game

// Every row hidden and enabled, no mark shown.
void verifyClearedRows(const GameSession& model) {
    // Rows are numbered from 1 and boxes from 0. The six positions are checked whatever the game
    // size, since a four-marker game must also hide the last two.
    for (int r = 1; r <= 10; ++r)
        for (std::size_t k = 0; k < 6; ++k) {
            QVERIFY(!model.board().row(r).boxShown[k]);
            QVERIFY(model.board().row(r).boxEnabled[k]);
            QVERIFY(!model.board().row(r).markShown[k]);
        }
}

// A board as a finished game leaves it: rows shown, disabled, coloured, marked.
void dirty(GameSession& model) {
    // Writes straight to the board through SessionTestAccess, without playing a game. The shown,
    // enabled and mark flags get the opposite of what verifyClearedRows expects, so a flag that is
    // not reset fails the check.
    for (BoardRow& row : SessionTestAccess::board(model).rows) {
        row.boxes.fill(stale);
        row.boxShown.fill(true);
        row.boxEnabled.fill(false);
        row.markShown.fill(true);
        row.marks.fill(0x000000);
    }
    SessionTestAccess::board(model).codeShown.fill(true);
    SessionTestAccess::setShown(model, false, true, true);
}

} // namespace

// The tests share the global theModule, which holds the settings and the time, while each builds
// its own GameHarness around a session.
class TestStartGame : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test and again before each data row, so settings changed by
    // one case do not reach the next.
    void init() { resetModule(); }

    void windowCreationState();
    void setupBoardClears_data();
    void setupBoardClears();
    void startGameOpensRowOne_data();
    void startGameOpensRowOne();
    void startGameTimerOnlyWhenTimed();
    void startGameIgnoredDuringAGame();
    void newGameCommandClearsTheBoard();
    void setupNewGameLayoutAndTestModeCode_data();
    void setupNewGameLayoutAndTestModeCode();
};

void TestStartGame::windowCreationState() {
    GameHarness h;
    GameSession& model = h.session;
    for (int r = 1; r <= 10; ++r) {
        const BoardRow& row = model.board().row(r);
        QCOMPARE(row.state(4), RowState::hidden);
        for (std::size_t k = 0; k < 6; ++k) {
            QCOMPARE(row.boxes[k], 0x808080);
            QVERIFY(row.boxEnabled[k]);
            QVERIFY(!row.markShown[k]);
            QCOMPARE(row.marks[k], markPanelDesignColour);
        }
    }
    for (bool shown : model.board().codeShown)
        QVERIFY(!shown);
    QVERIFY(!model.checkShown());
    QVERIFY(!model.checkOnOffer());
    // The time field itself is visible but empty at creation; only its label is hidden. setupBoard
    // later hides both.
    QVERIFY(model.gameTimeShown());
    QVERIFY(model.gameTimeText().empty());
    QVERIFY(!model.gameTimeLabelShown());
    QCOMPARE(model.moment(), GameMoment::windowCreated);
    QVERIFY(model.startGameAllowed() && !model.gameRunning());
    QCOMPARE(model.checkedRows(), 0);
    QVERIFY(!model.lampLit());
    QVERIFY(!model.sixMarkerLayout());
    QVERIFY(!model.gridLinesShown());
    QVERIFY(!model.frameShown());
    QVERIFY(!model.gameTimerRunning());
}

// setupBoard(True) and setupBoard(False) leave the same boxes, marks and
// labels; only the grid lines differ. Positions beyond the game size keep
// their colours; the code boxes stay shown only for the test-mode player.
void TestStartGame::setupBoardClears_data() {
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("player");
    QTest::addColumn<bool>("codeStaysShown");

    const QString testMode = build::testModeCode;
    // Both flags run through the same six cases, which shows that the flag affects nothing but the
    // grid lines.
    for (bool flag : {true, false}) {
        const char* f = flag ? "True" : "False";
        QTest::addRow("%s, four markers", f) << flag << 4 << "Ann" << false;
        QTest::addRow("%s, six markers", f) << flag << 6 << "Ann" << false;
        QTest::addRow("%s, four markers, test mode", f) << flag << 4 << testMode << true;
        QTest::addRow("%s, six markers, test mode", f) << flag << 6 << testMode << true;
        QTest::addRow("%s, empty name", f) << flag << 4 << "" << false;
        // The player name is matched with regard to case, so the lower-case form counts as an
        // ordinary name. The row tells the two apart only while the code contains a capital
        // letter.
        QTest::addRow("%s, test-mode code in lower case", f) << flag << 4 << testMode.toLower() << false;
    }
}

void TestStartGame::setupBoardClears() {
    QFETCH(bool, flag);
    QFETCH(int, size);
    QFETCH(QString, player);
    QFETCH(bool, codeStaysShown);

    resetModule(size, 6);
    theModule.playerName = player.toStdString();
    GameHarness h;
    GameSession& model = h.session;
    dirty(model);
    // The first argument is the opposite of the flag under test, so the grid lines have to change
    // for the check below to pass.
    SessionTestAccess::setShown(model, !flag, true, false);
    SessionTestAccess::setupBoard(model, flag);

    QCOMPARE(model.gridLinesShown(), flag);
    verifyClearedRows(model);
    // Colours are reset only within the game size: with four markers, boxes 0 to 3 turn grey and 4
    // and 5 keep the stale colour, although their shown flags are cleared as well.
    for (int r = 1; r <= 10; ++r)
        for (std::size_t k = 0; k < 6; ++k)
            QCOMPARE(model.board().row(r).boxes[k], k < static_cast<std::size_t>(size) ? 0x808080 : stale);
    QVERIFY(!model.gameTimeLabelShown());
    QVERIFY(!model.gameTimeShown());
    // dirty() showed all six code boxes, so the ones beyond the game size must be hidden even in
    // test mode: size 4 leaves 0 to 3 shown.
    for (std::size_t k = 0; k < 6; ++k)
        QCOMPARE(model.board().codeShown[k], codeStaysShown && k < static_cast<std::size_t>(size));
}

void TestStartGame::startGameOpensRowOne_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("testMode");
    QTest::newRow("four markers") << 4 << false;
    QTest::newRow("six markers") << 6 << false;
    QTest::newRow("four markers, test mode") << 4 << true;
    QTest::newRow("six markers, test mode") << 6 << true;
}

void TestStartGame::startGameOpensRowOne() {
    QFETCH(int, size);
    QFETCH(bool, testMode);
    resetModule(size, 6);
    if (testMode)
        theModule.playerName = build::testModeCode;
    // A value other than 1 shows that startGame() moves the session's own currentRow() to 1 and
    // leaves this one alone.
    theModule.currentRow = 7; // left by the last game
    GameHarness h;
    GameSession& model = h.session;
    dirty(model);                           // the lamp lit too
    SessionTestAccess::setupNewGame(model); // as Play does: the test-mode player sees the code
    SessionTestAccess::setReferences(model, 7, 3);
    // A reference, not a copy, so that the draws made by the session are seen in the count at the
    // end.
    ScriptedRandom& random = h.random;
    model.startGame();

    QCOMPARE(model.moment(), GameMoment::gameStarted);
    QVERIFY(model.gameRunning() && !model.startGameAllowed());
    QCOMPARE(model.checkedRows(), 0);
    // Check is visible from the start but not on offer, because row 1 has no guess in it yet.
    QVERIFY(model.checkShown());
    QVERIFY(!model.checkOnOffer());
    QVERIFY(!model.lampLit());
    QVERIFY(model.gridLinesShown());
    QCOMPARE(model.currentRow(), 1);
    QCOMPARE(model.nextRow(), 2);
    // The pointer, not Start Game, sets these.
    QCOMPARE(theModule.currentRow, 7);
    QCOMPARE(model.markRow(), 7);
    QCOMPARE(model.currentBox(), 3);

    QCOMPARE(activeRow(model), 1);
    for (std::size_t k = 0; k < 6; ++k) {
        // With four markers, boxes 4 and 5 of row 1 stay hidden although dirty() had shown them;
        // the code boxes follow the same limit but need test mode too.
        const bool inPlay = k < static_cast<std::size_t>(size);
        QCOMPARE(model.board().row(1).boxShown[k], inPlay);
        QCOMPARE(model.board().codeShown[k], testMode && inPlay);
    }
    for (int r = 2; r <= 10; ++r)
        QCOMPARE(model.board().row(r).state(size), RowState::hidden);
    // One draw for each position of the code, so 4 or 6. The count covers setupNewGame() as well,
    // which therefore draws nothing of its own.
    QCOMPARE(random.draws, size);
}

void TestStartGame::startGameTimerOnlyWhenTimed() {
    FakeClock clock;
    // A value other than zero tells the two cases apart: an untimed start leaves the 12 in place,
    // a timed one sets it to 0.
    theModule.gameMinutes = 12; // as the last timed game left it

    theModule.timedGame = false;
    GameHarness u;
    GameSession& untimed = u.session;
    untimed.startGame();
    QVERIFY(!untimed.gameTimerRunning());
    QVERIFY(!untimed.gameTimeLabelShown() && !untimed.gameTimeShown());
    QCOMPARE(theModule.gameMinutes, 12);

    theModule.timedGame = true;
    // A second harness is needed because the first session is now in a game, where startGame() is
    // ignored.
    GameHarness t;
    // Must be set before startGame(), which records the current second as the one that later
    // changes are measured from.
    t.clock.second = 42;
    GameSession& timed = t.session;
    timed.startGame();
    QVERIFY(timed.gameTimerRunning());
    QVERIFY(theModule.timerRunning);
    QVERIFY(timed.gameTimeLabelShown() && timed.gameTimeShown());
    QCOMPARE(theModule.gameMinutes, 0);
    QCOMPARE(theModule.lastClockSecond, 42);
}

// Start Game is disabled during a game; a stray call must not redraw the code.
void TestStartGame::startGameIgnoredDuringAGame() {
    GameHarness h;
    GameSession& model = h.session;
    h.start({1, 2, 3, 4});
    // A copy, so a redraw of the board's code could not change the value it is compared with.
    const auto code = model.board().hiddenCode;
    // The new script starts its count at 0 and would give a different code, so a redraw would show
    // both in the count and in the comparison.
    h.random = ScriptedRandom(drawsFor({0, 0, 0, 0}, 6));
    model.startGame();
    QCOMPARE(h.random.draws, 0);
    QVERIFY(model.board().hiddenCode == code);
}

void TestStartGame::newGameCommandClearsTheBoard() {
    GameHarness g;
    g.start({1, 2, 3, 4});
    g.guess({1, 2, 3, 4}); // won

    // The win has ended the game and left the code and row 1 shown, so the checks below prove that
    // the command itself hides them.
    g.session.newGameCommand();
    QCOMPARE(g.session.moment(), GameMoment::newGameCommand);
    QVERIFY(!g.session.gameRunning() && g.session.startGameAllowed());
    QVERIFY(!g.session.checkShown() && !g.session.checkOnOffer());
    QVERIFY(!g.session.gridLinesShown());
    verifyClearedRows(g.session);
    for (bool shown : g.session.board().codeShown)
        QVERIFY(!shown);
    // The dialog, asked of the window manager once the board is clear.
    QCOMPARE(g.windows.newGameFromMenu, 1);
}

void TestStartGame::setupNewGameLayoutAndTestModeCode_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<bool>("sixLayout");
    QTest::newRow("four") << 4 << false << false;
    QTest::newRow("six") << 6 << false << true;
    QTest::newRow("four, test mode") << 4 << true << false;
    QTest::newRow("six, test mode") << 6 << true << true;
    // Only the layout is tested here: a size of 5 takes the six-marker layout, and without test
    // mode no code box is shown.
    QTest::newRow("stored 5 counts as six") << 5 << false << true;
}

void TestStartGame::setupNewGameLayoutAndTestModeCode() {
    QFETCH(int, size);
    QFETCH(bool, testMode);
    QFETCH(bool, sixLayout);
    resetModule(size, 6);
    if (testMode)
        theModule.playerName = build::testModeCode;
    GameHarness h;
    GameSession& model = h.session;
    SessionTestAccess::board(model).codeShown.fill(true); // as a six-marker game in test mode leaves them
    SessionTestAccess::setupNewGame(model);
    QCOMPARE(model.sixMarkerLayout(), sixLayout);
    // In test mode with four markers, boxes 0 to 3 are shown and 4 and 5, filled in above, must be
    // hidden; without test mode all six must be.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(model.board().codeShown[static_cast<std::size_t>(k)], testMode && k < size);
}

// Supplies main() with a QCoreApplication, so the tests need no display. The .moc include is
// needed because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestStartGame)
#include "tst_StartGame.moc"
