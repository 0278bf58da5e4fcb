// The application's windows: created on first use and afresh after closing,
// the program ending when its last window closes (tool windows included),
// and Exit ending it at once.
#include "../mainwindow/MainFormTestSupport.h"
#include "app/AppWindows.h"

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
    AppWindows windows{theModule, store, clock, random, questions, launcher};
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

} // namespace

class TestAppWindows : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowIsCreatedOnceAndHidden();
    void aWindowShownAgainStartsAfresh();
    void theProgramEndsWithItsLastWindow();
    void aMinimisedMainWindowKeepsTheProgramRunning();
    void exitEndsAtOnceWithoutOtherUnloadSteps();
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

QTEST_MAIN(TestAppWindows)
#include "tst_AppWindows.moc"
