#pragma once
// A file's whole content read or written by a test of the stores.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace hb::test {

// The file's bytes, or "(unreadable)" for a file that cannot be read, so
// that a comparison shows which.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Writes `content` as the whole file; a test cannot go on without it.
inline void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace hb::test
