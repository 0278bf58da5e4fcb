#pragma once
// Time that a busy or slow machine takes from a test: a bound on how long code
// under test may wait is judged without it.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtGlobal>

namespace hb::test {

// What the scheduler has counted for the calling thread so far, in
// milliseconds (Linux's scheduler statistics; 0 where there are none).
struct ThreadTimes {
    qint64 running = 0;             // on a processor
    qint64 waitingForProcessor = 0; // ready to run, while others ran
};

inline ThreadTimes threadTimes() {
    ThreadTimes times;
#ifdef Q_OS_LINUX
    QFile stats(QStringLiteral("/proc/thread-self/schedstat"));
    if (stats.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = stats.readAll().simplified().split(' ');
        if (fields.size() >= 2) {
            times.running = fields[0].toLongLong() / 1000000;
            times.waitingForProcessor = fields[1].toLongLong() / 1000000;
        }
    }
#endif
    return times;
}

// Of the `elapsedMs` since `before` was read, the time the thread sat blocked
// (asleep, or waiting for a lock, a file or a device): neither running nor
// waiting for a processor.
inline qint64 msBlockedSince(const ThreadTimes& before, qint64 elapsedMs) {
    const ThreadTimes now = threadTimes();
    return elapsedMs - (now.running - before.running) -
           (now.waitingForProcessor - before.waitingForProcessor);
}

} // namespace hb::test
