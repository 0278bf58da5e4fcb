// Nothing a player keeps is lost through the real store: a save that cannot
// be written whole (a nearly full disk, a file size limit) changes nothing
// and shows the one message; only regular files are read or written, and
// nothing blocks start-up; a damaged store is kept beside it under the time
// it was found at (three such copies at most); two copies of the program keep each other's
// best times; and a store written key by key (the registry) stops at the
// first key that fails.
#include "Fakes.h"
#include "FileContents.h"
#include "OddFiles.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "tests/game/StoredSettings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hb;
using namespace hb::test;

namespace {

const char* const copyVariable = "HB_STORE_SAFETY_COPY";
const std::string writeErrorTitle = "Registry Write Error";

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A whole set of settings whose records carry long names, so that the
// file spans many pages.
Module bigSettings(char which) {
    Module m = fullSettings();
    m.installedVersion = "2.0";
    m.playerName = std::string("Player ") + which;
    for (std::size_t n = 0; n < 4; ++n) {
        m.bestTimes[n].name = std::string(6000, static_cast<char>(which + n));
        m.bestTimes[n].minutes = static_cast<std::int16_t>(5 + n);
        m.bestTimes[n].guesses = 4;
        m.bestTimes[n].gameAids = "Off";
    }
    m.bestTimesAsStored = m.bestTimes;
    return m;
}

// Saves as a run would at exit; the messages it showed come back in `asked`.
bool saveAs(const QString& file, const Module& m, std::size_t* asked = nullptr) {
    theModule = m;
    QtSettingsStore store(file);
    ScriptedQuestions questions;
    const bool saved = saveSettings(theModule, store, questions);
    for (const auto& q : questions.asked)
        if (q.title != writeErrorTitle)
            qFatal("unexpected message %s", q.title.c_str());
    if (asked)
        *asked = questions.asked.size();
    return saved;
}

struct Run {
    QtSettingsStore store;
    FakeClock clock;
    ScriptedRandom random;
    ScriptedQuestions questions;
    FakeLauncher launcher;
    FakeWindowManager windows;
    GameSession session{theModule, store, clock, random, questions, windows};
    FakeHistoryStore historyStore;
    FakeUtcClock utc;
    HistoryRecorder history{historyStore, questions, utc};
    Services services{store, clock, random, questions, launcher, windows, session, history};
    explicit Run(const QString& file) : store(file) {}
    void main() {
        theModule = Module{};
        Main(theModule, services, [] { return std::string(); });
    }
};

// The registry as the store sees it: values land as they are written; the
// write of `failAt` is refused.
class FakeRegistry : public KeyedValues {
public:
    std::map<QString, QString>& values;
    std::vector<QString>& writes;
    QString failAt;
    FakeRegistry(std::map<QString, QString>& v, std::vector<QString>& w, QString fail)
        : values(v), writes(w), failAt(std::move(fail)) {}
    std::optional<QVariant> value(const QString& key) override {
        auto it = values.find(key);
        return it == values.end() ? QVariant() : QVariant(it->second);
    }
    bool write(const QString& key, const QString& text) override {
        writes.push_back(key);
        if (key == failAt)
            return false;
        values[key] = text;
        return true;
    }
    void refresh() override {}
    QString location() const override { return "HKEY_CURRENT_USER\\Software\\Huebreaker\\Huebreaker"; }
};

// A folder with exactly `free` bytes left on a tmpfs of its own, or a
// reason why there is none.
class SmallDisk {
public:
    QString path, why;
    explicit SmallDisk(qint64 size) {
        if (!dir_.isValid()) {
            why = "no temporary folder";
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0700";
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) !=
            0) {
            why = QString("cannot mount a tmpfs here (%1)").arg(qt_error_string(errno));
            return;
        }
        mounted_ = true;
        path = dir_.path();
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    qint64 available() const {
        struct statvfs st {};
        return ::statvfs(QFile::encodeName(path).constData(), &st) == 0
                   ? static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_bsize)
                   : -1;
    }
    // Fills the disk to leave `free` bytes.
    bool leave(qint64 free) {
        const qint64 fill = available() - free;
        if (fill < 0)
            return false;
        QFile filler(path + "/filler");
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'f');
        for (qint64 left = fill; left > 0; left -= block.size())
            if (filler.write(block.constData(), std::min<qint64>(left, block.size())) <= 0)
                return false;
        return filler.flush() && available() == free;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

const qint64 page = 4096;

} // namespace

class TestStoreSafety : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;

private slots:
    void initTestCase() {
        // A copy of the program, run by twoCopiesKeepEachOtherRecords: loads
        // the store, says so, waits for "save", sets its record and saves.
        if (const QString copyArguments = qEnvironmentVariable(copyVariable); !copyArguments.isEmpty()) {
            const QStringList parts = copyArguments.split(',');
            theModule = Module{};
            QtSettingsStore store(parts[0]);
            loadSettings(theModule, store);
            std::fputs("loaded\n", stdout);
            std::fflush(stdout);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                std::_Exit(2);
            BestTimeRecord& r = theModule.bestTimes[parts[1].toUInt()];
            r = {parts[3].toStdString(), 0, 0, static_cast<std::int16_t>(parts[2].toInt()), 5, "Off"};
            ScriptedQuestions questions;
            std::_Exit(saveSettings(theModule, store, questions) && questions.asked.empty() ? 0 : 1);
        }
    }

    void init() {
        theModule = Module{};
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        file_ = dir_->filePath("Huebreaker.conf");
    }

    // --- Every save verified ------------------------------------------------

    void nearlyFullDisk_data() {
        QTest::addColumn<qint64>("free"); // bytes left, against the new file's size
        QTest::addColumn<qint64>("pagesShort");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no space at all") << qint64(0) << qint64(0) << false;
        QTest::newRow("1 page short of the store's size") << qint64(-1) << qint64(1) << false;
        QTest::newRow("2 pages short") << qint64(-1) << qint64(2) << false;
        QTest::newRow("3 pages short") << qint64(-1) << qint64(3) << false;
        QTest::newRow("the store's size in whole pages") << qint64(-1) << qint64(0) << false;
        QTest::newRow("room for it") << qint64(-2) << qint64(0) << true;
    }
    // On a tmpfs of its own: a save that does not fit changes nothing on the
    // disk and shows the one message; one that fits is saved.
    void nearlyFullDisk() {
        QFETCH(qint64, free);
        QFETCH(qint64, pagesShort);
        QFETCH(bool, saved);
        SmallDisk disk(1 << 20);
        if (disk.path.isEmpty())
            QSKIP(qPrintable("the small disk needs a tmpfs mount: " + disk.why));
        const QString file = disk.path + "/Huebreaker.conf";
        QVERIFY(saveAs(file, bigSettings('A')));
        const QByteArray before = readAll(file);
        const qint64 size = before.size(); // the new file is as large: same lengths
        QVERIFY(size > 6 * page);
        const qint64 left = free == 0    ? 0
                            : free == -2 ? 4 * size / page * page
                                         : (size / page - pagesShort) * page;
        QVERIFY(disk.leave(left));
        std::size_t asked = 0;
        QCOMPARE(saveAs(file, bigSettings('B'), &asked), saved);
        QCOMPARE(asked, std::size_t(saved ? 0 : 1));
        QStringList expected = {"Huebreaker.conf", "filler"};
        QCOMPARE(entries(disk.path), expected);
        if (saved) {
            QVERIFY(readAll(file) != before);
            theModule = Module{};
            QtSettingsStore store(file);
            loadSettings(theModule, store);
            QCOMPARE(theModule.playerName, std::string("Player B"));
        } else {
            QCOMPARE(readAll(file), before);
        }
        qInfo("store %lld bytes, %lld bytes free: %s", static_cast<long long>(size),
              static_cast<long long>(left), saved ? "saved" : "refused, store unchanged");
    }

    void fileSizeLimit_data() {
        QTest::addColumn<qint64>("pagesShort");
        QTest::newRow("1 page short") << qint64(1);
        QTest::newRow("2 pages short") << qint64(2);
        QTest::newRow("3 pages short") << qint64(3);
        QTest::newRow("every write refused") << qint64(-1);
    }
    // Runs anywhere, without privileges: a file size limit makes the writes
    // beyond it fail (EFBIG), as a full disk does, in a child process.
    void fileSizeLimit() {
        QFETCH(qint64, pagesShort);
        QVERIFY(saveAs(file_, bigSettings('A')));
        const QByteArray before = readAll(file_);
        const qint64 limit = pagesShort < 0 ? 0 : before.size() - pagesShort * page;
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
                _exit(3);
            std::size_t asked = 0;
            const bool saved = saveAs(file_, bigSettings('B'), &asked);
            _exit(!saved && asked == 1 ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QVERIFY2(WEXITSTATUS(status) != 3, "could not set a file size limit");
        QVERIFY2(WEXITSTATUS(status) == 0, "the save did not fail with one message");
        QCOMPARE(readAll(file_), before);
        QCOMPARE(entries(dir_->path()), QStringList{"Huebreaker.conf"});
    }

    // --- Only regular files ---------------------------------------------

    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("socket") << "socket";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("link to a FIFO") << "linked fifo";
    }
    // Never opened: start-up does not block and runs on the defaults, the
    // save reports the one error, and the thing is left as it was.
    void notARegularFile() {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(file_);
        QVERIFY(makeOddFile(kind, file_));
        struct stat before {};
        QCOMPARE(::lstat(path.constData(), &before), 0);

        alarm(20); // a start-up that blocks ends the test instead of hanging it
        QElapsedTimer started;
        started.start();
        Run run(file_);
        run.main();
        const qint64 took = started.nsecsElapsed() / 1000;
        alarm(0);
        qInfo("start-up on a %s took %lld us", qPrintable(kind), static_cast<long long>(took));
        QVERIFY(theModule.configurationCreated);
        QVERIFY(run.windows.shown == std::vector<Window>{Window::welcome});

        QVERIFY(!saveSettings(theModule, run.store, run.questions));
        QCOMPARE(run.questions.asked.size(), std::size_t(1));
        QCOMPARE(run.questions.asked[0].title, writeErrorTitle);
        struct stat after {};
        QCOMPARE(::lstat(path.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(!QFile::exists(file_ + ".bak"));
        QVERIFY(run.store.keptCopies().isEmpty());
    }

    // A link to nothing reads as an empty store and is not written through:
    // no file appears where it points.
    void danglingLinkIsNotWrittenThrough() {
        const QString target = dir_->filePath("elsewhere/Huebreaker.conf");
        QVERIFY(QFile::link(target, file_));
        Run run(file_);
        run.main();
        QVERIFY(run.windows.shown == std::vector<Window>{Window::welcome});
        QVERIFY(!saveSettings(theModule, run.store, run.questions));
        QCOMPARE(run.questions.asked.size(), std::size_t(1));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(QFileInfo(file_).isSymLink());
    }

    // A link to a regular file (a dotfile kept in another folder) is read and
    // written through: the link stays, its file gets the new settings.
    void linkToARegularFileIsFollowed() {
        QVERIFY(QDir().mkdir(dir_->filePath("dotfiles")));
        const QString target = dir_->filePath("dotfiles/Huebreaker.conf");
        QVERIFY(saveAs(target, bigSettings('A')));
        QVERIFY(QFile::link(target, file_));
        Run run(file_);
        run.main();
        QCOMPARE(theModule.playerName, std::string("Player A"));
        theModule.playerName = "Through the link";
        QVERIFY(saveSettings(theModule, run.store, run.questions));
        QVERIFY(run.questions.asked.empty());
        QVERIFY(QFileInfo(file_).isSymLink());
        QCOMPARE(QFileInfo(file_).symLinkTarget(), target);
        QCOMPARE(QtSettingsStore(target).get("Game Settings", "Player Name"),
                 std::optional<std::string>("Through the link"));
        QCOMPARE(entries(dir_->filePath("dotfiles")), QStringList{"Huebreaker.conf"});
    }

    // --- A damaged store kept -------------------------------------------

    void damagedStoreIsKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("kept");
        const QByteArray good =
            QByteArray("[Game%20Settings]\nVersion%20Installed=2.0\n") + "Player%20Name=Ann\n";
        QTest::newRow("a value that does not convert") << good + "Game%20Size=six\n" << true;
        QTest::newRow("an unmatched quote swallows the rest")
            << QByteArray("[Custom%20Colours]\nCustom%20Colour%200%20Name=\"Dark red\n[BT]\nBT0Nm=Ann\n")
            << true;
        QTest::newRow("a custom colour of -1")
            << QByteArray("[Custom%20Colours]\nCustom%20Colour%200=-1\n") << true;
        QTest::newRow("an empty file") << QByteArray() << true;
        QTest::newRow("a whole store") << QByteArray() << false;
    }
    // Loading met what it could not use: the file as it was found is kept
    // at once, beside it under the time, and the store names that copy so
    // that the player can be told; the save then writes over the file.
    void damagedStoreIsKept() {
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        if (kept) {
            writeFile(file_, content);
        } else {
            QVERIFY(saveAs(file_, bigSettings('A')));
            content = readAll(file_);
        }
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        Run run(file_);
        run.main();
        QCOMPARE(theModule.configurationCreated, kept);
        const QStringList copies = run.store.keptCopies();
        QCOMPARE(copies.size(), kept ? 1 : 0);
        QCOMPARE(QString::fromStdString(run.store.keptCopy()), kept ? copies.first() : QString());
        QVERIFY(!QFile::exists(file_ + ".bak"));
        if (kept) {
            QCOMPARE(readAll(copies.first()), content);
            // Huebreaker.conf.2027-01-02T10-15-00Z.bak
            const QString name = QFileInfo(copies.first()).fileName();
            const QDateTime at = QDateTime::fromString(name.mid(16, 19), "yyyy-MM-ddTHH-mm-ss");
            QVERIFY2(at.isValid() && name.endsWith("Z.bak"), qPrintable(name));
            QDateTime utc = at;
            utc.setTimeSpec(Qt::UTC);
            QVERIFY(utc >= before.addMSecs(-before.time().msec()) && utc <= QDateTime::currentDateTimeUtc());
        }
        // The player is told once, with where the copy is.
        tellOfKeptSettings(run.store, run.questions);
        QCOMPARE(run.questions.asked.size(), std::size_t(kept ? 1 : 0));
        if (kept) {
            QCOMPARE(run.questions.asked[0].title, std::string("Settings"));
            QCOMPARE(run.questions.asked[0].style, int(styleInformation));
            const QString text = QString::fromStdString(run.questions.asked[0].text);
            QVERIFY2(text.startsWith("Some of the settings could not be read, so the default settings are "
                                     "used for them.") &&
                         text.endsWith("\n" + QDir::toNativeSeparators(copies.first())),
                     qPrintable(text));
        }
        run.questions.asked.clear();
        theModule.playerName = "After the damage";
        QVERIFY(saveSettings(theModule, run.store, run.questions));
        QVERIFY(run.questions.asked.empty());
        QCOMPARE(run.store.keptCopies(), copies);
        if (kept)
            QCOMPARE(readAll(copies.first()), content);
        QCOMPARE(QtSettingsStore(file_).get("Game Settings", "Player Name"),
                 std::optional<std::string>("After the damage"));
        // A second save in the same run keeps the copy it made.
        QVERIFY(saveSettings(theModule, run.store, run.questions));
        QCOMPARE(run.store.keptCopies(), copies);
    }

    // Each damaged store gets a copy of its own, the newest three stay; the
    // same damaged file found again (a run ended without a save) is not
    // copied again and names no copy to tell of.
    void copiesOfDamagedStores() {
        std::vector<QByteArray> contents;
        for (int n = 0; n < 5; ++n) {
            contents.push_back("[Game%20Settings]\nGame%20Size=" + QByteArray::number(n) + "x\n");
            writeFile(file_, contents.back());
            for (int again = 0; again < 2; ++again) {
                Run run(file_);
                run.main();
                QCOMPARE(run.store.keptCopy().empty(), again == 1);
                tellOfKeptSettings(run.store, run.questions);
                QCOMPARE(run.questions.asked.size(), std::size_t(again == 1 ? 0 : 1));
            }
            Run run(file_);
            run.main();
            QVERIFY(saveSettings(theModule, run.store, run.questions));
        }
        const QStringList copies = QtSettingsStore(file_).keptCopies();
        QCOMPARE(copies.size(), 3);
        // Newest first.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readAll(copies[i]), contents[static_cast<std::size_t>(4 - i)]);
        QCOMPARE(entries(dir_->path()).size(), 4);
        // A copy of the player's own that only looks like one stays.
        writeFile(file_ + ".mine.bak", "mine");
        writeFile(file_, "[Game%20Settings]\nGame%20Size=again\n");
        Run run(file_);
        run.main();
        QVERIFY(QFile::exists(file_ + ".mine.bak"));
        QCOMPARE(QtSettingsStore(file_).keptCopies().size(), 3);
    }

    // The copy cannot be made (a file size limit lets the small new file
    // through but not the large damaged one, whose serialised value the
    // save leaves out): the save fails with the one message and the store
    // is left as found.
    void copyThatCannotBeMadeStopsTheSave() {
        const QByteArray content = "[Game%20Settings]\nGame%20Size=six\n[Foreign]\nbig=@Variant(" +
                                   QByteArray(64 * 1024, 'x') + ")\n";
        writeFile(file_, content);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit rl{32 * 1024, 32 * 1024};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
                _exit(3);
            Run run(file_);
            run.main();
            const bool noCopy = run.store.keptCopy().empty() && run.store.keptCopies().isEmpty();
            const bool saved = saveSettings(theModule, run.store, run.questions);
            _exit(noCopy && !saved && run.questions.asked.size() == 1 ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QVERIFY2(WEXITSTATUS(status) != 3, "could not set a file size limit");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(readAll(file_), content);
        QCOMPARE(entries(dir_->path()), QStringList{"Huebreaker.conf"});
    }

    // --- Two copies ---------------------------------------------------------

    void twoCopiesKeepEachOtherRecords_data() {
        // Each copy sets a record of `type` in `seconds`; the store starts
        // with every record at 0:05:00 by "Old". `order`: "AB" A saves, then
        // B; "BA" the reverse; "together" both are told to save at once.
        QTest::addColumn<int>("typeA");
        QTest::addColumn<int>("secondsA");
        QTest::addColumn<int>("typeB");
        QTest::addColumn<int>("secondsB");
        QTest::addColumn<QString>("order");
        QTest::newRow("1: different types, A first") << 0 << 10 << 1 << 20 << "AB";
        QTest::newRow("2: different types, B first") << 0 << 10 << 1 << 20 << "BA";
        QTest::newRow("3: different types, together") << 2 << 30 << 3 << 40 << "together";
        QTest::newRow("4: same type, the faster saves first") << 1 << 10 << 1 << 20 << "AB";
        QTest::newRow("5: same type, the faster saves last") << 1 << 20 << 1 << 10 << "AB";
        QTest::newRow("6: same type, together, A faster") << 3 << 11 << 3 << 12 << "together";
        QTest::newRow("7: same type, together, B faster") << 3 << 12 << 3 << 11 << "together";
        QTest::newRow("8: same type and time: the first saved stays") << 2 << 15 << 2 << 15 << "BA";
        QTest::newRow("9: other types, together") << 1 << 50 << 2 << 55 << "together";
        QTest::newRow("10: different types, B first, together after") << 3 << 5 << 0 << 6 << "BA";
    }
    // Both copies load the same store, each sets a record, both save: every
    // record that either set and that beats the other's stays.
    void twoCopiesKeepEachOtherRecords() {
        QFETCH(int, typeA);
        QFETCH(int, secondsA);
        QFETCH(int, typeB);
        QFETCH(int, secondsB);
        QFETCH(QString, order);
        Module start = bigSettings('A');
        for (auto& r : start.bestTimes)
            r = {"Old", 0, 5, 0, 9, "On"};
        start.bestTimesAsStored = start.bestTimes;
        QVERIFY(saveAs(file_, start));

        QProcess a, b;
        auto launch = [&](QProcess& copy, int type, int seconds, const char* name) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(copyVariable, QString("%1,%2,%3,%4").arg(file_).arg(type).arg(seconds).arg(name));
            copy.setProcessEnvironment(env);
            copy.start(QCoreApplication::applicationFilePath(), {});
            if (!copy.waitForStarted())
                return false;
            // The test framework's own lines come first.
            while (copy.canReadLine() || copy.waitForReadyRead(10000))
                while (copy.canReadLine())
                    if (copy.readLine() == "loaded\n")
                        return true;
            return false;
        };
        QVERIFY(launch(a, typeA, secondsA, "A"));
        QVERIFY(launch(b, typeB, secondsB, "B"));
        auto saveNow = [](QProcess& copy) { return copy.write("save\n") == 5 && copy.waitForBytesWritten(); };
        if (order == "together") {
            QVERIFY(saveNow(a) && saveNow(b));
        } else {
            QProcess& first = order == "AB" ? a : b;
            QProcess& second = order == "AB" ? b : a;
            QVERIFY(saveNow(first));
            QVERIFY(first.waitForFinished(10000));
            QVERIFY(saveNow(second));
        }
        auto finished = [](QProcess& copy) {
            return copy.state() == QProcess::NotRunning || copy.waitForFinished(10000);
        };
        QVERIFY(finished(a) && finished(b));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        theModule = Module{};
        QtSettingsStore store(file_);
        loadSettings(theModule, store);
        QVERIFY(!theModule.configurationCreated);
        std::array<std::string, 4> expected = {"Old", "Old", "Old", "Old"};
        expected[static_cast<std::size_t>(typeA)] = "A";
        if (typeB != typeA || secondsB < secondsA || (secondsB == secondsA && order == "BA"))
            expected[static_cast<std::size_t>(typeB)] = "B";
        for (std::size_t n = 0; n < 4; ++n)
            QCOMPARE(theModule.bestTimes[n].name, expected[n]);
        QCOMPARE(entries(dir_->path()), QStringList{"Huebreaker.conf"});
    }

    // --- Key by key -------------------------------------------------------

    void registryStopsAtTheFailingKey_data() {
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<int>("written"); // keys written before it
        QTest::newRow("the first key") << "Game Settings/Version Installed" << 0;
        QTest::newRow("Game Size") << "Game Settings/Game Size" << 2;
        QTest::newRow("Custom Colour 7 Name") << "Custom Colours/Custom Colour 7 Name" << 28;
        QTest::newRow("the last key") << "BT/BT3GmA" << 52;
    }
    // The registry cannot take a batch in one step: the save writes key by
    // key, stops at the one that fails with the one message, and the keys
    // before it stay written.
    void registryStopsAtTheFailingKey() {
        QFETCH(QString, failAt);
        QFETCH(int, written);
        std::map<QString, QString> values;
        std::vector<QString> writes;
        QtSettingsStore store(std::make_unique<FakeRegistry>(values, writes, failAt));
        theModule = fullSettings();
        ScriptedQuestions questions;
        QVERIFY(!saveSettings(theModule, store, questions));
        QCOMPARE(questions.asked.size(), std::size_t(1));
        QCOMPARE(questions.asked[0].title, writeErrorTitle);
        QCOMPARE(writes.size(), std::size_t(written + 1));
        QCOMPARE(writes.back(), failAt);
        QCOMPARE(values.size(), std::size_t(written));
        if (written > 0)
            QCOMPARE(store.get("Game Settings", "Version Installed"), std::optional<std::string>("2.0"));
    }

    // Without a failure every key lands and reads back through the store.
    void registryRoundTrip() {
        std::map<QString, QString> values;
        std::vector<QString> writes;
        QtSettingsStore store(std::make_unique<FakeRegistry>(values, writes, QString()));
        theModule = fullSettings();
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        // The 53 keys and the two accessibility choices.
        QCOMPARE(values.size(), std::size_t(55));
        const Module saved = theModule;
        theModule = Module{};
        loadSettings(theModule, store);
        QCOMPARE(persisted(theModule), persisted(saved));
    }
};

QTEST_GUILESS_MAIN(TestStoreSafety)
#include "tst_StoreSafety.moc"
