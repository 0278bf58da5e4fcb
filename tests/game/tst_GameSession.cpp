// The game session: the events it tells and what a listener reads at each,
// the operations that refuse what a game in progress must not take, and the
// end of the program.
#include "PlayFixture.h"
#include "game/GameListener.h"
#include "game/GameSession.h"
#include "game/TestMode.h"

#include <QTest>

#include <functional>

using namespace hb;
using namespace hb::test;

namespace {

// What a game history would keep of a game, read when the game ends.
struct Ending {
    std::string playerName;
    int positions = 0;
    int colours = 0;
    bool repeats = false;
    bool preview = false;
    bool timed = false;
    bool testMode = false;
    std::array<ColourValue, 8> palette{};
    // One entry per checked row, in playing order, so index 0 holds row 1.
    std::vector<std::vector<int>> guesses;
    std::vector<int> code;
    int seconds = 0;
};

class EndingReader : public GameListener {
public:
    explicit EndingReader(const GameSession& session) : session_(session) {}
    std::optional<Ending> ending;
    void gameWon(const GameResult&) override { read(); }
    void gameLost() override { read(); }

private:
    void read() {
        // Filled by position, so the order must follow the fields of Ending. The four flags are
        // all bool, and swapping two of them would still compile. The empty braces stand for the
        // guesses, which the loop adds.
        Ending e{session_.playerName(),     session_.positions(),      session_.colours(),
                 session_.repeatsAllowed(), session_.previewOn(),      session_.timed(),
                 session_.testMode(),       session_.palette(),        {},
                 session_.hiddenCode(),     session_.gameTimeSeconds()};
        // Rows count from 1, so the last checked row is included in the loop.
        for (int row = 1; row <= session_.checkedRows(); ++row)
            e.guesses.push_back(session_.checkedGuess(row));
        ending = e;
    }
    const GameSession& session_;
};

// Records, at each event, the state the session shows and what it has
// already asked of the windows and the player.
class StateAtEvents : public GameListener {
public:
    StateAtEvents(const GameSession& session, const FakeWindowManager& windows,
                  const ScriptedQuestions& questions)
        : session_(session), windows_(windows), questions_(questions) {}
    struct Seen {
        std::string event;
        bool optionsEnabled = false;
        bool iconLit = false;
        bool running = false;
        std::array<bool, 6> codeShown{};
        std::size_t windowsShown = 0;
        std::size_t questionsAsked = 0;
        int resultNumber = 0;
    };
    std::vector<Seen> seen;
    void rowChecked(int row, int, int) override { record("rowChecked " + std::to_string(row)); }
    void gameWon(const GameResult& result) override {
        record("gameWon");
        seen.back().resultNumber = result.number;
    }
    void gameLost() override { record("gameLost"); }

private:
    void record(const std::string& event) {
        // The Options submenus as the main window's presenter reads them.
        const bool options = commandsAt(session_.moment()).optionsSubmenus.value_or(true);
        seen.push_back({event, options, session_.lampLit(), session_.gameRunning(),
                        session_.board().codeShown, windows_.shown.size(), questions_.asked.size()});
    }
    const GameSession& session_;
    const FakeWindowManager& windows_;
    const ScriptedQuestions& questions_;
};

// Removes itself from the session at its first event.
class OneShotListener : public GameListener {
public:
    // Must be set before the first game starts, since the callback uses it without a null check.
    GameSession* session = nullptr;
    int events = 0;
    void gameStarted() override {
        ++events;
        // This runs while the session is still telling its listeners, so the list changes in the
        // middle of a delivery.
        session->removeListener(*this);
    }
};

struct Fixture : SessionHarness {
    RecordingListener events;

    explicit Fixture(int size = 4, int colours = 6) {
        resetModule(size, colours);
        theModule.timedGame = true;
        session.addListener(events);
    }
    void start(std::initializer_list<int> code) { startWithCode(code); }
    void guess(int row, const std::vector<int>& indices) { guessRow(row, indices); }
};

} // namespace

class TestGameSession : public QObject {
    Q_OBJECT
private slots:
    void aWonGameIsToldInOrder();
    void aListenerReadsTheWholeGameAtItsEnd();
    void aLostGameEndsAfterTenRows();
    void aQuitGameTakesNoMoreColours();
    void boxesTakeOnlyColoursInPlayOnTheLiveRow_data();
    void boxesTakeOnlyColoursInPlayOnTheLiveRow();
    void clearingABoxTakesCheckAway();
    void onlyTheOpenRowTakesChanges_data();
    void onlyTheOpenRowTakesChanges();
    void rowMenuTellsOnlyTheBoxesItChanged();
    void theGameTypeStaysWhileAGameRuns();
    void aListenerMayLeaveWhileTold();
    void theProgramEndsOnce();
    void anEndAskedDuringAQuestionWaitsForTheOperation();
    void aWinIsToldWithItsStateBeforeTheResultsWindow();
    void aLossIsToldWithItsStateBeforeTheMessage();
    void theNewGameCommandOpensTheDialog();
    void theCommandsOnOfferFollowTheGame_data();
    void theCommandsOnOfferFollowTheGame();
};

void TestGameSession::aWonGameIsToldInOrder() {
    Fixture f;
    f.start({0, 1, 2, 3});
    // Against the code 0 1 2 3, the 2 is in place (one black), 1 and 0 are swapped (two whites)
    // and 5 is not in the code, hence "rowChecked 1 1 2": row, blacks, whites.
    f.guess(1, {1, 0, 2, 5});
    f.guess(2, {0, 1, 2, 3});
    const std::vector<std::string> expected = {"gameStarted",    "boxChanged 1 0",   "boxChanged 1 1",
                                               "boxChanged 1 2", "boxChanged 1 3",   "rowChecked 1 1 2",
                                               "boxChanged 2 0", "boxChanged 2 1",   "boxChanged 2 2",
                                               "boxChanged 2 3", "rowChecked 2 4 0", "gameWon"};
    QCOMPARE(f.events.log, expected);
    QVERIFY(!f.session.gameRunning());
    QCOMPARE(f.windows.shown, std::vector<Window>{Window::gameEnd});
    QVERIFY(f.session.result().has_value());
}

void TestGameSession::aListenerReadsTheWholeGameAtItsEnd() {
    Fixture f(6, 8);
    theModule.playerName = "Ann";
    theModule.colourPreview = true;
    theModule.colourRepetition = false;
    EndingReader reader(f.session);
    // Added before the start, next to the fixture's own recorder, so both are told of the same
    // game.
    f.session.addListener(reader);
    f.start({7, 6, 5, 4, 3, 2});
    // The clock and the timer tick move together, once per second. Going past 60 shows that the
    // time is given in whole seconds and does not start again at a minute.
    for (int i = 0; i < 65; ++i) {
        f.clock.advanceSecond();
        f.session.gameTimerTick();
    }
    // A wrong first guess keeps the game going, so the reader has two rows to collect in order.
    f.guess(1, {0, 1, 2, 3, 4, 5});
    f.guess(2, {7, 6, 5, 4, 3, 2});

    QVERIFY(reader.ending.has_value());
    const Ending& e = *reader.ending;
    QCOMPARE(e.playerName, "Ann");
    QCOMPARE(e.positions, 6);
    QCOMPARE(e.colours, 8);
    QVERIFY(!e.repeats);
    QVERIFY(e.preview);
    QVERIFY(e.timed);
    QVERIFY(!e.testMode);
    QCOMPARE(e.palette, defaultPalette);
    QCOMPARE(e.guesses, (std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5}, {7, 6, 5, 4, 3, 2}}));
    QCOMPARE(e.code, (std::vector<int>{7, 6, 5, 4, 3, 2}));
    QCOMPARE(e.seconds, 65);
    QVERIFY(f.session.checkedGuess(3).empty()); // a row never checked
}

void TestGameSession::aLostGameEndsAfterTenRows() {
    Fixture f;
    theModule.timedGame = false;
    theModule.gameSeconds = 9; // left by an earlier timed game
    f.start({0, 0, 0, 0});
    // No guess shares a colour with the code, so each row gets no marks and only the tenth check
    // can end the game.
    for (int row = 1; row <= 10; ++row)
        f.guess(row, {1, 1, 1, 1});
    QCOMPARE(f.events.count("rowChecked 10 0 0"), 1);
    QCOMPARE(f.events.log.back(), "gameLost");
    QCOMPARE(f.events.count("gameWon"), 0);
    QCOMPARE(f.session.checkedRows(), 10);
    QCOMPARE(f.questions.asked.size(), std::size_t(1)); // the loss message
    QVERIFY(!f.session.result().has_value());
    // The 9 seconds set before the start must not be reported as the time of this untimed game.
    QCOMPARE(f.session.gameTimeSeconds(), 0);
}

void TestGameSession::aQuitGameTakesNoMoreColours() {
    Fixture f;
    f.start({0, 1, 2, 3});
    f.session.putColour(1, 0, 4);
    f.session.quitGame();
    QCOMPARE(f.events.log.back(), "gameQuit");
    // Counted after gameQuit was told, so the three calls that follow must add nothing to the log.
    const std::size_t told = f.events.log.size();
    f.session.putColour(1, 1, 4);
    f.session.check();
    f.session.quitGame(); // no game to quit
    QCOMPARE(f.events.log.size(), told);
    // The refused colour must not have reached the board either, not just gone untold.
    QCOMPARE(f.session.board().row(1).boxes[1], theModule.emptyBoxColour);
}

void TestGameSession::onlyTheOpenRowTakesChanges_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("taken");
    // States: "checked" has row 1 checked and row 2 open; "quit" and "lost"
    // end the game first.
    const QStringList operations = {"put", "clear", "copy to all", "copy last guess", "random guess"};
    for (const QString& op : operations) {
        const QByteArray o = op.toUtf8();
        QTest::addRow("%s on the open row", o.data()) << op << "checked" << 2 << true;
        QTest::addRow("%s on the checked row", o.data()) << op << "checked" << 1 << false;
        QTest::addRow("%s on a row not reached", o.data()) << op << "checked" << 3 << false;
        QTest::addRow("%s after a quit", o.data()) << op << "quit" << 1 << false;
        QTest::addRow("%s after a loss", o.data()) << op << "lost" << 10 << false;
    }
}

// Whatever references a window or a key path left behind, no operation
// changes a row that is not the open one.
void TestGameSession::onlyTheOpenRowTakesChanges() {
    QFETCH(QString, operation);
    QFETCH(QString, state);
    QFETCH(int, row);
    QFETCH(bool, taken);
    Fixture f;
    theModule.extendedPopupMenu = true;
    f.start({5, 5, 5, 5});
    if (state == "lost") {
        // Each row unlike the one before, so that a copy would show.
        for (int r = 1; r <= 10; ++r)
            f.guess(r, {r % 5, 1, 2, 3});
        QVERIFY(!f.session.gameRunning());
    } else {
        // The check leaves the box references on row 1's last box.
        f.guess(1, {0, 1, 2, 3});
        if (row == 2) {
            // Row 2 half typed, so that every operation changes it.
            f.session.putColour(2, 0, 4);
            f.session.putColour(2, 1, 4);
        }
        if (state == "quit")
            f.session.quitGame();
    }
    // The pointer path selects the target box first; here the selection is
    // aimed at `row` and refused where the row takes no input.
    f.session.pointerOverBox(row, 2);
    f.session.closeColourFrame();
    std::vector<std::vector<ColourValue>> before;
    for (const BoardRow& r : f.session.board().rows)
        before.emplace_back(r.boxes.begin(), r.boxes.end());
    const std::size_t told = f.events.log.size();
    if (operation == "put")
        f.session.putColour(row, 2, 3);
    else if (operation == "clear")
        f.session.clearBox(row, 0);
    else if (operation == "copy to all")
        f.session.copyToAllBoxes();
    else if (operation == "copy last guess")
        f.session.copyLastGuess();
    else
        f.session.randomGuess();
    std::vector<std::vector<ColourValue>> after;
    for (const BoardRow& r : f.session.board().rows)
        after.emplace_back(r.boxes.begin(), r.boxes.end());
    for (int r = 1; r <= rowCount; ++r) {
        const bool changed =
            after[static_cast<std::size_t>(r - 1)] != before[static_cast<std::size_t>(r - 1)];
        QCOMPARE(changed, taken && r == row);
    }
    QCOMPARE(f.events.log.size() > told, taken);
}

void TestGameSession::boxesTakeOnlyColoursInPlayOnTheLiveRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("taken");
    QTest::addRow("live box") << 1 << 3 << 5 << true;
    QTest::addRow("colour beyond the six in play") << 1 << 0 << 6 << false;
    QTest::addRow("negative colour") << 1 << 0 << -1 << false;
    // With four positions the valid ones are 0 to 3, so 4 is the first one outside.
    QTest::addRow("position beyond the game size") << 1 << 4 << 0 << false;
    QTest::addRow("row not reached") << 2 << 0 << 0 << false;
    QTest::addRow("no such row") << 11 << 0 << 0 << false;
}

void TestGameSession::boxesTakeOnlyColoursInPlayOnTheLiveRow() {
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(int, colour);
    QFETCH(bool, taken);
    Fixture f;
    f.start({0, 1, 2, 3});
    // Drops gameStarted, so that the log holds only what the one putColour tells.
    f.events.log.clear();
    f.session.putColour(row, position, colour);
    QCOMPARE(f.events.count("boxChanged " + std::to_string(row) + " " + std::to_string(position)),
             taken ? 1 : 0);
    // The whole log is counted as well, so a refused colour cannot tell some other event and an
    // accepted one tells nothing more.
    QCOMPARE(f.events.log.size(), std::size_t(taken ? 1 : 0));
}

void TestGameSession::clearingABoxTakesCheckAway() {
    Fixture f;
    f.start({0, 1, 2, 3});
    for (int k = 0; k < 4; ++k)
        f.session.putColour(1, k, 5);
    QVERIFY(f.session.checkOnOffer());
    f.session.clearBox(1, 2);
    QCOMPARE(f.events.log.back(), "boxChanged 1 2");
    QCOMPARE(f.session.board().row(1).boxes[2], theModule.emptyBoxColour);
    QVERIFY(!f.session.checkOnOffer());
    f.session.check(); // ignored: the row is not full
    QCOMPARE(f.events.count("rowChecked 1 0 0"), 0);
    f.session.putColour(1, 2, 5);
    QVERIFY(f.session.checkOnOffer());
}

void TestGameSession::rowMenuTellsOnlyTheBoxesItChanged() {
    Fixture f;
    f.start({0, 1, 2, 3});
    f.session.putColour(1, 0, 4);
    f.session.putColour(1, 2, 4);
    // Put last on purpose: it makes position 1 the current box, whose colour is copied. Positions
    // 0 and 2 already hold colour 4, so only position 3 changes and is told.
    f.session.putColour(1, 1, 4); // the current box
    f.events.log.clear();
    f.session.copyToAllBoxes();
    QCOMPARE(f.events.log, std::vector<std::string>{"boxChanged 1 3"});
}

void TestGameSession::theGameTypeStaysWhileAGameRuns() {
    Fixture f;
    f.start({0, 1, 2, 3});
    f.session.chooseGameSize(6);
    f.session.chooseGameColours(8);
    QCOMPARE(theModule.gameSize, 4);
    QCOMPARE(theModule.gameColours, 6);
    // The new game dialog holds Start Game back until it closes.
    f.session.quitGame();
    // The dialog is opened only after the quit, because a running game refuses a new size or
    // number of colours, as shown above.
    f.session.newGameDialogOpened();
    QVERIFY(!f.session.startGameAllowed());
    f.session.startGame();
    QVERIFY(!f.session.gameRunning());
    f.session.chooseGameSize(6);
    QCOMPARE(theModule.gameSize, 6);
    f.session.cancelNewGameDialog();
    // Cancelling undoes the 6 chosen in the dialog and brings back the size from before it opened.
    QCOMPARE(theModule.gameSize, 4);
    QVERIFY(f.session.startGameAllowed());
}

void TestGameSession::aListenerMayLeaveWhileTold() {
    Fixture f;
    OneShotListener once;
    once.session = &f.session;
    f.session.addListener(once);
    f.start({0, 1, 2, 3});
    f.session.quitGame();
    // The second start is the real test: a listener still on the list would count 2.
    f.start({0, 1, 2, 3});
    QCOMPARE(once.events, 1);
    QCOMPARE(f.events.count("gameStarted"), 2); // the others still told
}

void TestGameSession::theProgramEndsOnce() {
    Fixture f;
    theModule.playerName = std::string(build::testModeCode);
    f.session.endProgram();
    f.session.endProgram(); // a signal arriving after Exit
    QCOMPARE(f.events.count("programEnding"), 1);
    // The second call must not commit the store again, nor end the program a second time.
    QCOMPARE(f.store.commits, 1);
    QCOMPARE(f.windows.endProgramCalls, 1);
    QCOMPARE(theModule.playerName, ""); // a test-mode name is never saved
}

// Exit or a signal while the loss message waits: the check runs to its end
// on the board it began on, and only then is the program ended and saved.
void TestGameSession::anEndAskedDuringAQuestionWaitsForTheOperation() {
    Fixture f;
    f.start({0, 0, 0, 0});
    for (int row = 1; row < 10; ++row)
        f.guess(row, {1, 1, 1, 1});
    bool boardKept = false;
    f.questions.whileAsking = [&] {
        f.session.endProgram();
        QCOMPARE(f.store.commits, 0);
        QCOMPARE(f.windows.endProgramCalls, 0);
        boardKept = f.session.board().row(10).markShown[0];
    };
    f.guess(10, {1, 1, 1, 1});
    QVERIFY(boardKept);
    QCOMPARE(f.questions.asked.size(), std::size_t(1));
    QCOMPARE(f.store.commits, 1);
    QCOMPARE(f.windows.endProgramCalls, 1);
    QCOMPARE(f.events.count("programEnding"), 1);
    const auto lost = std::find(f.events.log.begin(), f.events.log.end(), "gameLost");
    const auto ending = std::find(f.events.log.begin(), f.events.log.end(), "programEnding");
    QVERIFY(lost < ending);
}

// Four markers with the preview aid: row 3 uncovers code box 0, and the
// win on row 4 is told with the options back, the lamp lit and the whole
// code shown, before the results window is asked for.
void TestGameSession::aWinIsToldWithItsStateBeforeTheResultsWindow() {
    Fixture f;
    theModule.colourPreview = true;
    StateAtEvents state(f.session, f.windows, f.questions);
    f.session.addListener(state);
    f.start({0, 1, 2, 3});
    for (int row = 1; row <= 3; ++row)
        f.guess(row, {5, 5, 5, 5});
    f.guess(4, {0, 1, 2, 3});

    QCOMPARE(state.seen.size(), std::size_t(5));
    const auto& third = state.seen[2];
    QCOMPARE(third.event, "rowChecked 3");
    QVERIFY(third.codeShown[0] && !third.codeShown[1]);
    QVERIFY(third.running && !third.optionsEnabled);
    for (const auto& at : {state.seen[3], state.seen[4]}) {
        QVERIFY2(at.optionsEnabled && at.iconLit && !at.running, at.event.c_str());
        QCOMPARE(at.codeShown, (std::array<bool, 6>{true, true, true, true, false, false}));
        QCOMPARE(at.windowsShown, std::size_t(0));
    }
    QCOMPARE(state.seen[4].event, "gameWon");
    QCOMPARE(state.seen[4].resultNumber, f.session.result()->number);
    QCOMPARE(f.windows.shown, std::vector<Window>{Window::gameEnd});
    QVERIFY(f.questions.asked.empty());
}

// The tenth wrong row: told lost with the code shown, the timer stopped and
// the options back; the loss message follows, and finds the same.
void TestGameSession::aLossIsToldWithItsStateBeforeTheMessage() {
    Fixture f;
    StateAtEvents state(f.session, f.windows, f.questions);
    f.session.addListener(state);
    f.start({0, 1, 2, 3});
    for (int row = 1; row < 10; ++row)
        f.guess(row, {5, 5, 5, 5});
    bool shownWhileAsked = false;
    f.questions.whileAsking = [&] {
        shownWhileAsked = f.session.board().codeShown[3] && !theModule.timerRunning &&
                          commandsAt(f.session.moment()).optionsSubmenus.value_or(false);
    };
    f.guess(10, {5, 5, 5, 5});

    const auto& lost = state.seen.back();
    QCOMPARE(lost.event, "gameLost");
    QVERIFY(lost.optionsEnabled && !lost.iconLit && !lost.running);
    QCOMPARE(lost.codeShown, (std::array<bool, 6>{true, true, true, true, false, false}));
    QCOMPARE(lost.questionsAsked, std::size_t(0));
    QVERIFY(shownWhileAsked);
    QCOMPARE(f.questions.asked.size(), std::size_t(1));
    QCOMPARE(f.questions.asked[0].text,
             std::string("You have been unable to break the code in ten attempts. Better luck next time!"));
    QCOMPARE(f.questions.asked[0].style, 64);
    QCOMPARE(f.questions.asked[0].title, std::string("Task not completed"));
    QVERIFY(f.windows.shown.empty());
}

void TestGameSession::theNewGameCommandOpensTheDialog() {
    Fixture f;
    f.start({1, 2, 3, 4});
    f.session.newGameCommand(); // refused while the game runs
    QCOMPARE(f.windows.newGameFromMenu, 0);
    f.guess(1, {1, 2, 3, 4}); // won
    f.session.newGameCommand();
    QCOMPARE(f.windows.newGameFromMenu, 1);
    QVERIFY(!f.session.checkShown());
}

// What the Game menu and the Options submenus offer after each moment of a
// game, reached through the session's operations. "after New Game"
// follows a won game; "options kept" follows a quit game whose options
// were back, and the New Game command leaves them as it finds them.
void TestGameSession::theCommandsOnOfferFollowTheGame_data() {
    QTest::addColumn<QString>("moments");
    QTest::addColumn<bool>("startGame");
    QTest::addColumn<bool>("quitGame");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("options");
    QTest::newRow("window created") << "" << true << false << true << true;
    QTest::newRow("Start Game") << "start" << false << true << false << false;
    QTest::newRow("game won") << "start win" << true << false << true << true;
    QTest::newRow("game lost") << "start lose" << true << false << true << true;
    QTest::newRow("Quit Game") << "start quit" << true << false << true << true;
    QTest::newRow("New Game after a win") << "start win new" << true << false << true << true;
    QTest::newRow("New Game during a game is refused") << "start new" << false << true << false << false;
}

void TestGameSession::theCommandsOnOfferFollowTheGame() {
    QFETCH(QString, moments);
    QFETCH(bool, startGame);
    QFETCH(bool, quitGame);
    QFETCH(bool, newGame);
    QFETCH(bool, options);
    Fixture f;
    for (const QString& moment : moments.split(' ', Qt::SkipEmptyParts)) {
        if (moment == "start")
            f.start({0, 1, 2, 3});
        else if (moment == "win")
            f.guess(1, {0, 1, 2, 3});
        else if (moment == "lose")
            for (int row = 1; row <= 10; ++row)
                f.guess(row, {5, 5, 5, 5});
        else if (moment == "quit")
            f.session.quitGame();
        else if (moment == "new")
            f.session.newGameCommand();
    }
    const CommandsOnOffer offer = commandsAt(f.session.moment());
    QCOMPARE(offer.startGame, startGame);
    QCOMPARE(f.session.startGameAllowed(), startGame);
    QCOMPARE(offer.quitGame, quitGame);
    QCOMPARE(f.session.gameRunning(), quitGame);
    QCOMPARE(offer.newGame, newGame);
    QCOMPARE(offer.optionsSubmenus.value_or(true), options);
}

QTEST_MAIN(TestGameSession)
#include "tst_GameSession.moc"
