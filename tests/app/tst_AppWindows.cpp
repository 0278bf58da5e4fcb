// The application's windows: created on first use and afresh after closing,
// the program ending when its last window closes (tool windows included),
// and Exit ending it at once.
#include "../mainwindow/MainFormTestSupport.h"
#include "app/AppWindows.h"

#include <QAbstractEventDispatcher>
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
    AppWindows windows{store, clock, random, questions, launcher};
    int quits = 0;

    App() {
        startRun(unused);
        windows.setQuitAction([this] { ++quits; });
        windows.mainWindow();
    }
    MainForm& main() { return *windows.mainForm(); }
    // Lets the queued last-window check run.
    void settle() { QTest::qWait(20); }
};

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
    QTest::qWait(50); // raises in answer to the windows shown, the time's first wake-up

    bool gameTimerArmed = false;
    QCOMPARE(runningTimers(gameTimerArmed), QStringList());
    QCOMPARE(gameTimerArmed, timed);
}

QTEST_MAIN(TestAppWindows)
#include "tst_AppWindows.moc"
