// A program killed at any moment while it records games leaves a history
// that passes SQLite's integrity check and holds every game whose end it
// had recorded, with all its rows.
#include "toolkit/SqliteHistoryStore.h"

#include "Fakes.h"
#include "HistoryFiles.h"
#include "game/HistoryRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

using namespace hb;
using namespace hb::test;

namespace {

// The child: records games until killed, and after each recorded end
// prints "ended <id> <rows>".
constexpr char childVariable[] = "HB_HISTORY_KILL_CHILD";

[[noreturn]] void recordUntilKilled(const QString& file) {
    SqliteHistoryStore store(file);
    ScriptedQuestions questions;
    FakeUtcClock clock;
    HistoryRecorder recorder(store, questions, clock);
    std::mt19937 rng(static_cast<unsigned>(QCoreApplication::applicationPid()));
    for (;;) {
        const int rows = 1 + int(rng() % 10);
        playGame(recorder, {.player = "Ann", .outcome = std::nullopt, .rows = rows});
        const std::optional<GameId> id = recorder.gameInProgress();
        recorder.endGame(rng() % 2 ? Outcome::won : Outcome::lost, 60, "1234");
        if (!questions.asked.empty() || !id) {
            std::printf("fault %s\n", questions.asked.empty() ? "" : questions.asked[0].text.c_str());
            std::fflush(stdout);
            std::_Exit(1);
        }
        std::printf("ended %lld %d\n", static_cast<long long>(*id), rows);
        std::fflush(stdout);
    }
}

} // namespace

class TestHistoryKill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName("Huebreaker");
        if (const QString file = qEnvironmentVariable(childVariable); !file.isEmpty())
            recordUntilKilled(file);
    }

    void killedWhileRecordingLosesNoEndedGame() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("history.sqlite");
        std::mt19937 rng(14);
        std::map<QString, QString> ended; // id -> rows, over all runs
        int killsWithinAGame = 0;
        for (int run = 0; run < 60; ++run) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(childVariable, file);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            // Wait for the first recorded end, then cut the child off
            // anywhere in the next few games.
            // (The child's test banner comes first.)
            QByteArray said;
            while (!said.contains("ended ") && child.waitForReadyRead(10000))
                said += child.readAllStandardOutput();
            QVERIFY2(said.contains("ended "), "the child recorded no game");
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
            QCOMPARE(child.state(), QProcess::Running);
#ifdef Q_OS_WIN
            child.kill(); // TerminateProcess: no chance to finish anything
#else
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
#endif
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            said += child.readAllStandardOutput();
            // Windows ends the child's lines with "\r\n".
            for (const QString& line : QString::fromUtf8(said).remove(u'\r').split('\n')) {
                const QStringList words = line.split(' ');
                if (words[0] == "fault")
                    QFAIL(qPrintable("the child was told: " + line));
                if (words[0] == "ended" && words.size() == 3)
                    ended[words[1]] = words[2];
            }
            const QStringList open = queryFile(file, "SELECT count(*) FROM games WHERE ended IS NULL");
            killsWithinAGame += open.value(0).toInt() > 0 ? 1 : 0;
            QCOMPARE(queryFile(file, "PRAGMA integrity_check"), QStringList{"ok"});
        }
        QVERIFY(!ended.empty());
        const QStringList stored =
            queryFile(file, "SELECT id, (SELECT count(*) FROM rows WHERE game_id = games.id) FROM games "
                            "WHERE ended IS NOT NULL");
        std::map<QString, QString> inFile;
        for (const QString& row : stored)
            inFile[row.section('|', 0, 0)] = row.section('|', 1, 1);
        for (const auto& [id, rows] : ended) {
            QVERIFY2(inFile.count(id), qPrintable("game " + id + " was ended and is gone"));
            QCOMPARE(inFile[id], rows);
        }
        // The children opened what their killed predecessors left: never a
        // broken file.
        QVERIFY(QDir(dir.path()).entryList({"*.broken-*"}).isEmpty());
        qInfo("%d kills, %d left a game open, %zu ended games recorded", 60, killsWithinAGame, ended.size());
    }
};

QTEST_GUILESS_MAIN(TestHistoryKill)
#include "tst_HistoryKill.moc"
