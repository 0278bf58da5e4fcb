// The real program asked from outside to end: SIGTERM, SIGHUP and SIGINT run
// the main window's unload step (the save) once and end the program; a
// second signal ends it at once, even while the save waits. The program runs
// in a process of its own, headless, on a store of its own.
#include "Fakes.h"
#include "ProcessSignals.h"
#include "game/Module.h"
#include "game/Settings.h"
#include "tests/game/StoredSettings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hb;
using namespace hb::test;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tells when another process opens a file: QLockFile reads a lock it cannot
// take to learn who holds it, so an open of a held lock means the program
// has come to wait for it.
class OpenWatch {
public:
    explicit OpenWatch(const QString& file) : fd_(::inotify_init1(IN_CLOEXEC)) {
        if (fd_ >= 0)
            watch_ = ::inotify_add_watch(fd_, QFile::encodeName(file).constData(), IN_OPEN);
    }
    ~OpenWatch() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool valid() const { return fd_ >= 0 && watch_ >= 0; }
    // True once the file has been opened, within `ms`.
    bool opened(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) != 1)
            return false;
        char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_ = -1;
    int watch_ = -1;
};

} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString store_;
    QByteArray before_;

    // A returning player's store with splash off: the program opens the new
    // game dialog. "Timed Game" is stored as "1", which the program reads as
    // True and saves as "True", so a save shows in the file.
    void writeStore() {
        store_ = home_.filePath("config/Huebreaker.conf");
        QFile::remove(store_);
        theModule = fullSettings();
        theModule.installedVersion = "2.0";
        theModule.timedGame = true;
        QtSettingsStore store(store_);
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QByteArray text = readAll(store_);
        QVERIFY(text.contains("\nTimed%20Game=True\n"));
        text.replace("\nTimed%20Game=True\n", "\nTimed%20Game=1\n");
        QFile f(store_);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        before_ = text;
    }

    void start(QProcess& program) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("XDG_DATA_HOME", home_.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(HB_PROGRAM, {});
        QVERIFY(program.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!catchesSignals(program.processId()) && waited.elapsed() < 10000 &&
               program.state() == QProcess::Running)
            QThread::msleep(5);
        QVERIFY2(catchesSignals(program.processId()), "the program never set up its signal handlers");
    }

private slots:
    void initTestCase() { QVERIFY(home_.isValid()); }

    void signalSavesOnceAndEnds_data() {
        QTest::addColumn<int>("signo");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalSavesOnceAndEnds() {
        QFETCH(int, signo);
        writeStore();
        QProcess program;
        start(program);
        QElapsedTimer ending;
        ending.start();
        ::kill(static_cast<pid_t>(program.processId()), signo);
        QVERIFY2(program.waitForFinished(10000), "the program did not end");
        qInfo("ended %lld ms after the signal", static_cast<long long>(ending.elapsed()));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Saved: the flag is written as the program writes it, and the rest
        // reads back as it was.
        const QByteArray after = readAll(store_);
        QByteArray expected = before_;
        expected.replace("\nTimed%20Game=1\n", "\nTimed%20Game=True\n");
        QCOMPARE(after, expected);
        QVERIFY(!QFile::exists(store_ + ".lock"));
    }

    // A FIFO in place of the store: start-up does not wait for a writer, the
    // program runs, and a signal's save fails with the one message, which
    // does not keep the program from ending.
    void fifoStoreNeitherBlocksNorKeepsTheProgram() {
        store_ = home_.filePath("config/Huebreaker.conf");
        QFile::remove(store_);
        QVERIFY(QDir().mkpath(home_.filePath("config")));
        QCOMPARE(::mkfifo(QFile::encodeName(store_).constData(), 0600), 0);
        QProcess program;
        QElapsedTimer started;
        started.start();
        start(program);
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY2(program.waitForFinished(10000), "the program did not end: blocked on the FIFO?");
        qInfo("started on a FIFO and ended by SIGTERM in %lld ms", static_cast<long long>(started.elapsed()));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo(store_).exists() && !QFileInfo(store_).isFile());
        QFile::remove(store_);
    }

    // Under a file size limit (ulimit -f) smaller than the store, the save's
    // write fails and is reported like a full disk: the program ends as asked
    // and the store stays as it was. The limit's signal, SIGXFSZ, would
    // otherwise end the program in the middle of the write, as it would at
    // any write of the history or an export past the limit.
    void fileSizeLimitFailsTheSaveAndNothingElse() {
        writeStore();
        QVERIFY(before_.size() > 512);
        QProcess program;
        program.setChildProcessModifier([] {
            const rlimit small{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
        start(program);
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY2(program.waitForFinished(10000), "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(readAll(store_), before_);
        QCOMPARE(QDir(home_.filePath("config")).entryList(QDir::Files), QStringList{"Huebreaker.conf"});
    }

    // The save waits for the store's lock, held here as another copy of the
    // program would hold it: a second signal ends the program at once, and
    // the store stays as it was.
    void secondSignalEndsAtOnce() {
        writeStore();
        QLockFile lock(store_ + ".lock");
        QVERIFY(lock.tryLock(0));
        OpenWatch lockRead(store_ + ".lock");
        QVERIFY(lockRead.valid());
        QProcess program;
        start(program);
        while (lockRead.opened(0)) {
        } // start-up's own reads of the store, if any
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY2(lockRead.opened(10000), "the save never came to the lock");
        QCOMPARE(program.state(), QProcess::Running); // the first signal's save waits for the lock
        QElapsedTimer ending;
        ending.start();
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY2(program.waitForFinished(10000), "the program did not end");
        qInfo("ended %lld ms after the second signal", static_cast<long long>(ending.elapsed()));
        // Ended by the second signal: the lock is still held, so the save
        // could not have finished.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 128 + SIGTERM);
        QCOMPARE(readAll(store_), before_);
    }
};

QTEST_GUILESS_MAIN(TestEndSignals)
#include "tst_EndSignals.moc"
