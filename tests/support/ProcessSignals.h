#pragma once
// What a test sees of a program it started, from /proc.
#include <QFile>
#include <QtGlobal>

#include <csignal>

namespace hb::test {

// True once the process catches SIGTERM, i.e. the program has set up its
// handlers (the SigCgt mask of /proc/<pid>/status, bit 15 is SIGTERM).
inline bool catchesSignals(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

} // namespace hb::test
