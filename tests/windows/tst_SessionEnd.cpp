// The end of the Windows session reaches the program as a request to end,
// as SIGTERM does elsewhere: Windows asks each program's windows whether it
// may end (WM_QUERYENDSESSION), where the program saves, then tells them
// it ends (WM_ENDSESSION). Needs the windows platform (a display under Wine).
#include "toolkit/EndRequests.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <windows.h>

using namespace hb;

class tst_SessionEnd : public QObject {
    Q_OBJECT

private slots:
    // A session that goes on after all asks nothing more of the program.
    void sessionGoesOn() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("needs the windows platform");
        int ends = 0;
        EndRequests requests([&ends] { ++ends; });
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_ENDSESSION, FALSE, 0);
        QCOMPARE(ends, 0);
    }

    void endOfSession() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("needs the windows platform");
        int ends = 0;
        EndRequests requests([&ends] { ++ends; });
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto hwnd = reinterpret_cast<HWND>(window.winId());

        // The save happens while Windows asks, before it may end the program.
        QCOMPARE(SendMessageW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), LRESULT(TRUE));
        QCOMPARE(ends, 1);
        SendMessageW(hwnd, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        QCOMPARE(ends, 1);
    }
};

QTEST_MAIN(tst_SessionEnd)
#include "tst_SessionEnd.moc"
