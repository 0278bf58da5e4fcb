// Requests to end the program reach the program once, on the event loop:
// a signal (through the self-pipe), then the application quitting.
#include "toolkit/EndRequests.h"

#include <QTest>
#include <QTimer>

#include <csignal>

class TestEndRequests : public QObject {
    Q_OBJECT
private slots:
    // The handler only wakes the loop; the request runs there, once, though
    // the application then quits as well.
    void signalThenQuitRunOnce() {
#ifdef Q_OS_WIN
        QSKIP("SIGTERM is Unix's; the end of the Windows session is tests/windows/tst_SessionEnd");
#else
        int ends = 0;
        bool onTheLoop = false;
        {
            hb::EndRequests requests([&] {
                ++ends;
                QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            });
            QTimer::singleShot(0, QCoreApplication::instance(), [&] {
                onTheLoop = true;
                std::raise(SIGTERM);
                QCOMPARE(ends, 0); // not inside the handler
            });
            QTimer watchdog;
            watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
            watchdog.start(10000);
            QCOMPARE(QCoreApplication::exec(), 0);
        }
        QVERIFY(onTheLoop);
        QCOMPARE(ends, 1);
#endif
    }

    // Quitting alone (the session manager's end) is a request too.
    void quitIsARequest() {
        int ends = 0;
        hb::EndRequests requests([&] { ++ends; });
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(ends, 1);
    }
};

QTEST_GUILESS_MAIN(TestEndRequests)
#include "tst_EndRequests.moc"
