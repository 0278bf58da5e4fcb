// The application's windows: created on first use and afresh after closing,
// the program ending when its last window closes (tool windows included),
// and Exit ending it at once.
#include "../mainwindow/MainFormTestSupport.h"
#include "app/AppWindows.h"
#include "dialogs/analysisForm.h"
#include "dialogs/statisticsForm.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSet>

using namespace hb;
using namespace hb::test;

namespace {

// Calls `seen` with every event of the object it filters.
class FunctionFilter : public QObject {
public:
    FunctionFilter(QObject* parent, std::function<void(QEvent*)> seen)
        : QObject(parent), seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        seen_(event);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent*)> seen_;
};

struct App {
    FakeStore store;
    FakeClock clock;
    ScriptedRandom random;
    ScriptedQuestions questions;
    FakeLauncher launcher;
    FakeWindowManager unused; // only for the start of the run
    FakeHistoryStore historyStore;
    FakeUtcClock utc;
    HistoryRecorder history{historyStore, questions, utc};
    AppWindows windows{theModule, store, clock, random, questions, launcher, history, builtCharts()};
    int quits = 0;

    App() {
        startRun(unused);
        windows.setQuitAction([this] { ++quits; });
        windows.mainWindow();
    }
    MainForm& main() { return *windows.mainForm(); }
    // Runs the queued last-window check, and deletes the windows that
    // closed themselves.
    void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts a game with this hidden code (palette indices of a six-colour
    // game), lets `seconds` of game time pass and breaks the code on row 1.
    void winGame(const std::vector<int>& code, int seconds) {
        random.script = drawsFor(code, 6);
        item(main(), "mnuGameStartGame")->trigger();
        for (int i = 0; i < seconds; ++i) {
            clock.advanceSecond();
            main().gameTimerTick();
        }
        playRow(main(), 1, code);
    }
};

QImage iconImage(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage();
}

// Every timer that the program's objects have registered with the event loop,
// as "name (class, interval)"; the game time's single-shot timer is left out
// and reported in `gameTimerArmed`, and so is a focused text box's cursor.
QStringList runningTimers(bool& gameTimerArmed) {
    QSet<QObject*> objects{qApp};
    for (QObject* o : qApp->findChildren<QObject*>())
        objects.insert(o);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        objects.insert(w);
        for (QObject* o : w->findChildren<QObject*>())
            objects.insert(o);
    }
    gameTimerArmed = false;
    QStringList found;
    for (QObject* o : objects) {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(o);
        // The text cursor of the text box with the focus blinks: Qt's own,
        // and what the player sees.
        const auto* box = qobject_cast<const QWidget*>(o->parent());
        if (o->inherits("QWidgetLineControl") && box && box->hasFocus())
            continue;
        const auto* timer = qobject_cast<const QTimer*>(o);
        if (timer && timer->objectName() == "gameTimer" && timer->isSingleShot() && timers.size() == 1) {
            gameTimerArmed = true;
            continue;
        }
        for (const auto& t : timers)
            found << QString("%1 (%2, %3 ms)")
                         .arg(o->objectName(), o->metaObject()->className())
                         .arg(t.interval);
    }
    found.sort();
    return found;
}

} // namespace

class TestAppWindows : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowIsCreatedOnceAndHidden();
    void aWindowShownAgainStartsAfresh();
    void theProgramEndsWithItsLastWindow();
    void aMinimisedMainWindowKeepsTheProgramRunning();
    void exitEndsAtOnceWithoutOtherUnloadSteps();
    void startGameWaitsForTheNewGameDialog_data();
    void startGameWaitsForTheNewGameDialog();
    void aSecondWinShowsItsOwnResults();
    void theMainWindowShownAgainStartsAfresh();
    void anOpenResultIsSavedWhateverEndsTheProgram_data();
    void anOpenResultIsSavedWhateverEndsTheProgram();
    void everyGameOfTheRunIsRecorded();
    void theStatisticsWindowFollowsTheGamesAndOnlyHides();
    void theAnalysisOpensForTheGameAsked();
    void nothingTicksWhileThePlayerThinks_data();
    void nothingTicksWhileThePlayerThinks();
};

void TestAppWindows::theMainWindowIsCreatedOnceAndHidden() {
    App app;
    MainWindowPort& first = app.windows.mainWindow();
    QCOMPARE(&app.windows.mainWindow(), &first);
    QCOMPARE(static_cast<MainWindowPort*>(&app.main()), &first);
    QVERIFY(!app.main().isVisible());
    app.settle();
    QCOMPARE(app.quits, 0); // nothing was open yet, nothing closed
}

void TestAppWindows::aWindowShownAgainStartsAfresh() {
    App app;
    app.main().showWindow();
    app.windows.show(Window::about);
    QPointer<QWidget> first = app.windows.window(Window::about);
    QVERIFY(first && first->isVisible());
    app.windows.show(Window::about); // an open window is only brought forward
    QCOMPARE(app.windows.window(Window::about), first.data());
    first->close();
    app.settle();
    QVERIFY(!first); // closed windows are released
    QVERIFY(!app.windows.window(Window::about));
    app.windows.show(Window::about);
    QVERIFY(app.windows.window(Window::about));
    QCOMPARE(app.quits, 0);
}

void TestAppWindows::theProgramEndsWithItsLastWindow() {
    App app;
    app.windows.show(Window::about);
    // A window that opens the next one and then closes (the splash screen
    // and the new game dialog, a tool window) does not end the program.
    app.windows.show(Window::newGame);
    app.windows.window(Window::about)->close();
    app.settle();
    QCOMPARE(app.quits, 0);

    app.main().showWindow();
    app.windows.window(Window::newGame)->close();
    app.settle();
    QCOMPARE(app.quits, 0);

    // Closing the main window last runs its unload step and ends the run.
    QVERIFY(app.main().close());
    QCOMPARE(app.store.commits, 1);
    app.settle();
    QCOMPARE(app.quits, 1);
}

void TestAppWindows::aMinimisedMainWindowKeepsTheProgramRunning() {
    App app;
    app.main().showWindow();
    app.windows.show(Window::bestTimes);
    app.main().showMinimized();
    QTRY_VERIFY(app.main().isMinimized());
    app.windows.window(Window::bestTimes)->close();
    app.settle();
    QCOMPARE(app.quits, 0);
}

void TestAppWindows::exitEndsAtOnceWithoutOtherUnloadSteps() {
    App app;
    app.main().showWindow();
    app.windows.show(Window::about);
    QPointer<QWidget> about = app.windows.window(Window::about);
    bool aboutClosed = false;
    about->installEventFilter(new FunctionFilter(about, [&](QEvent* e) {
        if (e->type() == QEvent::Close)
            aboutClosed = true;
    }));
    item(app.main(), "mnuGameExit")->trigger();
    QCOMPARE(app.quits, 1);
    QCOMPARE(app.store.commits, 1); // the main window's unload step
    QVERIFY(!aboutClosed);          // no other window's unload step
    QVERIFY(!app.main().isVisible());
    QVERIFY(!about->isVisible());
    app.windows.show(Window::bestTimes); // nothing opens once the end has begun
    QVERIFY(!app.windows.window(Window::bestTimes));
    app.settle();
    QCOMPARE(app.quits, 1);
}

void TestAppWindows::startGameWaitsForTheNewGameDialog_data() {
    QTest::addColumn<bool>("play"); // else the dialog's close box
    QTest::addColumn<int>("positions");
    QTest::addRow("closed by its close box") << false << 4;
    QTest::addRow("closed by Play") << true << 6;
}

void TestAppWindows::startGameWaitsForTheNewGameDialog() {
    QFETCH(bool, play);
    QFETCH(int, positions);
    App app;
    MainForm& main = app.main();
    main.showWindow();
    item(main, "mnuGameNewGame")->trigger();
    QWidget* dialog = app.windows.window(Window::newGame);
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!item(main, "mnuGameStartGame")->isEnabled());
    // Start Game (F2) now would start a game of one size that the dialog
    // could then change under it.
    app.windows.session().startGame();
    QVERIFY(!app.windows.session().gameRunning());
    QTest::keyClick(named<QComboBox>(dialog, "theGameSize"), Qt::Key_Down);
    QCOMPARE(theModule.gameSize, 6);

    if (play)
        QTest::mouseClick(named<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    else
        dialog->close();
    QCOMPARE(theModule.gameSize, positions);
    QVERIFY(item(main, "mnuGameStartGame")->isEnabled());
    item(main, "mnuGameStartGame")->trigger();
    for (int k = 0; k < 6; ++k)
        QCOMPARE(guessBox(main, 1, k)->isVisible(), k < positions);
}

void TestAppWindows::aSecondWinShowsItsOwnResults() {
    App app;
    app.main().showWindow();
    app.winGame({0, 1, 2, 3}, 5);
    QPointer<QWidget> first = app.windows.window(Window::gameEnd);
    QVERIFY(first && first->isVisible());
    QCOMPARE(theModule.bestTimes[0], BestTimeRecord{}); // offered when the window closes

    app.winGame({3, 2, 1, 0}, 3);
    app.settle();
    // The first results window closed as its OK closes it: its game recorded.
    QVERIFY(!first);
    QCOMPARE(theModule.bestTimes[0].seconds, 5);
    QWidget* second = app.windows.window(Window::gameEnd);
    QVERIFY(second && second->isVisible());
    QCOMPARE(named<QLabel>(second, "theGameTime")->text(), "3 seconds");
    second->close();
    QCOMPARE(theModule.bestTimes[0].seconds, 3);
}

void TestAppWindows::theMainWindowShownAgainStartsAfresh() {
    App app;
    MainForm& main = app.main();
    main.showWindow();
    app.winGame({0, 1, 2, 3}, 1);
    app.windows.window(Window::gameEnd)->close();
    QCOMPARE(iconImage(main.windowIcon()), iconImage(QIcon(lampArtwork(true))));
    item(main, "mnuGameNewGame")->trigger();
    main.move(main.pos() + QPoint(40, 30));
    named<QLabel>(&main, "versionLabel")->clear();

    // The main window closed while the dialog opened from the menu stays.
    QVERIFY(main.close());
    QWidget* dialog = app.windows.window(Window::newGame);
    QVERIFY(dialog && dialog->isVisible());
    QTest::mouseClick(named<QPushButton>(dialog, "okButton"), Qt::LeftButton);

    QVERIFY(main.isVisible());
    QCOMPARE(iconImage(main.windowIcon()), iconImage(QIcon(lampArtwork(false))));
    const QPoint centre = main.screen()->availableGeometry().center();
    QVERIFY((main.frameGeometry().center() - centre).manhattanLength() <= 2);
    QCOMPARE(named<QLabel>(&main, "versionLabel")->text(), "2.0"); // the load step ran again
    for (int row = 1; row <= 10; ++row)
        QVERIFY(!guessBox(main, row, 0)->isVisible());
    QVERIFY(!named<QWidget>(&main, "code(0)")->isVisible());
    QVERIFY(item(main, "mnuGameStartGame")->isEnabled());
    QVERIFY(!item(main, "mnuGameQuitGame")->isEnabled());
}

void TestAppWindows::anOpenResultIsSavedWhateverEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("Exit") << "exit";
    QTest::newRow("signal handler") << "signal";
}

void TestAppWindows::anOpenResultIsSavedWhateverEndsTheProgram() {
    QFETCH(QString, how);
    App app;
    app.main().showWindow();
    app.winGame({0, 1, 2, 3}, 7);
    QVERIFY(app.windows.window(Window::gameEnd));

    if (how == "close box")
        QVERIFY(app.main().close());
    else if (how == "exit")
        item(app.main(), "mnuGameExit")->trigger();
    else
        app.windows.session().endProgram();

    // The results window's game was recorded before the store was written.
    QCOMPARE(app.store.commits, 1);
    Module saved;
    loadSettings(saved, app.store);
    QCOMPARE(saved.bestTimes[0].seconds, 7);
    QCOMPARE(saved.bestTimes[0].guesses, 1);
}

// The history listens to the session the application owns: a game won, and
// one left running at Exit, which is kept as abandoned.
void TestAppWindows::everyGameOfTheRunIsRecorded() {
    App app;
    app.main().showWindow();
    app.winGame({0, 1, 2, 3}, 5);
    app.windows.close(Window::gameEnd);
    app.random.script = drawsFor({5, 5, 5, 5}, 6);
    item(app.main(), "mnuGameStartGame")->trigger();
    playRow(app.main(), 1, {5, 5, 0, 0});
    item(app.main(), "mnuGameExit")->trigger();

    const auto& games = app.historyStore.games_;
    QCOMPARE(games.size(), std::size_t(2));
    QCOMPARE(games[0].rows.size(), std::size_t(1));
    QVERIFY(games[0].end);
    QCOMPARE(games[0].end->outcome, Outcome::won);
    QCOMPARE(games[0].end->seconds, 5);
    QCOMPARE(games[0].end->code, "1234");
    QCOMPARE(games[1].rows.size(), std::size_t(1));
    QCOMPARE(games[1].rows[0].guess, "6611");
    QCOMPARE(games[1].rows[0].blacks, 2);
    QVERIFY(games[1].end);
    QCOMPARE(games[1].end->outcome, Outcome::abandoned);
    QCOMPARE(games[1].end->code, "6666");
}

void TestAppWindows::theStatisticsWindowFollowsTheGamesAndOnlyHides() {
    App app;
    MainForm& main = app.main();
    main.showWindow();
    QAction* statistics = item(main, "mnuGameStatistics");
    QAction* analyseLast = item(main, "mnuGameAnalyseLast");
    QCOMPARE(statistics->isEnabled(), item(main, "mnuGameBestTimes")->isEnabled());
    QVERIFY(!analyseLast->isEnabled()); // no game has ended yet

    statistics->trigger();
    QPointer<QWidget> window = app.windows.window(Window::statistics);
    QVERIFY(qobject_cast<StatisticsForm*>(window.data()));
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), "Statistics");
    QCOMPARE(named<QLabel>(window, "playedValue")->text(), "0");

    // Played through the session: the statistics window stands over the
    // board, out of the pointer's way.
    app.random.script = drawsFor({0, 1, 2, 3}, 6);
    item(main, "mnuGameStartGame")->trigger();
    GameSession& session = app.windows.session();
    for (int k = 0; k < 4; ++k)
        session.putColour(1, k, k);
    session.check();
    QVERIFY(analyseLast->isEnabled());
    QCOMPARE(named<QLabel>(window, "playedValue")->text(), "1");
    QCOMPARE(named<QLabel>(window, "wonValue")->text(), "1");

    // Closed, it is only hidden, and shown again as it was.
    window->close();
    app.settle();
    QVERIFY(window && !window->isVisible());
    statistics->trigger();
    QCOMPARE(app.windows.window(Window::statistics), window.data());
    QVERIFY(window->isVisible());
    QCOMPARE(app.quits, 0);
}

// Analyse Last Game opens the game that ended last; the statistics window's
// Analyse... another, which takes the analysis window's place.
void TestAppWindows::theAnalysisOpensForTheGameAsked() {
    App app;
    MainForm& main = app.main();
    main.showWindow();
    GameSession& session = app.windows.session();
    const auto playRowOf = [&](int row, const std::vector<int>& guess) {
        for (int k = 0; k < 4; ++k)
            session.putColour(row, k, guess[static_cast<std::size_t>(k)]);
        session.check();
    };
    app.random.script = drawsFor({0, 1, 2, 3}, 6);
    item(main, "mnuGameStartGame")->trigger();
    playRowOf(1, {5, 5, 5, 5});
    playRowOf(2, {0, 1, 2, 3}); // game 1: won on row 2
    app.windows.close(Window::gameEnd);
    app.random.script = drawsFor({3, 2, 1, 0}, 6);
    item(main, "mnuGameStartGame")->trigger();
    playRowOf(1, {3, 2, 1, 0}); // game 2: won on row 1
    app.windows.close(Window::gameEnd);

    item(main, "mnuGameAnalyseLast")->trigger();
    QPointer<QWidget> analysis = app.windows.window(Window::analysis);
    QVERIFY(qobject_cast<AnalysisForm*>(analysis.data()));
    QVERIFY(analysis->isVisible());
    QCOMPARE(analysis->windowTitle(), "Game Analysis");
    QVERIFY(!named<QLabel>(analysis, "analysisRow(1)")->isHidden());
    QVERIFY(named<QLabel>(analysis, "analysisRow(2)")->isHidden());
    item(main, "mnuGameAnalyseLast")->trigger(); // the same game: only raised
    QCOMPARE(app.windows.window(Window::analysis), analysis.data());

    item(main, "mnuGameStatistics")->trigger();
    auto* statistics = qobject_cast<StatisticsForm*>(app.windows.window(Window::statistics));
    QVERIFY(statistics);
    emit statistics->analyseRequested(1);
    app.settle();
    QVERIFY(!analysis); // the analysis of game 2 gave way
    QWidget* first = app.windows.window(Window::analysis);
    QVERIFY(first && first->isVisible());
    QVERIFY(!named<QLabel>(first, "analysisRow(2)")->isHidden());
    QCOMPARE(app.quits, 0);
}

void TestAppWindows::nothingTicksWhileThePlayerThinks_data() {
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("window"); // a Window open over the game, or -1
    QTest::addColumn<bool>("frameUsed");
    QTest::newRow("timed game") << true << -1 << false;
    QTest::newRow("untimed game") << false << -1 << false;
    QTest::newRow("colour frame opened and closed again") << true << -1 << true;
    QTest::newRow("new game dialog") << false << int(Window::newGame) << false;
    QTest::newRow("results") << true << int(Window::gameEnd) << false;
    QTest::newRow("best times") << false << int(Window::bestTimes) << false;
    QTest::newRow("custom colours") << false << int(Window::customColours) << false;
    QTest::newRow("about") << true << int(Window::about) << false;
    QTest::newRow("statistics") << true << int(Window::statistics) << false;
    QTest::newRow("splash, once it has gone") << false << int(Window::splash) << false;
}

// A player thinking costs no wake-up but the game time's, one a second: in
// every idle state no timer runs but the game time's single-shot one.
void TestAppWindows::nothingTicksWhileThePlayerThinks() {
    QFETCH(bool, timed);
    QFETCH(int, window);
    QFETCH(bool, frameUsed);
    App app;
    theModule.timedGame = timed;
    app.main().showWindow();
    item(app.main(), "mnuGameStartGame")->trigger();
    if (frameUsed) {
        pointAt(guessBox(app.main(), 1, 0));
        QTRY_VERIFY(!frameTimer(app.main())->isActive()); // grown by the event loop
        QTest::mouseClick(colourChoice(app.main(), 2), Qt::LeftButton);
        QVERIFY(!colourFrame(app.main())->isVisible());
    }
    if (window >= 0) {
        app.windows.show(Window(window));
        QVERIFY(app.windows.window(Window(window)));
    }
    if (Window(window) == Window::splash) {
        app.windows.window(Window::splash)->close();
        app.settle();
    }
    // The raises in answer to the windows shown and the time's first
    // wake-up run out; then nothing but the game time is left armed.
    bool gameTimerArmed = false;
    QTRY_COMPARE(runningTimers(gameTimerArmed), QStringList());
    QCOMPARE(gameTimerArmed, timed);
}

QTEST_MAIN(TestAppWindows)
#include "tst_AppWindows.moc"
