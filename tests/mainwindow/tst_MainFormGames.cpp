// Whole games played through the main window with pointer events, and the
// window's life around them: the menus' enabled states, the game timer,
// minimising, the first showing and the unload step.
#include "MainFormTestSupport.h"
#include "game/TestMode.h"

#include <QLabel>
#include <QMenu>

using namespace hb;
using namespace hb::test;

namespace {

// Records, at the moment a message box opens, whether the hidden code is
// on show.
class WatchingQuestions : public ScriptedQuestions {
public:
    // May stay empty: messageBox tests it first, because calling an empty std::function throws.
    std::function<void()> onMessage;
    // The hook runs before the base class records the question and answers it, so it sees the
    // window in the state the player would see behind the message.
    int messageBox(const std::string& text, int style, const std::string& title) override {
        if (onMessage)
            onMessage();
        return ScriptedQuestions::messageBox(text, style, title);
    }
};

// The defaulted comparison covers all four flags, so one QCOMPARE against inGame or noGame checks
// the whole menu state.
struct GameMenus {
    bool start, quit, newGame, options;
    bool operator==(const GameMenus&) const = default;
};

// The four option submenus fold into one flag: true needs all four enabled, and a single disabled
// one makes it false.
GameMenus gameMenus(MainForm& form) {
    bool options = true;
    for (const char* submenu :
         {"mnuOptionsGameColours", "mnuOptionsColours", "MnuOptionsGameAids", "mnuOptionsMiscOptions"})
        options = options && named<QMenu>(&form, submenu)->menuAction()->isEnabled();
    return {item(form, "mnuGameStartGame")->isEnabled(), item(form, "mnuGameQuitGame")->isEnabled(),
            item(form, "mnuGameNewGame")->isEnabled(), options};
}

// Order of the flags is start, quit, newGame, options, so during a game Quit Game alone is
// available.
constexpr GameMenus inGame{false, true, false, false};
constexpr GameMenus noGame{true, false, true, true};

// Looks only at the first positions boxes, so pass the game size. isVisible also needs the window
// itself on screen, so a form that is not shown gives false.
bool codeShown(MainForm& form, int positions) {
    bool all = true;
    for (int k = 0; k < positions; ++k)
        all = all && named<QWidget>(&form, QString("code(%1)").arg(k))->isVisible();
    return all;
}

// Checks all six positions whatever the game size. This is not the opposite of codeShown: with two
// of four boxes visible, codeShown is false and this is true.
bool anyCodeShown(MainForm& form) {
    for (int k = 0; k < 6; ++k)
        if (named<QWidget>(&form, QString("code(%1)").arg(k))->isVisible())
            return true;
    return false;
}

// Rows count from 1 and columns from 0, as in guessBox. A box is live only when it is both visible
// and enabled; a played row stays visible but is disabled.
bool anyBoxLive(MainForm& form) {
    for (int r = 1; r <= 10; ++r)
        for (int k = 0; k < 6; ++k)
            if (guessBox(form, r, k)->isVisible() && guessBox(form, r, k)->isEnabled())
                return true;
    return false;
}

// QIcon has no equality operator, so icons are drawn at one fixed size and their pixels compared.
QImage iconImage(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage();
}

QString gameTimeText(MainForm& form) {
    return named<QLabel>(&form, "theGameTime")->text();
}

} // namespace

class TestMainFormGames : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so each one starts with the
    // pointer in the same place.
    void init() { QCursor::setPos(1000, 1000); }

    void wholeGames_data();
    void wholeGames();
    void quitGame();
    void startGameClearsTheLastGame();
    void theGameTimer();
    void minimisingSuspendsTheTimer();
    void firstShowing();
    void keyboardShortcuts();
    void unloadClearsTheTestModeName_data();
    void unloadClearsTheTestModeName();
    void exitSavesOnceAndEndsTheProgram();
};

// The codes hold indices into the game's colours, so each must be below the colours column: 7 is
// the highest with eight colours, 5 with six.
void TestMainFormGames::wholeGames_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<int>("winningRow"); // 0: lost after row 10
    QTest::addRow("win on row 3") << 4 << 6 << QList<int>{1, 2, 3, 4} << 3;
    QTest::addRow("win on row 10") << 4 << 6 << QList<int>{5, 0, 5, 0} << 10;
    QTest::addRow("loss after row 10") << 4 << 6 << QList<int>{2, 2, 1, 1} << 0;
    QTest::addRow("six markers, eight colours, win on row 2") << 6 << 8 << QList<int>{7, 6, 5, 4, 3, 2} << 2;
}

void TestMainFormGames::wholeGames() {
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(QList<int>, code);
    QFETCH(int, winningRow);
    WatchingQuestions questions;
    // The watching questions replace the fake's own, so the asked messages are read from questions
    // and not from fakes. They are declared first and so outlive both the fakes and the form.
    FakeServices fakes{{.questions = &questions}};
    startRun(fakes.windows);
    // Size and colours are set after startRun and before the form is constructed, so the form is
    // built with them in place.
    theModule.gameSize = static_cast<std::int16_t>(size);
    theModule.gameColours = static_cast<std::int16_t>(colours);
    MainForm form(fakes.services);
    fakes.session.play("", false);
    form.showWindow();
    // isVisible and the pointer events that playRow sends need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    bool codeShownAtMessage = false;
    // The flag starts false and only the hook can set it, so a true value later proves both that a
    // message opened and that the code was already on show by then.
    questions.onMessage = [&] { codeShownAtMessage = codeShown(form, size); };

    // The script must be in place before Start Game, which draws the code from it.
    fakes.random.script = drawsFor(std::vector<int>(code.begin(), code.end()), colours);
    item(form, "mnuGameStartGame")->trigger();
    QCOMPARE(gameMenus(form), inGame);
    QVERIFY(!anyCodeShown(form));

    // One colour repeated that differs from the code's first position, so it can never win. For 5,
    // 0, 5, 0 it is 0, 0, 0, 0, which still hits two places; a code starting with 0 would get all
    // 1s.
    const std::vector<int> wrong(static_cast<std::size_t>(size), code[0] == 0 ? 1 : 0);
    const int lastRow = winningRow == 0 ? 10 : winningRow;
    for (int row = 1; row <= lastRow; ++row) {
        // With winningRow 0 this is never true, as rows start at 1, and all ten rows get the wrong
        // guess.
        const bool wins = row == winningRow;
        playRow(form, row, wins ? std::vector<int>(code.begin(), code.end()) : wrong);
        // The checks below hold only while the game goes on, and after row 10 there is no row 11
        // to look at.
        if (row == lastRow)
            break;
        QCOMPARE(gameMenus(form), inGame);
        QVERIFY(!anyCodeShown(form));
        // Scoring a row locks it and opens the next one. The last column, size - 1, is the one
        // looked at there, and Check stays disabled because the new row is still empty.
        QVERIFY(!guessBox(form, row, 0)->isEnabled());
        QVERIFY(guessBox(form, row + 1, size - 1)->isVisible());
        QVERIFY(guessBox(form, row + 1, size - 1)->isEnabled());
        QVERIFY(!checkButton(form)->isEnabled());
    }

    // The game is over: the code on show, no box takes input, the menus free.
    QCOMPARE(gameMenus(form), noGame);
    QVERIFY(codeShown(form, size));
    for (int k = 0; k < size; ++k)
        QCOMPARE(named<ColourBox>(&form, QString("code(%1)").arg(k))->colour(),
                 theModule.gameColourValues[static_cast<std::size_t>(code[k])]);
    QVERIFY(!anyBoxLive(form));
    QVERIFY(!checkButton(form)->isEnabled());
    QVERIFY(item(form, "thePopupMenuOptionsCopyLastGuess")->isEnabled());
    // The row does not move on after the end: it stays at 3, 10, 10 and 2 for the four data rows.
    QCOMPARE(theModule.currentRow, lastRow);
    QVERIFY(!named<QTimer>(&form, "gameTimer")->isActive());
    QVERIFY(named<QWidget>(&form, "gameTimeLabel")->isVisible());
    if (winningRow) {
        // A right guess earns one black mark for each position, so the whole winning row of marks
        // must be black.
        for (int k = 0; k < size; ++k)
            QCOMPARE(named<ColourBox>(&form, QString("guessMark%1(%2)").arg(winningRow).arg(k))->colour(),
                     theModule.blackMarkColour);
        // A win is reported by the results window and no message, a loss by one message and no
        // window.
        QCOMPARE(fakes.windows.shown, std::vector<Window>{Window::gameEnd});
        QVERIFY(questions.asked.empty());
        QCOMPARE(iconImage(form.windowIcon()), iconImage(QIcon(lampArtwork(true))));
    } else {
        QCOMPARE(questions.asked.size(), std::size_t(1));
        QCOMPARE(
            questions.asked[0].text,
            std::string("You have been unable to break the code in ten attempts. Better luck next time!"));
        QCOMPARE(questions.asked[0].title, std::string("Task not completed"));
        QCOMPARE(questions.asked[0].style, int(styleInformation));
        QVERIFY(codeShownAtMessage);
        QVERIFY(fakes.windows.shown.empty());
        QCOMPARE(iconImage(form.windowIcon()), iconImage(QIcon(lampArtwork(false))));
    }
    // Guards the icon checks above, which would pass for either outcome if the two lamps looked
    // alike.
    QVERIFY(iconImage(QIcon(lampArtwork(true))) != iconImage(QIcon(lampArtwork(false))));
}

// Quits with two rows scored and a third part filled, to show that the board is kept while
// everything that takes input is closed.
void TestMainFormGames::quitGame() {
    FormFixture f;
    MainForm& form = *f.form;
    f.fakes.random.script = drawsFor({3, 3, 0, 1}, 6);
    item(form, "mnuGameStartGame")->trigger();
    playRow(form, 1, {1, 1, 1, 1});
    playRow(form, 2, {2, 2, 2, 2});
    pickColour(form, 3, 0, 4);
    // Checked here so that the inactive timer after quitting is known to be the work of Quit Game.
    QVERIFY(named<QTimer>(&form, "gameTimer")->isActive());

    item(form, "mnuGameQuitGame")->trigger();
    QCOMPARE(gameMenus(form), noGame);
    QVERIFY(codeShown(form, 4));
    QVERIFY(!anyBoxLive(form));
    QVERIFY(!checkButton(form)->isEnabled());
    QVERIFY(!named<QTimer>(&form, "gameTimer")->isActive());
    // No message, no results window, the lamp stays unlit, the board stays.
    QVERIFY(f.fakes.questions.asked.empty());
    QVERIFY(f.fakes.windows.shown.empty());
    QCOMPARE(iconImage(form.windowIcon()), iconImage(QIcon(lampArtwork(false))));
    // The unfinished row keeps its one picked colour. Row 2 guessed 2, 2, 2, 2 against 3, 3, 0, 1,
    // so its marks are visible even though nothing matched.
    QCOMPARE(guessBox(form, 3, 0)->colour(), theModule.gameColourValues[4]);
    QVERIFY(named<QWidget>(&form, "guessMark2(0)")->isVisible());
}

void TestMainFormGames::startGameClearsTheLastGame() {
    FormFixture f;
    MainForm& form = *f.form;
    // One script feeds both games: the first takes 0, 1, 2, 3 and the second goes on with 4, 5, 4,
    // 3.
    f.fakes.random.script = drawsFor({0, 1, 2, 3, 4, 5, 4, 3}, 6);
    item(form, "mnuGameStartGame")->trigger();
    playRow(form, 1, {0, 1, 2, 3}); // won at once
    QVERIFY(codeShown(form, 4));

    item(form, "mnuGameStartGame")->trigger();
    QCOMPARE(gameMenus(form), inGame);
    QVERIFY(!anyCodeShown(form));
    QCOMPARE(iconImage(form.windowIcon()), iconImage(QIcon(lampArtwork(false))));
    // Must equal the last four entries of the script above.
    const int secondCode[] = {4, 5, 4, 3};
    for (int k = 0; k < 4; ++k) {
        // Row 1 is emptied and open again, its marks are hidden, and the code boxes already hold
        // the new colours although they are not visible.
        QCOMPARE(guessBox(form, 1, k)->colour(), emptyBox);
        QVERIFY(guessBox(form, 1, k)->isEnabled());
        QVERIFY(!named<QWidget>(&form, QString("guessMark1(%1)").arg(k))->isVisible());
        QCOMPARE(named<ColourBox>(&form, QString("code(%1)").arg(k))->colour(),
                 theModule.gameColourValues[static_cast<std::size_t>(secondCode[k])]);
    }
    QVERIFY(!guessBox(form, 2, 0)->isVisible());
    QVERIFY(named<QWidget>(&form, "horisontalLine4")->isVisible());
    QVERIFY(named<QWidget>(&form, "verticalLine22")->isVisible());
}

void TestMainFormGames::theGameTimer() {
    FormFixture f;
    MainForm& form = *f.form;
    QTimer* timer = named<QTimer>(&form, "gameTimer");
    // One wake-up at each change of the clock's second, not a poll.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(named<QTimer>(&form, "openColourFrame")->interval(), 25);
    QVERIFY(!timer->isActive());
    // What the timer's timeout reaches, as the event loop would deliver it.
    const auto fire = [timer] { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); };

    // At 400 milliseconds into a second the next one is 600 away, which is the interval expected
    // after the first tick.
    f.fakes.clock.second = 58;
    f.fakes.clock.millisecond = 400;
    item(form, "mnuGameStartGame")->trigger();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 0); // the display is filled in at once
    fire();
    QCOMPARE(gameTimeText(form), QString("00:00:00"));
    QVERIFY(named<QWidget>(&form, "gameTimeLabel")->isVisible());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 600); // to the clock's next whole second
    // The clock now stands at the start of a second, so the following wait is a full 1000
    // milliseconds.
    f.fakes.clock.advanceSecond();
    fire();
    QCOMPARE(timer->interval(), 1000);
    form.gameTimerTick(); // the same second again adds nothing
    QCOMPARE(gameTimeText(form), QString("00:00:01"));

    // Quitting keeps the time reached; switching the timed game off hides it.
    item(form, "mnuGameQuitGame")->trigger();
    QVERIFY(!timer->isActive());
    QCOMPARE(gameTimeText(form), QString("00:00:01"));
    // The option is on by default, so one trigger switches it off.
    item(form, "mnuOptionsMiscOptionsTimedGame")->trigger();
    QVERIFY(!named<QWidget>(&form, "gameTimeLabel")->isVisible());
    QVERIFY(!named<QWidget>(&form, "theGameTime")->isVisible());

    // An untimed game neither starts the timer nor shows the time.
    item(form, "mnuGameStartGame")->trigger();
    QVERIFY(!timer->isActive());
    QVERIFY(!named<QWidget>(&form, "theGameTime")->isVisible());
}

void TestMainFormGames::minimisingSuspendsTheTimer() {
    FormFixture f;
    MainForm& form = *f.form;
    f.fakes.session.play("Anna", false);
    item(form, "mnuGameStartGame")->trigger();
    QTimer* timer = named<QTimer>(&form, "gameTimer");
    QVERIFY(timer->isActive());

    form.showMinimized();
    // The window system may change the state later than the call returns, so the test waits for
    // it.
    QTRY_VERIFY(form.isMinimized());
    // The player's name leaves the caption while minimised and comes back with the window.
    QCOMPARE(form.windowTitle(), QString("Huebreaker 2.0"));
    QVERIFY(!timer->isActive());

    form.showWindow(); // the new game dialog or the task bar brings it back
    QTRY_VERIFY(!form.isMinimized());
    QCOMPARE(form.windowTitle(), QString("Huebreaker 2.0  [Anna]"));
    QVERIFY(timer->isActive());

    // After the game, restoring does not start the timer again.
    item(form, "mnuGameQuitGame")->trigger();
    form.showMinimized();
    QTRY_VERIFY(form.isMinimized());
    form.showNormal();
    QTRY_VERIFY(!form.isMinimized());
    QVERIFY(!timer->isActive());
}

void TestMainFormGames::firstShowing() {
    FormFixture f(false);
    MainForm& form = *f.form;
    QVERIFY(!form.hasBeenShown());
    QCOMPARE(form.windowTitle(), QString("Huebreaker 2.0"));
    form.showWindow();
    QVERIFY(form.isVisible());
    QVERIFY(form.hasBeenShown());
    // The first showing restores the still empty saved caption; the new game
    // dialog sets the real one right after.
    QCOMPARE(form.windowTitle(), QString());
    f.fakes.session.play("Anna", false);
    form.showWindow();
    QCOMPARE(form.windowTitle(), QString("Huebreaker 2.0  [Anna]"));
    // Centred on the screen.
    const QPoint centre = form.screen()->availableGeometry().center();
    // The tolerance is the sum of both distances: 15 across and 20 down gives 35 and passes.
    // geometry leaves out the window frame, so the centre need not match exactly.
    QVERIFY((form.geometry().center() - centre).manhattanLength() < 40);
}

void TestMainFormGames::keyboardShortcuts() {
    FormFixture f;
    MainForm& form = *f.form;
    form.activateWindow();
    // Qt delivers window shortcuts only to the active window, so the key clicks must wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(gameMenus(form), inGame);
    QTest::keyClick(&form, Qt::Key_F3);
    QCOMPARE(gameMenus(form), noGame);
    // F4 works here because F3 has ended the game; New Game is disabled while one runs.
    QTest::keyClick(&form, Qt::Key_F4);
    QCOMPARE(f.fakes.windows.newGameFromMenu, 1);
    QTest::keyClick(&form, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.fakes.windows.endProgramCalls, 1);
}

// The comparison with the test mode code is exact: only that spelling is cleared on saving, while
// the lower-case one is stored like a player's name.
void TestMainFormGames::unloadClearsTheTestModeName_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("stored");
    QTest::addRow("test mode") << QString(build::testModeCode) << "";
    QTest::addRow("test mode code in other case")
        << QString(build::testModeCode).toLower() << QString(build::testModeCode).toLower();
    QTest::addRow("a player") << "Anna"
                              << "Anna";
}

void TestMainFormGames::unloadClearsTheTestModeName() {
    QFETCH(QString, player);
    QFETCH(QString, stored);
    FormFixture f;
    theModule.playerName = player.toStdString();
    QVERIFY(f.form->close());
    // Closing writes the settings because saving on exit is on by default, and it must commit them
    // just once.
    QCOMPARE(f.fakes.store.commits, 1);
    QCOMPARE(QString::fromStdString(f.fakes.store.value("Game Settings", "Player Name")), stored);
    QVERIFY(f.fakes.windows.endProgramCalls == 0); // the close box leaves the rest to the last window
}

// Exit runs the same unload step as the close box, including the clearing of the test mode name,
// and then also ends the program.
void TestMainFormGames::exitSavesOnceAndEndsTheProgram() {
    FormFixture f;
    theModule.playerName = build::testModeCode;
    item(*f.form, "mnuGameExit")->trigger();
    QCOMPARE(f.fakes.windows.endProgramCalls, 1);
    QCOMPARE(f.fakes.store.commits, 1);
    QCOMPARE(f.fakes.store.value("Game Settings", "Player Name"), std::string());
    // Ending the program closes the window without a second unload step.
    f.form->close();
    QCOMPARE(f.fakes.store.commits, 1);
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestMainFormGames)
#include "tst_MainFormGames.moc"
