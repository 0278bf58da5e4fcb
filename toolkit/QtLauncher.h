#pragma once
#include "game/Launcher.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace hb {

// Opens the help document with a viewer program (xdg-open by default),
// started without a shell. The viewer's exit is watched from the event loop,
// never waited for: xdg-open may run a browser in the foreground. On Windows
// the document opens with the shell's program for its type.
class QtLauncher : public Launcher {
public:
    // `viewer` opens the document given as its one argument; `helpDocuments`
    // are the places to look for the help document, in order.
    explicit QtLauncher(QString viewer = QStringLiteral("xdg-open"),
                        QStringList helpDocuments = installedHelpDocuments());
    ~QtLauncher() override;
    QtLauncher(const QtLauncher&) = delete;
    QtLauncher& operator=(const QtLauncher&) = delete;

    void openHelp(FailureHandler failed) override;

    // Where the program finds its help document: in its data folder, which
    // the build knows relative to the program's own folder (so any install
    // prefix works), then the source tree's copy for a program run from its
    // build folder.
    static QStringList installedHelpDocuments();
    // Viewers started and not yet ended.
    int viewersRunning() const;

private:
    void openDocument(const QString& document, FailureHandler failed);

    QString viewer_;
    QStringList helpDocuments_;
    // Owns the connections to running viewers, so that none reports to a
    // launcher that is gone.
    QObject watching_;
};

} // namespace hb
