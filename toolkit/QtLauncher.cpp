#include "QtLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace hb {

bool QtLauncher::start(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

void QtLauncher::openDocument(const std::string& path, std::function<void()> failed) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file)) {
        failed();
        return;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt hands a document to xdg-open and counts it opened once xdg-open
    // runs; xdg-open finds out whether any viewer can show it only then, and
    // tells by its exit status. It runs while the viewer it starts does, so
    // it is watched, not waited for, and left running when the game ends.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (!opener.isEmpty()) {
        auto* process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        ++*openers_;
        auto done = [process, openers = openers_] {
            --*openers;
            process->deleteLater();
        };
        QObject::connect(process, &QProcess::finished, process,
                         [failed, done](int code, QProcess::ExitStatus status) {
                             // 1: bad use, 2: no such file, 3: no viewer found.
                             // 4 (the viewer failed) is the viewer's to report.
                             if (status != QProcess::NormalExit || (code >= 1 && code <= 3))
                                 failed();
                             done();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [failed, done](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             failed();
                             done();
                         });
        process->start(opener, {file});
        return;
    }
#endif
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        failed();
}

int QtLauncher::openersRunning() const {
    return *openers_;
}

} // namespace hb
