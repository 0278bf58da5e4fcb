// The real help launcher with viewer programs of the test's own: which
// document it opens, and that a viewer which does not start, fails or
// crashes is reported once, from the event loop, while one that is still
// running when the launcher goes is neither killed nor reported.
#include "Fakes.h"
#include "game/OptionCommands.h"
#include "toolkit/QtLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace hb;
using Reason = Launcher::HelpFailure::Reason;

namespace {

// A viewer that writes the document it was given to `opened`, then runs
// `then` (a line of sh).
QString writeViewer(const QTemporaryDir& dir, const QString& name, const QString& then) {
    const QString path = dir.filePath(name);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(
        QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(dir.filePath("opened"), then).toUtf8());
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What a launcher reported, and how often.
struct Reports {
    int count = 0;
    std::optional<Launcher::HelpFailure> last;
    Launcher::FailureHandler handler() {
        return [this](const Launcher::HelpFailure& f) {
            ++count;
            last = f;
        };
    }
};

} // namespace

class TestQtLauncher : public QObject {
    Q_OBJECT
private slots:
    void openHelp_data();
    void openHelp();
    void failedViewerShowsTheHelpMessage();
    void buildFolderFindsTheSourceDocument();
    void viewerOutlivesTheLauncher();
};

void TestQtLauncher::openHelp_data() {
    QTest::addColumn<QStringList>("places"); // "doc" and "doc2" exist, "folder" is a folder
    QTest::addColumn<QString>("viewerEnd");  // empty: no viewer program at all
    QTest::addColumn<QString>("opened");     // the place handed to the viewer, or empty
    QTest::addColumn<int>("reason");         // -1: no failure

    QTest::newRow("viewer succeeds on the first present place")
        << QStringList{"missing", "folder", "doc", "doc2"} << "exit 0"
        << "doc" << -1;
    QTest::newRow("viewer exits 3") << QStringList{"doc"} << "exit 3"
                                    << "doc" << int(Reason::viewerFailed);
    QTest::newRow("viewer killed") << QStringList{"doc"} << "kill -9 $$"
                                   << "doc" << int(Reason::viewerFailed);
    QTest::newRow("viewer not installed")
        << QStringList{"doc"} << QString() << QString() << int(Reason::viewerFailed);
    QTest::newRow("no document anywhere")
        << QStringList{"missing", "folder"} << "exit 0" << QString() << int(Reason::documentNotFound);
}

void TestQtLauncher::openHelp() {
    QFETCH(QStringList, places);
    QFETCH(QString, viewerEnd);
    QFETCH(QString, opened);
    QFETCH(int, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    for (const char* name : {"doc", "doc2"}) {
        QFile doc(dir.filePath(name));
        QVERIFY(doc.open(QIODevice::WriteOnly));
        doc.write("<html></html>");
    }
    QStringList paths;
    for (const auto& p : places)
        paths << dir.filePath(p);
    const QString viewer =
        viewerEnd.isNull() ? dir.filePath("no-such-viewer") : writeViewer(dir, "viewer", viewerEnd);
    QVERIFY(!viewer.isEmpty());

    QtLauncher launcher(viewer, paths);
    Reports reports;
    launcher.openHelp(reports.handler());
    QTRY_COMPARE(launcher.viewersRunning(), 0);
    QCoreApplication::processEvents();

    QCOMPARE(readFile(dir.filePath("opened")), opened.isEmpty() ? QString() : dir.filePath(opened));
    if (reason < 0) {
        QCOMPARE(reports.count, 0);
        return;
    }
    QCOMPARE(reports.count, 1);
    QCOMPARE(int(reports.last->reason), reason);
    if (reason == int(Reason::viewerFailed))
        QCOMPARE(QString::fromStdString(reports.last->document), dir.filePath("doc"));
    if (reason == int(Reason::documentNotFound)) {
        QStringList searched;
        for (const auto& s : reports.last->searched)
            searched << QString::fromStdString(s);
        QCOMPARE(searched, paths);
    }
}

void TestQtLauncher::failedViewerShowsTheHelpMessage() {
    // The Help command's whole path: xdg-open finding no viewer exits 3.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile doc(dir.filePath("help.html"));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    QtLauncher launcher(writeViewer(dir, "viewer", "exit 3"), {doc.fileName()});
    test::ScriptedQuestions questions;
    showHelp(launcher, questions);
    QVERIFY(questions.asked.empty()); // the answer comes from the event loop
    QTRY_COMPARE(questions.asked.size(), std::size_t(1));
    QCOMPARE(questions.asked[0].title, std::string(helpFailureTitle));
    QVERIFY2(QString::fromStdString(questions.asked[0].text).contains(doc.fileName()),
             questions.asked[0].text.c_str());
}

void TestQtLauncher::buildFolderFindsTheSourceDocument() {
    // Run from the build folder, nothing is installed beside the program: the
    // default places lead to the source tree's document.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtLauncher launcher(writeViewer(dir, "viewer", "exit 0"));
    Reports reports;
    launcher.openHelp(reports.handler());
    QTRY_COMPARE(launcher.viewersRunning(), 0);
    QCOMPARE(reports.count, 0);
    const QString opened = readFile(dir.filePath("opened"));
    QVERIFY2(opened.endsWith("/resources/help.html"), qPrintable(opened));
    QVERIFY(readFile(opened).contains("<html"));
}

void TestQtLauncher::viewerOutlivesTheLauncher() {
    // Like a browser that xdg-open keeps in the foreground: the viewer runs
    // until the test lets it go, then fails.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile doc(dir.filePath("doc"));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    const QString go = dir.filePath("go");
    const QString ended = dir.filePath("ended");
    const QString viewer =
        writeViewer(dir, "viewer",
                    QString("while [ ! -e '%1' ]; do sleep 0.02; done\ntouch '%2'\nexit 3").arg(go, ended));

    Reports reports;
    auto launcher = std::make_unique<QtLauncher>(viewer, QStringList{doc.fileName()});
    launcher->openHelp(reports.handler());
    QTRY_VERIFY(QFile::exists(dir.filePath("opened")));
    QCOMPARE(launcher->viewersRunning(), 1);
    launcher.reset();

    QFile(go).open(QIODevice::WriteOnly);
    QTRY_VERIFY(QFile::exists(ended));
    QCoreApplication::processEvents();
    QCOMPARE(reports.count, 0);
}

QTEST_GUILESS_MAIN(TestQtLauncher)
#include "tst_QtLauncher.moc"
