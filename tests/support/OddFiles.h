#pragma once
// Things that are no regular file, made where a test wants one: a FIFO, a
// socket, a folder, links to a FIFO, to a device and to nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hb::test {

// Makes `kind` ("fifo", "linked fifo", "socket", "folder", "device",
// "dangling") at `path`; a link's FIFO is "pipe" beside it, and a link to
// nothing points at "nowhere" beside it. False when it could not be made.
inline bool makeOddFile(const QString& kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QDir beside = QFileInfo(path).dir();
    if (kind == "fifo")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "linked fifo")
        return ::mkfifo(QFile::encodeName(beside.filePath("pipe")).constData(), 0600) == 0 &&
               QFile::link(beside.filePath("pipe"), path);
    if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "device")
        return QFile::link("/dev/zero", path);
    if (kind == "dangling")
        return QFile::link(beside.filePath("nowhere"), path);
    return false;
}

} // namespace hb::test
