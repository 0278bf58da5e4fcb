// Windows that keep themselves in front: the hint they carry while they do,
// and one raise, from a single-shot timer, only when another of the
// program's windows may have come above.
#include "toolkit/StayOnTop.h"

#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

using namespace hb;

namespace {
// The hint as the widget and, once it exists, its native window carry it:
// "on", "off", or "mixed" when the two disagree.
QString hint(const QWidget& w) {
    const bool widgetFlag = w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (const QWindow* native = w.windowHandle())
        if (native->flags().testFlag(Qt::WindowStaysOnTopHint) != widgetFlag)
            return "mixed";
    return widgetFlag ? "on" : "off";
}
QString onOff(bool on) {
    return on ? "on" : "off";
}

// A shown window with its helper, ticked once so the raise that comes with
// starting is out of the way.
struct Front {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    StayOnTop* helper;
    int settled;
    explicit Front(int ms = 1) : helper(new StayOnTop(window.get(), ms, true)) {
        window->show();
        helper->tick();
        settled = helper->raises();
    }
    // Raises since the window settled in front.
    int raises() const { return helper->raises() - settled; }
    bool raiseDue() const { return helper->timer()->isActive(); }
};

// Offscreen windows cannot be raised and say so on every raise().
QtMessageHandler defaultHandler = nullptr;
void dropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains("does not support raise()"))
        defaultHandler(type, context, text);
}
} // namespace

class TestStayOnTop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { defaultHandler = qInstallMessageHandler(dropRaiseNotice); }

    void timerKeepsNameAndIntervalAndRunsOnlyForARaise_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("running");
        QTest::newRow("1 ms, running") << 1 << true;
        QTest::newRow("10 ms, running") << 10 << true;
        QTest::newRow("10 ms, stopped") << 10 << false;
    }
    void timerKeepsNameAndIntervalAndRunsOnlyForARaise() {
        QFETCH(int, ms);
        QFETCH(bool, running);
        QWidget window;
        auto* helper = new StayOnTop(&window, ms, running);
        auto* timer = window.findChild<QTimer*>("stayOnTop", Qt::FindDirectChildrenOnly);
        QVERIFY(timer);
        QCOMPARE(timer, helper->timer());
        QCOMPARE(timer->interval(), ms);
        QVERIFY(timer->isSingleShot());
        QCOMPARE(helper->isRunning(), running);
        QCOMPARE(hint(window), onOff(running));
        // Armed for the raise that comes with starting, and for nothing else.
        QCOMPARE(timer->isActive(), running);
        window.show();
        helper->tick();
        QVERIFY(!timer->isActive());
        QCOMPARE(helper->raises(), running ? 1 : 0);
    }

    // A shown window must neither disappear nor have its native window
    // rebuilt when the hint changes.
    void hintFollowsStartAndStopWithoutRebuildingTheWindow() {
        QWidget window;
        auto* helper = new StayOnTop(&window, 1, false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const WId native = window.winId();
        QCOMPARE(hint(window), onOff(false));

        helper->start();
        QCOMPARE(hint(window), onOff(true));
        helper->stop();
        QCOMPARE(hint(window), onOff(false));
        QVERIFY(!helper->timer()->isActive());
        helper->start();
        QCOMPARE(hint(window), onOff(true));

        QVERIFY(window.isVisible());
        QCOMPARE(window.winId(), native);
    }

    void startingRaisesOnceThenIdleTicksDoNothing() {
        QWidget window;
        window.show();
        auto* helper = new StayOnTop(&window, 1, true);
        for (int i = 0; i < 1000; ++i)
            helper->tick();
        QCOMPARE(helper->raises(), 1);
        helper->start(); // already running: no second raise
        helper->tick();
        QCOMPARE(helper->raises(), 1);
        helper->stop();
        helper->start();
        helper->tick();
        helper->tick();
        QCOMPARE(helper->raises(), 2);
    }

    // One raise for each time another ordinary window of the program may
    // have come above, however many events and ticks follow.
    void plainWindowComingAboveCallsForOneRaise() {
        Front front;
        QVERIFY(!front.raiseDue());
        QWidget other;
        other.show();
        other.activateWindow();
        other.raise();
        QVERIFY(front.raiseDue());
        front.helper->tick();
        front.helper->tick();
        QCOMPARE(front.raises(), 1);

        other.raise();
        QVERIFY(front.raiseDue());
        front.helper->tick();
        QCOMPARE(front.raises(), 2);

        other.hide();
        other.show();
        front.helper->tick();
        QCOMPARE(front.raises(), 3);
    }

    // The event loop fires the raise after the timer's interval, and then
    // nothing is left running.
    void theEventLoopRaisesOnceAndStopsTheTimer() {
        Front front;
        QWidget other;
        other.show();
        other.raise();
#ifdef Q_OS_WIN
        // The window system reports the other window's showing and
        // activation in its own time, and each calls for a raise: one more
        // at most, and then nothing runs.
        QTRY_VERIFY(front.raises() >= 1 && !front.raiseDue());
        QTest::qWait(200);
        const int raises = front.raises();
        QVERIFY(raises <= 2 && !front.raiseDue());
        QTest::qWait(200);
        QCOMPARE(front.raises(), raises);
#else
        QTRY_COMPARE(front.raises(), 1);
        QVERIFY(!front.raiseDue());
        // Only the timer raises, and it is stopped: nothing more is to come.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!front.raiseDue());
        QCOMPARE(front.raises(), 1);
#endif
    }

    void twoWindowsInFrontNeverFight() {
        Front a, b;
        for (int i = 0; i < 1000; ++i) {
            a.window->raise();
            b.window->raise();
            a.window->activateWindow();
            b.window->activateWindow();
        }
        QVERIFY(!a.raiseDue());
        QVERIFY(!b.raiseDue());
        a.helper->tick();
        b.helper->tick();
        QCOMPARE(a.raises(), 0);
        QCOMPARE(b.raises(), 0);
    }

    // Windows that belong above: the window's own dialogs, menus, tooltips,
    // and a window that is itself kept in front.
    void windowsThatBelongAboveCallForNoRaise() {
        Front front;
        QDialog ownDialog(front.window.get());
        ownDialog.show();
        QMenu menu;
        menu.addAction("item");
        menu.popup(QPoint(10, 10));
        QWidget tip(nullptr, Qt::ToolTip);
        tip.show();
        QWidget inFront(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        inFront.show();
        QVERIFY(!front.raiseDue());
        front.helper->tick();
        QCOMPARE(front.raises(), 0);
        menu.close();
    }

    // Another window's question (a modal box of the main window) must stay
    // answerable: it calls for no raise, and nothing raises while it is open.
    void modalQuestionOfAnotherWindowIsNeverCovered() {
        Front front;
        QWidget mainWindow;
        mainWindow.show();
        front.helper->tick();
        const int before = front.raises();
        QDialog question(&mainWindow);
        question.setModal(true);
        question.show();
        QWidget plain;
        plain.show(); // would call for a raise without the question
        front.helper->tick();
        QCOMPARE(front.raises(), before);
        question.hide();
    }

    void hiddenOrStoppedWindowIsNotRaised() {
        Front front;
        front.window->hide();
        QWidget other;
        other.show();
        front.helper->tick();
        QCOMPARE(front.raises(), 0);
        // Shown again later, it does not carry a stale raise along.
        front.window->show();
        front.helper->tick();
        QCOMPARE(front.raises(), 0);

        front.helper->stop();
        other.raise();
        QVERIFY(!front.raiseDue());
        front.helper->tick();
        QCOMPARE(front.raises(), 0);
    }

    // The helper watches every window of the program; a window destroyed
    // while kept in front must leave nothing behind that later events reach.
    void destroyedWindowLeavesNoWatcherBehind() {
        QPointer<StayOnTop> helper;
        {
            Front front;
            helper = front.helper;
        }
        QVERIFY(helper.isNull());
        QWidget other;
        other.show();
        other.raise();
        other.activateWindow();
        QVERIFY(other.isVisible());
    }
};

QTEST_MAIN(TestStayOnTop)
#include "tst_StayOnTop.moc"
