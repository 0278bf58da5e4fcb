// Opening a document through the desktop's opener, xdg-open, here a script
// put first on PATH that ends as a real one does.
#include "toolkit/QtLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hb;

// A shell script plays the desktop's opener: it records its arguments and ends as the environment
// tells it. The tests then compare the failure callback and the count of running openers with that
// ending.
class TestQtLauncher : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString document;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QFile opener(dir.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // printf writes each argument on a line of its own into HB_OPENED. The script then kills
        // itself with signal 9 when the wanted end is "killed", or else exits with that number.
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$HB_OPENED\"\n"
                     "[ \"$HB_OPENER_END\" = killed ] && kill -9 $$\nexit \"$HB_OPENER_END\"\n");
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));
        // The folder goes in front of the old PATH, so the script is found before an installed
        // xdg-open.
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + qgetenv("PATH"));
        qputenv("HB_OPENED", dir.filePath("opened").toLocal8Bit());
        // The blank in the name would show a path split in two, as two recorded lines.
        document = dir.filePath("help file.html");
        QFile doc(document);
        QVERIFY(doc.open(QIODevice::WriteOnly));
    }

    void openerEnds_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("failed");
        QTest::newRow("a viewer shows it") << "0" << false;
        QTest::newRow("no viewer found") << "3" << true;
        QTest::newRow("file not found") << "2" << true;
        QTest::newRow("the viewer's own failure") << "4" << false;
        QTest::newRow("opener killed") << "killed" << true;
    }
    void openerEnds() {
        QFETCH(QString, end);
        QFETCH(bool, failed);
        qputenv("HB_OPENER_END", end.toLocal8Bit());
        // Removes the record of the previous row, which could otherwise pass for this one's.
        QFile::remove(dir.filePath("opened"));
        QtLauncher launcher;
        int failures = 0;
        launcher.openDocument(document.toStdString(), [&failures] { ++failures; });
        QCOMPARE(launcher.openersRunning(), 1);
        QCOMPARE(failures, 0); // known only once the opener ends
        // The retry macro keeps the event loop turning, so that the end of the process can be
        // noticed.
        QTRY_COMPARE_WITH_TIMEOUT(launcher.openersRunning(), 0, 10000);
        // Codes 2 and 3 and a kill count as failures, 0 and 4 do not.
        QCOMPARE(failures, failed ? 1 : 0);
        QFile opened(dir.filePath("opened"));
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(opened.readAll()), document + "\n");
    }

    // The callback runs before openDocument returns, and no opener is left running.
    void missingDocumentFailsAtOnce() {
        QtLauncher launcher;
        int failures = 0;
        launcher.openDocument(dir.filePath("gone.html").toStdString(), [&failures] { ++failures; });
        QCOMPARE(failures, 1);
        QCOMPARE(launcher.openersRunning(), 0);
    }
};

QTEST_MAIN(TestQtLauncher)
#include "tst_QtLauncher.moc"
