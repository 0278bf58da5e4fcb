// Windows kept in front, on a real X server: the stacking order the server
// holds, read back with xwininfo. The test starts its own Xvfb, which picks
// a free display itself.
#include "toolkit/StayOnTop.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hb;

namespace {

// A private Xvfb, ended with the test (or with the test's process, should it
// crash).
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // The display's name, or an empty string with the reason in `error`.
    std::string start(std::string& error) {
        int fds[2];
        if (::pipe(fds) != 0) {
            error = "pipe failed";
            return {};
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            error = "fork failed";
            return {};
        }
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(fds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the display's number once it accepts clients.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && ::poll(&wait, 1, 20000) > 0) {
            char buffer[16];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            number.append(buffer, static_cast<size_t>(n));
        }
        ::close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            error = "Xvfb did not report a display (is it installed?)";
            return {};
        }
        return ":" + number.substr(0, number.find('\n'));
    }

private:
    pid_t pid_ = -1;
};

// The X server's stacking order of the top-level windows, top first.
QList<WId> stackingOrder() {
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-children"});
    if (!xwininfo.waitForFinished(5000) || xwininfo.exitCode() != 0)
        return {};
    QList<WId> order;
    static const QRegularExpression child(R"(^\s+(0x[0-9a-f]+) )", QRegularExpression::MultilineOption);
    for (auto it = child.globalMatch(QString::fromLocal8Bit(xwininfo.readAllStandardOutput())); it.hasNext();)
        order.append(it.next().captured(1).toULongLong(nullptr, 16));
    return order;
}

// True when the server stacks `upper` above `lower`.
bool above(const QWidget& upper, const QWidget& lower) {
    const QList<WId> order = stackingOrder();
    const qsizetype u = order.indexOf(upper.winId());
    const qsizetype l = order.indexOf(lower.winId());
    return u >= 0 && l >= 0 && u < l;
}

QWidget* shownWindow(QWidget* w, const QString& title, int x) {
    w->setWindowTitle(title);
    w->setGeometry(x, 50, 200, 150);
    w->show();
    return w;
}

} // namespace

class TestStayOnTopX11 : public QObject {
    Q_OBJECT
private slots:
    void comesBackInFrontOfAnotherWindow_data() {
        QTest::addColumn<bool>("newWindow"); // else the main window raised
        QTest::newRow("the main window raised") << false;
        QTest::newRow("a new window shown") << true;
    }

    // The other window really comes above (an ordinary bystander shows it),
    // and the window kept in front goes back above it, with one raise.
    void comesBackInFrontOfAnotherWindow() {
        QFETCH(bool, newWindow);
        QWidget front, main, bystander;
        auto* helper = new StayOnTop(&front, 1, true);
        shownWindow(&main, "main", 20);
        shownWindow(&bystander, "bystander", 40);
        shownWindow(&front, "in front", 60);
        QVERIFY(QTest::qWaitForWindowExposed(&front));
        QTRY_VERIFY(above(front, bystander));
        QTRY_VERIFY(above(front, main));
        // The raises that answered the showings are made: none is due.
        QTRY_VERIFY(!helper->timer()->isActive());
        const int raises = helper->raises();

        std::unique_ptr<QWidget> opened;
        QWidget* other = &main;
        if (newWindow) {
            opened = std::make_unique<QWidget>();
            other = shownWindow(opened.get(), "new", 80);
        } else {
            main.raise();
        }
        // The test's own request goes out now, as a player's click would
        // have it; the raise that answers it must go out by itself.
        QGuiApplication::sync();
        QTRY_VERIFY(above(*other, bystander));
        QTRY_VERIFY(above(front, *other));
        QTRY_VERIFY(!helper->timer()->isActive());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(helper->raises(), raises + 1);
        QVERIFY(!helper->timer()->isActive());
    }

    // A question of the main window stays above the window kept in front.
    void neverGoesOverAQuestion() {
        QWidget front, main;
        auto* helper = new StayOnTop(&front, 1, true);
        shownWindow(&main, "main", 20);
        shownWindow(&front, "in front", 60);
        QTRY_VERIFY(above(front, main));
        QDialog question(&main);
        question.setModal(true);
        shownWindow(&question, "question", 100);
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        const int raises = helper->raises();
        main.raise(); // would call for a raise without the question
        // The server has the request and has answered with its events;
        // the helper made no raise of its own and none is due.
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTRY_VERIFY(!helper->timer()->isActive());
        QCOMPARE(helper->raises(), raises);
        QVERIFY(above(question, front));
        question.hide();
    }

    // Two windows kept in front leave each other alone: no raises while
    // they sit on screen, and none after the one below is raised.
    void twoWindowsInFrontDoNotFight() {
        QWidget a, b;
        auto* helperA = new StayOnTop(&a, 1, true);
        auto* helperB = new StayOnTop(&b, 1, true);
        shownWindow(&a, "a", 20);
        shownWindow(&b, "b", 60);
        QTRY_VERIFY(above(b, a));
        QTRY_VERIFY(!helperA->timer()->isActive() && !helperB->timer()->isActive());
        const int raisesA = helperA->raises();
        const int raisesB = helperB->raises();
        a.raise();
        QTRY_VERIFY(above(a, b));
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QTRY_VERIFY(!helperA->timer()->isActive() && !helperB->timer()->isActive());
        QVERIFY(above(a, b));
        QCOMPARE(helperA->raises(), raisesA);
        QCOMPARE(helperB->raises(), raisesB);
    }
};

int main(int argc, char** argv) {
    if (QStandardPaths::findExecutable("xwininfo").isEmpty()) {
        std::fprintf(stderr, "xwininfo (x11-utils) is needed to read the stacking order\n");
        return 1;
    }
    XServer server;
    std::string error;
    const std::string display = server.start(error);
    if (display.empty()) {
        std::fprintf(stderr, "no private X server: %s\n", error.c_str());
        return 1;
    }
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    TestStayOnTopX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StayOnTopX11.moc"
