#include "QtLauncher.h"
#include "WindowsShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "Translations.h"

#include <algorithm>
#include <memory>
#include <set>

namespace hb {

namespace {

std::vector<std::string> toStd(const QStringList& list) {
    std::vector<std::string> out;
    for (const auto& s : list)
        out.push_back(s.toStdString());
    return out;
}

// Viewers that outlive their launcher, kept where they can be found until
// they end (the set is never destroyed: a viewer may outlive the program).
std::set<QProcess*>& outliving() {
    static auto* processes = new std::set<QProcess*>;
    return *processes;
}

} // namespace

QtLauncher::QtLauncher(QString viewer, QStringList helpDocuments)
    : viewer_(std::move(viewer)), helpDocuments_(std::move(helpDocuments)) {}

QtLauncher::~QtLauncher() {
    // A viewer still running (a browser xdg-open keeps in the foreground)
    // outlives the game: its QProcess is let go instead of deleted, since
    // deleting it would kill the player's browser.
    for (auto* process : watching_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        if (process->state() == QProcess::NotRunning)
            continue; // ended: deleted with the launcher
        process->disconnect();
        process->setParent(nullptr);
        outliving().insert(process);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        QObject::connect(process, &QObject::destroyed, [process] { outliving().erase(process); });
    }
}

QStringList QtLauncher::installedHelpDocuments() {
    QStringList places;
    if (QCoreApplication::instance()) {
        const QString fromProgram = QStringLiteral(HB_HELP_FROM_PROGRAM "/help.html");
        places << QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + fromProgram);
    }
    if (const QString source = QStringLiteral(HB_SOURCE_HELP); !source.isEmpty())
        places << source;
    return places;
}

int QtLauncher::viewersRunning() const {
    const auto processes = watching_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
    return int(std::count_if(processes.begin(), processes.end(),
                             [](const QProcess* p) { return p->state() != QProcess::NotRunning; }));
}

void QtLauncher::openHelp(FailureHandler failed) {
    // On Windows the help document opens with the shell's program for its
    // type (the classic help viewer is not part of current Windows), as it
    // opens with the desktop's viewer elsewhere.
    const auto open = [this, &failed](const QString& place) {
#ifdef Q_OS_WIN
        if (!openWithShell(place))
            failed({HelpFailure::Reason::viewerFailed, QDir::toNativeSeparators(place).toStdString(), {}});
#else
        openDocument(place, std::move(failed));
#endif
    };
    // The help in the player's language lies beside the English one, named
    // after its language: help_de.html.
    const QString language = QString::fromStdString(activeLanguage());
    for (const auto& place : helpDocuments_) {
        if (!language.isEmpty() && place.endsWith(QLatin1String(".html"))) {
            const QString translated = place.chopped(5) + u'_' + language + QLatin1String(".html");
            if (QFileInfo(translated).isFile()) {
                open(translated);
                return;
            }
        }
        if (QFileInfo(place).isFile()) {
            open(place);
            return;
        }
    }
    failed({HelpFailure::Reason::documentNotFound, {}, toStd(helpDocuments_)});
}

void QtLauncher::openDocument(const QString& document, FailureHandler failed) {
    auto* process = new QProcess(&watching_);
    // The viewer writes to the program's own terminal and reads nothing, so a
    // browser it leaves running needs nothing of the game.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const auto report = std::make_shared<FailureHandler>(std::move(failed));
    const auto failure = [report, document] {
        if (*report) {
            const FailureHandler handler = std::move(*report);
            *report = nullptr;
            handler({HelpFailure::Reason::viewerFailed, document.toStdString(), {}});
        }
    };
    QObject::connect(process, &QProcess::errorOccurred, &watching_,
                     [process, failure](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         failure();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, &watching_,
                     [process, failure](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failure();
                         process->deleteLater();
                     });
    process->start(viewer_, {document});
}

} // namespace hb
