#include "EndRequests.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hb {

#ifdef Q_OS_UNIX
namespace {

// The self-pipe: the handler only writes a byte, which wakes the event loop.
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalled = 0;

extern "C" void onEndSignal(int signo) {
    // Everything here is async-signal-safe.
    if (signalled)
        ::_exit(128 + signo); // a second signal: no more waiting
    signalled = signo;
    // write() may change errno under the code that was interrupted, so it is put back afterwards.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signo);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace
#endif

EndRequests::EndRequests(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
#ifdef Q_OS_UNIX
    signalled = 0;
    if (::pipe(signalPipe) == 0) {
        for (int fd : signalPipe) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
            }
            requested();
        });
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signo : {SIGTERM, SIGHUP, SIGINT})
            ::sigaction(signo, &action, nullptr);
    }
#endif
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { requested(); });
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (pending_)
                carryOut();
            else
                requested();
        });
}

EndRequests::~EndRequests() {
#ifdef Q_OS_UNIX
    // Set only if the pipe was made. The default handling returns before the descriptors close, so
    // the handler cannot write to a closed one.
    if (notifier_) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (int signo : {SIGTERM, SIGHUP, SIGINT})
            ::sigaction(signo, &action, nullptr);
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
#endif
}

void EndRequests::requested() {
    if (done_)
        return;
    done_ = true;
    if (QThread::currentThread()->loopLevel() > 1) {
        // A handler waits inside a loop of its own (a question, the colour
        // chooser, a popup menu): ending here would take the program away
        // from under it. Every loop is left, so the handler returns at once,
        // and the end runs when the application's loop ends.
        pending_ = true;
        QCoreApplication::exit(0);
        return;
    }
    carryOut();
}

void EndRequests::carryOut() {
    pending_ = false;
    // Leaves every event loop, a question's too, should the end stall.
    QTimer::singleShot(800, this, [] { QCoreApplication::exit(0); });
    onEnd_();
}

} // namespace hb
