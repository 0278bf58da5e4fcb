// The settings file when the program dies while it saves: a process that
// saves two different sets of settings in turn through the real store is
// killed at random moments. The file must then hold the one set or the other
// byte for byte, never a mix or a cut, and the next run must read it and save
// again (no lock left behind that blocks it).
#include "Fakes.h"
#include "FileContents.h"
#include "ProcessorWait.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "game/Settings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <thread>

using namespace hb;
using namespace hb::test;

namespace {

const char* const loopVariable = "HB_STORE_FAULTS_SAVE_LOOP";
const char* const onceVariable = "HB_STORE_FAULTS_SAVE_ONCE";

// Two complete sets of settings, large enough (about 400 kB each) that a
// write takes long enough to be cut.
Module settings(char which) {
    theModule = Module{};
    setDefaultSettings(theModule);
    setupGameColours(theModule);
    Module m = theModule;
    m.installedVersion = "2.0";
    m.playerName = std::string("Player ") + which;
    m.gameSize = which == 'A' ? 4 : 6;
    m.timedGame = which == 'A';
    for (int n = 0; n < 4; ++n) {
        BestTimeRecord& r = m.bestTimes[static_cast<std::size_t>(n)];
        r.name = std::string(100000, static_cast<char>(which + n));
        r.minutes = static_cast<std::int16_t>(which == 'A' ? n : 10 + n);
        r.guesses = static_cast<std::int16_t>(n + 1);
        r.gameAids = which == 'A' ? "Off" : "On";
    }
    return m;
}

// As a run that read the store and then changed every setting and record:
// its own records replace the stored ones.
bool save(const QString& file, const Module& m) {
    theModule = Module{};
    QtSettingsStore stored(file);
    loadSettings(theModule, stored);
    const auto asStored = theModule.bestTimesAsStored;
    theModule = m;
    theModule.bestTimesAsStored = asStored;
    QtSettingsStore store(file);
    ScriptedQuestions questions;
    return saveSettings(theModule, store, questions) && questions.asked.empty();
}

ino_t inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A killed save can leave the lock file QSettings takes beside the store
// empty: killed after making it, before writing its owner into it.
void removeEmptyLock(const QString& file) {
    const QFileInfo lock(file + ".lock");
    if (lock.exists() && lock.size() == 0)
        QFile::remove(lock.filePath());
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The child processes: save A, B, A, ... until killed; or save once.
        if (const QString file = qEnvironmentVariable(loopVariable); !file.isEmpty()) {
            const Module a = settings('A'), b = settings('B');
            for (long i = 0;; ++i)
                if (!save(file, i % 2 ? b : a))
                    std::_Exit(1);
        }
        if (const QString file = qEnvironmentVariable(onceVariable); !file.isEmpty()) {
            // How long the save sat blocked: its time less its own work and
            // its waits for a processor, which a slow or busy machine draws out.
            const Module b = settings('B');
            const ThreadTimes before = threadTimes();
            QElapsedTimer clock;
            clock.start();
            const bool saved = save(file, b);
            std::printf("blocked for %lld ms\n",
                        static_cast<long long>(msBlockedSince(before, clock.elapsed())));
            std::fflush(stdout);
            std::_Exit(saved ? 0 : 1);
        }
    }

    void killedWhileSavingLeavesOneWholeStore() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Huebreaker.conf");
        const Module a = settings('A'), b = settings('B');
        QVERIFY(save(dir.filePath("a.conf"), a));
        QVERIFY(save(dir.filePath("b.conf"), b));
        const QByteArray wholeA = readAll(dir.filePath("a.conf")), wholeB = readAll(dir.filePath("b.conf"));
        QVERIFY(wholeA != wholeB);
        const auto started = std::chrono::steady_clock::now();
        QVERIFY(save(file, a));
        // Kills spread over about three saves land before, in and after one.
        const auto saveTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        const unsigned spread = static_cast<unsigned>(std::max<long long>(1000, 3 * saveTime.count()));

        std::mt19937 rng(7);
        int sawA = 0, sawB = 0;
        for (int kill = 0; kill < 16; ++kill) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(loopVariable, file);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            // Each finished save puts a new file in place: wait for one,
            // then cut the child off anywhere in the saves that follow.
            const ino_t before = inode(file);
            for (int wait = 0; wait < 2000 && inode(file) == before && child.state() == QProcess::Running;
                 ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            QVERIFY2(inode(file) != before, "the child finished no save");
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % spread));
            QCOMPARE(child.state(), QProcess::Running); // still saving, not failed
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());

            const QByteArray left = readAll(file);
            QVERIFY2(
                left == wholeA || left == wholeB,
                qPrintable(
                    QString("after kill %1 the store is neither set (%2 bytes)").arg(kill).arg(left.size())));
            (left == wholeA ? sawA : sawB)++;
            removeEmptyLock(file); // see emptyLockLeftByAKilledSaveDoesNotStallTheNext
        }
        qInfo("killed 16 times: %d times the first set was left, %d times the second", sawA, sawB);

        // The next run reads what is there and saves over it, whatever the
        // killed process left beside the file.
        theModule = Module{};
        QtSettingsStore store(file);
        loadSettings(theModule, store);
        QVERIFY(!theModule.configurationCreated);
        QVERIFY(theModule.playerName == "Player A" || theModule.playerName == "Player B");
        Module next = a;
        next.playerName = "After the crash";
        QVERIFY(save(file, next));
        theModule = Module{};
        QtSettingsStore again(file);
        loadSettings(theModule, again);
        QCOMPARE(theModule.playerName, std::string("After the crash"));
    }

    // The lock file a killed save left empty names no owner, so QSettings
    // cannot tell that it is stale until it is 30 s old and waits for it:
    // the next Exit would freeze the program for up to half a minute.
    void emptyLockLeftByAKilledSaveDoesNotStallTheNext() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Huebreaker.conf");
        QVERIFY(save(file, settings('A')));
        QFile lock(file + ".lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QVERIFY(
            lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
        lock.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(onceVariable, file);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // Only a child that hangs is cut off: how long the save waited is the
        // child's own figure, free of the start of a process on a busy machine.
        const bool finished = child.waitForFinished(60000);
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(finished, "the save never ended");
        QCOMPARE(child.exitCode(), 0);
        const QRegularExpressionMatch took =
            QRegularExpression(R"(blocked for (-?\d+) ms)")
                .match(QString::fromLocal8Bit(child.readAllStandardOutput()));
        QVERIFY(took.hasMatch());
        qInfo("%s", qPrintable(took.captured(0)));
        // A save that waits for the lock waits its whole two seconds.
        QVERIFY2(took.captured(1).toInt() < 1000,
                 qPrintable("the save waits for a lock that a killed run left behind: " + took.captured(0)));
    }
};

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_StoreFaults.moc"
