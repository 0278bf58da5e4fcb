// The store's lock file (Huebreaker.conf.lock) as a save finds it: anything
// but a regular file there is refused at once with the one message, never
// opened (a FIFO would block the save for ever); a lock left empty or
// half-written by a save that was killed is taken over at once when nobody
// holds it, and a lock somebody holds is waited for and never taken.
#include "Fakes.h"
#include "FileContents.h"
#include "OddFiles.h"
#include "ProcessorWait.h"
#include "game/Module.h"
#include "game/Settings.h"
#include "tests/game/StoredSettings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hb;
using namespace hb::test;

namespace {

struct SaveResult {
    bool saved = false;
    std::vector<std::string> titles;
    qint64 ms = 0; // blocked
};

// A run's save at exit of a set of settings with a new player name.
SaveResult saveNow(const QString& file, const std::string& player) {
    theModule = fullSettings();
    theModule.installedVersion = "2.0";
    theModule.playerName = player;
    QtSettingsStore store(file);
    ScriptedQuestions questions;
    const ThreadTimes before = threadTimes();
    QElapsedTimer clock;
    clock.start();
    alarm(20); // a save that blocks ends the test instead of hanging it
    SaveResult result;
    result.saved = saveSettings(theModule, store, questions);
    alarm(0);
    // The time the save sat blocked: less its own work and its waits for a
    // processor, which a slow or busy machine draws out.
    result.ms = msBlockedSince(before, clock.elapsed());
    for (const auto& q : questions.asked)
        result.titles.push_back(q.title);
    return result;
}

std::optional<std::string> storedPlayer(const QString& file) {
    return QtSettingsStore(file).get("Game Settings", "Player Name");
}

} // namespace

class TestStoreLock : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_, lock_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        file_ = dir_->filePath("Huebreaker.conf");
        lock_ = file_ + ".lock";
        QVERIFY(saveNow(file_, "Before").saved);
        QVERIFY(!QFile::exists(lock_));
    }

    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("socket") << "socket";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a FIFO") << "linked fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("link to nothing") << "dangling";
    }
    // The save fails at once with the one message, the store keeps what it
    // held, and the thing in the lock's place is left as it was.
    void notARegularFile() {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(lock_);
        QVERIFY(makeOddFile(kind, lock_));
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);
        const QByteArray stored = readAll(file_);

        const SaveResult result = saveNow(file_, "After");
        qInfo("save with a %s as the lock: blocked for %lld ms", qPrintable(kind),
              static_cast<long long>(result.ms));
        QVERIFY(!result.saved);
        QCOMPARE(result.titles, std::vector<std::string>{"Registry Write Error"});
        QVERIFY2(result.ms < 1000, "the save waited for a lock that can never be taken");
        QCOMPARE(readAll(file_), stored);
        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(!QFile::exists(dir_->filePath("nowhere")));
    }

    void abandonedLockIsTakenAtOnce_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("the owner cut short") << QByteArray("12");
        QTest::newRow("the owner's line without the rest") << QByteArray("4242\n");
        QTest::newRow("garbage") << QByteArray("\xff\x00 not a lock\n", 14);
        QTest::newRow("NUL bytes") << QByteArray(64, '\0');
    }
    // Left by a save killed while it wrote the lock, just now: nobody holds
    // it, so the next save takes it over without waiting.
    void abandonedLockIsTakenAtOnce() {
        QFETCH(QByteArray, content);
        writeFile(lock_, content);
        const SaveResult result = saveNow(file_, "After");
        qInfo("save over an abandoned lock: blocked for %lld ms", static_cast<long long>(result.ms));
        QVERIFY(result.titles.empty());
        QVERIFY(result.saved);
        QVERIFY2(result.ms < 1000, "the save waited for an abandoned lock");
        QCOMPARE(storedPlayer(file_), std::optional<std::string>("After"));
        QVERIFY(!QFile::exists(lock_));
    }

    // An empty lock whose owner is alive (it has made the file and holds it,
    // and is about to write its name) is not taken: the save waits its while
    // and gives up with the message, and the lock stays.
    void lockThatIsHeldIsNotTaken() {
        const int fd = ::open(QFile::encodeName(lock_).constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        const SaveResult result = saveNow(file_, "After");
        QVERIFY(!result.saved);
        QCOMPARE(result.titles, std::vector<std::string>{"Registry Write Error"});
        QVERIFY(QFile::exists(lock_));
        QCOMPARE(storedPlayer(file_), std::optional<std::string>("Before"));
        ::close(fd); // the owner ended without removing its lock
        QVERIFY(saveNow(file_, "Later").saved);
        QCOMPARE(storedPlayer(file_), std::optional<std::string>("Later"));
    }
};

QTEST_GUILESS_MAIN(TestStoreLock)
#include "tst_StoreLock.moc"
