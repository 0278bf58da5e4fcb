// An end request from outside (SIGTERM) while the program waits: on a
// question inside a game command (the loss message, an aid's question, the
// colour chooser, "History Error"), on a question of a window (the custom
// colours' error message, the message that a settings file was kept), or
// with a modeless window open (the results window, the new game dialog). Each time the program ends by itself,
// cleanly, with the store saved and the game played recorded; under the
// sanitizers they report nothing. The program is the real wiring of main(),
// driven to that moment through its windows (tests/app/driver).
#include "Fakes.h"
#include "HistoryFiles.h"
#include "game/Module.h"
#include "game/Settings.h"
#include "tests/game/StoredSettings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace hb;
using namespace hb::test;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// What the sanitizers write when they find a fault.
bool sanitizerReport(const QByteArray& errors) {
    return errors.contains("AddressSanitizer") || errors.contains("LeakSanitizer") ||
           errors.contains("runtime error:");
}

} // namespace

class TestEndWhileWaiting : public QObject {
    Q_OBJECT

    // A returning player with the splash off, so that the new game dialog
    // opens first; four markers of six colours, no aid, an empty best time
    // for that game type. "Timed Game" is stored as "1", which the program
    // reads as True and writes back as "True": a save shows in the file.
    static QByteArray storeText(const QString& file) {
        Module m = fullSettings();
        m.gameSize = 4;
        m.gameColours = 6;
        m.colourPreview = false;
        m.colourRepetition = true;
        m.timedGame = true;
        m.playerName = "Ann";
        m.bestTimes = {};
        QtSettingsStore store(file);
        ScriptedQuestions questions;
        if (!saveSettings(m, store, questions))
            return {};
        QByteArray text = readAll(file);
        text.replace("\nTimed%20Game=True\n", "\nTimed%20Game=1\n");
        return writeAll(file, text) ? text : QByteArray();
    }

private slots:
    void endsCleanlyAndSaves_data() {
        QTest::addColumn<QString>("scene");
        // The outcome the history holds for the run's game; empty: no game.
        QTest::addColumn<QString>("recorded");
        QTest::newRow("loss message") << "loss-message"
                                      << "lost";
        QTest::newRow("aid question") << "aid-question"
                                      << "";
        QTest::newRow("colour chooser") << "colour-chooser"
                                        << "";
        QTest::newRow("custom colours error") << "custom-colours-error"
                                              << "";
        QTest::newRow("results window") << "results-window"
                                        << "won";
        QTest::newRow("History Error message") << "history-error"
                                               << "";
        QTest::newRow("new game dialog") << "new-game-dialog"
                                         << "";
        QTest::newRow("kept settings message") << "kept-settings-message"
                                               << "";
    }
    void endsCleanlyAndSaves() {
        QFETCH(QString, scene);
        QFETCH(QString, recorded);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString storeFile = home.filePath("config/Huebreaker.conf");
        const QString historyFile = home.filePath("data/Huebreaker/history.sqlite");
        QVERIFY(QDir().mkpath(home.filePath("config")));
        const QByteArray before = storeText(storeFile);
        QVERIFY(!before.isEmpty());
        if (scene == "history-error")
            QVERIFY(writeAll(historyFile, QByteArray("not a history\n").repeated(100)));
        // A value the program cannot use: the file is kept as found, and
        // the player told so over the first window.
        QByteArray damaged = before;
        damaged.replace("\nGame%20Size=4\n", "\nGame%20Size=six\n");
        if (scene == "kept-settings-message")
            QVERIFY(damaged != before && writeAll(storeFile, damaged));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        // In a file: a pipe nobody reads while the program plays would fill.
        const QString errorFile = home.filePath("stderr.txt");
        program.setStandardErrorFile(errorFile);
        program.start(HB_END_DRIVER, {scene});
        QVERIFY(program.waitForStarted());
        QByteArray said;
        while (!said.contains("waiting\n") && program.state() == QProcess::Running)
            if (program.waitForReadyRead(60000))
                said += program.readAllStandardOutput();
            else
                break;
        QVERIFY2(said.contains("waiting\n"), readAll(errorFile).constData());

        QElapsedTimer ending;
        ending.start();
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY2(program.waitForFinished(60000), "the program did not end");
        qInfo("ended %lld ms after the signal", static_cast<long long>(ending.elapsed()));
        const QByteArray errors = readAll(errorFile);
        QVERIFY2(!sanitizerReport(errors), errors.constData());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0 || program.exitCode() == 128 + SIGTERM,
                 qPrintable(QString("exit code %1\n%2").arg(program.exitCode()).arg(errors)));

        // Saved once, whole, and the lock given back.
        const QByteArray after = readAll(storeFile);
        QVERIFY(!QFile::exists(storeFile + ".lock"));
        if (scene == "kept-settings-message") {
            // Saved with the default for what could not be used, and the file
            // as it was found kept beside it.
            QVERIFY2(after.contains("\nGame%20Size=4\n"), after.constData());
            QStringList kept;
            for (const QFileInfo& file : QDir(home.filePath("config")).entryInfoList(QDir::Files))
                if (file.filePath() != storeFile && readAll(file.filePath()) == damaged)
                    kept << file.fileName();
            QCOMPARE(kept.size(), 1);
        } else {
            QVERIFY2(after.contains("\nTimed%20Game=True\n"), after.constData());
        }
        if (scene == "results-window") {
            // The open result counts before the store is written: Ann's win
            // is the best time of four markers and six colours.
            QVERIFY2(after.contains("\nBT0Nm=Ann\n"), after.constData());
        }
        if (!recorded.isEmpty()) {
            const QStringList games = queryFile(historyFile, "SELECT outcome, ended IS NOT NULL FROM games");
            QCOMPARE(games, QStringList{recorded + "|1"});
        }
    }
};

QTEST_GUILESS_MAIN(TestEndWhileWaiting)
#include "tst_EndWhileWaiting.moc"
