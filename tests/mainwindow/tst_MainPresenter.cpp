// The main window's presenter: the menus it derives from the game's moment
// and state, the option checks from the settings, the caption and the colour
// frame's place, each reached through the session's own operations.
#include "BuildConfig.h"
#include "Fakes.h"
#include "MainFormTestSupport.h"
#include "SessionHarness.h"
#include "game/GameSession.h"
#include "game/NewGame.h"
#include "game/PlayerQuestions.h"
#include "mainwindow/MainPresenter.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

// The presenter is built on the session that the harness base already holds, so a step played
// through the session is what the presenter reports on when it is next asked. Each test makes its
// own Fixture, so no steps carry over from one data row to the next.
struct Fixture : SessionHarness {
    MainPresenter presenter{session};

    Fixture() { startRun(windows); }
    void start(const std::vector<int>& code) { startWithCode(code); }
    void guess(int row, const std::vector<int>& indices) { guessRow(row, indices); }
    // Runs the steps of a game named in `steps`, separated by spaces.
    void play(const QString& steps) {
        // Skipping empty parts lets an empty `steps` play nothing, which leaves the state as
        // startRun set it. "win" repeats the code that "start" set, so it has to come after
        // "start"; "guess" is fixed to row 1 and can only be the first guess. "lose" fills the
        // rows still open with colour 5, which is not in the code. After "start guess" it would
        // begin at row 2. An unknown step fails the test, but QFAIL only leaves play().
        for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
            if (step == "start")
                start({0, 1, 2, 3});
            else if (step == "guess")
                guess(1, {5, 5, 5, 5});
            else if (step == "win")
                guess(session.checkedRows() + 1, {0, 1, 2, 3});
            else if (step == "lose")
                for (int row = session.checkedRows() + 1; row <= rowCount; ++row)
                    guess(row, {5, 5, 5, 5});
            else if (step == "quit")
                session.quitGame();
            else if (step == "new")
                session.newGameCommand();
            else if (step == "dialog")
                session.newGameDialogOpened();
            else if (step == "dialogClosed")
                session.newGameDialogClosed();
            else if (step == "paint") // a colour in box 2 of the open row
                session.putColour(session.checkedRows() + 1, 2, 4);
            else if (step == "point1") // the pointer over box 1 of the open row
                session.pointerOverBox(session.checkedRows() + 1, 1);
            else if (step == "point2")
                session.pointerOverBox(session.checkedRows() + 1, 2);
            else if (step == "unload")
                session.unloadMainWindow();
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }
};

} // namespace

// Qt Test runs each `_data` slot first and then calls the slot of the same name once per row, so
// the two must keep their name pairing and agree on the column names and types.
class TestMainPresenter : public QObject {
    Q_OBJECT
private slots:
    void menusFollowTheGame_data();
    void menusFollowTheGame();
    void checksFollowTheSettings_data();
    void checksFollowTheSettings();
    void captionInTheShownLanguage();
    void frameInPixels();
};

// Start, Quit, New Game, Options, Copy to All Boxes, Copy the Last Guess
// after each sequence of a game. Copy to All Boxes follows the current box:
// the row menu pops up over the box just pressed, which the press makes the
// current one.
void TestMainPresenter::menusFollowTheGame_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("flags"); // one letter per item: 1 on offer, 0 not
    // Read by position, 101110 means Start on, Quit off, New Game on, Options on, Copy to All
    // Boxes on and Copy the Last Guess off.
    QTest::newRow("window created") << ""
                                    << "101110";
    QTest::newRow("Start Game") << "start"
                                << "010000";
    // One checked row is enough to offer both copy items, while Start, New Game and Options stay
    // off as long as the game runs.
    QTest::newRow("a row checked") << "start guess"
                                   << "010011";
    QTest::newRow("game won") << "start win"
                              << "101111";
    QTest::newRow("game lost") << "start lose"
                               << "101111";
    // With no row checked there is no last guess, so quitting gives back Start, New Game and
    // Options but neither copy item.
    QTest::newRow("Quit Game before a check") << "start quit"
                                              << "101100";
    QTest::newRow("New Game after a win") << "start win new"
                                          << "101101";
    // The open dialog takes away Start only; the row after this one shows that closing it restores
    // the flags of a newly created window.
    QTest::newRow("the new game dialog open") << "dialog"
                                              << "001110";
    QTest::newRow("the new game dialog closed") << "dialog dialogClosed"
                                                << "101110";
    // A second start must clear what the won game left: both copy items go off again, as after a
    // first start.
    QTest::newRow("next game after a win") << "start win start"
                                           << "010000";
    QTest::newRow("pointer over an empty box") << "start point1"
                                               << "010000";
    // The colour goes into box 2 and the pointer then rests on box 2, so Copy to All Boxes comes
    // on. In the row above, the pointer is over an empty box and the item stays off.
    QTest::newRow("pointer over a painted box") << "start paint point2"
                                                << "010010";
    QTest::newRow("unloaded after a win") << "start win unload"
                                          << "101110";
}

void TestMainPresenter::menusFollowTheGame() {
    QFETCH(QString, steps);
    QFETCH(QString, flags);
    Fixture f;
    f.play(steps);
    const MenuFlags m = f.presenter.menus();
    // Joining the flags into one string lets a single comparison show all six at once on failure.
    // Each arg() fills the lowest numbered place left, so the calls must stay in the order of the
    // `flags` column.
    const QString got = QString("%1%2%3%4%5%6")
                            .arg(int(m.startGame))
                            .arg(int(m.quitGame))
                            .arg(int(m.newGame))
                            .arg(int(m.optionsSubmenus))
                            .arg(int(m.copyToAllBoxes))
                            .arg(int(m.copyLastGuess));
    QCOMPARE(got, flags);
}

void TestMainPresenter::checksFollowTheSettings_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>(
        "checks"); // custom, board other, background other, preview, no repeats, popup, timed
    // No command runs for this row, so 0000011 is the starting point for the others: only the
    // popup and timed checks are set.
    QTest::newRow("first run") << ""
                               << "0000011";
    // The check has the opposite sense to the row's name: with repetition off, the "no repeats"
    // flag becomes 1.
    QTest::newRow("Colour Repetition off") << "repetition"
                                           << "0000111";
    QTest::newRow("Extended Popup Menu off") << "popup"
                                             << "0000001";
    QTest::newRow("Timed Game off") << "timed"
                                    << "0000010";
    // Picking the colour already in use still sets the "other" check, so the check cannot come
    // from comparing colours alone.
    QTest::newRow("Background Other... of the same colour") << "backgroundOther"
                                                            << "0010011";
    QTest::newRow("Board Other...") << "boardOther"
                                    << "0100011";
}

void TestMainPresenter::checksFollowTheSettings() {
    QFETCH(QString, command);
    QFETCH(QString, checks);
    Fixture f;
    if (command == "repetition") {
        // The answer has to be in place before the toggle is called, because nothing can supply it
        // once the command is running.
        f.questions.answers = {answerYes};
        f.session.toggleColourRepetitionAid();
    } else if (command == "popup") {
        f.session.toggleExtendedPopupMenu();
    } else if (command == "timed") {
        f.session.toggleTimedGame();
    } else if (command == "backgroundOther") {
        f.questions.colours = {theModule.backgroundColour};
        f.session.backgroundColourOther();
    } else if (command == "boardOther") {
        f.questions.colours = {0x123456};
        f.session.boardColourOther();
    }
    const OptionChecks c = f.presenter.checks();
    const QString got = QString("%1%2%3%4%5%6%7")
                            .arg(int(c.customColours))
                            .arg(int(c.boardColourOther))
                            .arg(int(c.backgroundColourOther))
                            .arg(int(c.colourPreview))
                            .arg(int(c.noColourRepetition))
                            .arg(int(c.extendedPopup))
                            .arg(int(c.timedGame));
    QCOMPARE(got, checks);
}

void TestMainPresenter::captionInTheShownLanguage() {
    Fixture f;
    QCOMPARE(f.presenter.caption(), QString("Huebreaker 2.0"));
    f.session.play("Ann", false);
    // The name follows two spaces and stands in brackets. Minimising drops it and restoring brings
    // it back, so the session must keep the name while the window is minimised.
    QCOMPARE(f.presenter.caption(), QString("Huebreaker 2.0  [Ann]"));
    f.session.windowMinimised();
    QCOMPARE(f.presenter.caption(), QString("Huebreaker 2.0"));
    f.session.windowRestored();
    QCOMPARE(f.presenter.caption(), QString("Huebreaker 2.0  [Ann]"));
    f.session.play(build::testModeCode, true);
    QCOMPARE(f.presenter.caption(), QString("Huebreaker 2.0 ") + testModeCaptionMark);
}

// The frame under box 2 of row 1, in logical pixels: 15 twips to a pixel.
void TestMainPresenter::frameInPixels() {
    Fixture f;
    f.start({0, 1, 2, 3});
    f.session.pointerOverBox(1, 2);
    QVERIFY(f.presenter.frameTimerRuns());
    // In twips the left edge is 480 + 600 + 2 * 360 = 1800, or 120 pixels, with 360 from one box
    // to the next. The top is 5440, which includes the gap of 25 below the box. The size is still
    // 0 by 0, as no tick has run.
    QCOMPARE(f.presenter.frameGeometry(), pxRect(480 + 600 + 2 * 360, 720 + 4440 + 255 + 25, 0, 0));
    // Ticking by hand avoids waiting for the real timer. The loop relies on each tick bringing the
    // frame nearer to its full size; the timer must be off once growth ends.
    while (f.session.frameGrowing())
        f.session.colourFrameTick();
    QVERIFY(!f.presenter.frameTimerRuns());
    QCOMPARE(f.presenter.frameGeometry().size(), pxSize(660, theModule.gameColours == 6 ? 1060 : 1380));
}

// QTEST_MAIN supplies main(). The .moc include below it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(TestMainPresenter)
#include "tst_MainPresenter.moc"
