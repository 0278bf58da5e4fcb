// The end of the Windows session reaches the program as a request to end,
// as SIGTERM does elsewhere: Windows asks each program's windows whether it
// may end (WM_QUERYENDSESSION), where the program saves, then tells them
// it ends (WM_ENDSESSION). Needs the windows platform (a display under Wine).
#include "toolkit/EndRequests.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

#include <windows.h>

using namespace hb;

class tst_SessionEnd : public QObject {
    Q_OBJECT

    int ends_ = 0;
    std::unique_ptr<EndRequests> requests_;
    std::unique_ptr<QWidget> window_;

    HWND window() const { return reinterpret_cast<HWND>(window_->winId()); }

private slots:
    // Each test: the program's end handler, counting, and a window on screen.
    void init() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("needs the windows platform");
        ends_ = 0;
        requests_ = std::make_unique<EndRequests>([this] { ++ends_; });
        window_ = std::make_unique<QWidget>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        requests_.reset();
    }

    // A session that goes on after all asks nothing more of the program.
    void sessionGoesOn() {
        SendMessageW(window(), WM_ENDSESSION, FALSE, 0);
        QCOMPARE(ends_, 0);
    }

    void endOfSession() {
        // The save happens while Windows asks, before it may end the program.
        QCOMPARE(SendMessageW(window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), LRESULT(TRUE));
        QCOMPARE(ends_, 1);
        SendMessageW(window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        QCOMPARE(ends_, 1);
    }
};

QTEST_MAIN(tst_SessionEnd)
#include "tst_SessionEnd.moc"
