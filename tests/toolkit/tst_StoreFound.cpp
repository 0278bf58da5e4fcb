// What the real store does with the file it finds: values that would make
// QSettings decode a serialised object (@Variant, @DateTime) are refused
// before it sees them, so that no stored value can ask for memory it does
// not hold; and a file whose lines the save would not write back (comments,
// lines it cannot parse, repeated keys, refused values) is kept as it was
// found before the save writes over it.
#include "Fakes.h"
#include "FileContents.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "tests/game/StoredSettings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace hb;
using namespace hb::test;

namespace {

// A whole store as the program writes it: every value readable.
QByteArray wholeStore(const QString& folder) {
    const QString file = folder + "/whole.conf";
    theModule = fullSettings();
    theModule.installedVersion = "2.0";
    QtSettingsStore store(file);
    ScriptedQuestions questions;
    if (!saveSettings(theModule, store, questions))
        qFatal("cannot save the whole store");
    const QByteArray bytes = readAll(file);
    QFile::remove(file);
    return bytes;
}

// `line` put in right after the header of `section` (written as on disk),
// or at the end in a section of its own when `section` is empty.
QByteArray withLine(QByteArray store, const QByteArray& section, const QByteArray& line) {
    if (section.isEmpty())
        return store + "\n[Foreign]\n" + line + "\n";
    const QByteArray header = "[" + section + "]\n";
    const qsizetype at = store.indexOf(header);
    if (at < 0)
        qFatal("no section %s", section.constData());
    return store.insert(at + header.size(), line + "\n");
}

// Peak address space of this process (VmPeak), in kB.
long peakAddressSpaceKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').first().toLong();
    return -1;
}

struct Run {
    QtSettingsStore store;
    FakeServices fakes{{.store = &store}};
    explicit Run(const QString& file) : store(file) {}
    void main() {
        Main(theModule, fakes.services, [] { return std::string(); });
    }
    bool save() { return saveSettings(theModule, store, fakes.questions) && fakes.questions.asked.empty(); }
};

QStringList backups(const QString& folder) {
    return QDir(folder).entryList({"Huebreaker.conf.*.bak", "Huebreaker.conf.bak"}, QDir::Files, QDir::Name);
}

// A stored list of 2^31 - 1 texts in QDataStream's form, and a map of as
// many entries, written as QSettings writes a serialised value.
const QByteArray hugeList = R"(\0\0\0\v\0\x7f\xff\xff\xff))";
const QByteArray hugeMap = R"(\0\0\0\b\0\x7f\xff\xff\xff))";

} // namespace

class TestStoreFound : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;

private slots:
    void init() {
        theModule = Module{};
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        file_ = dir_->filePath("Huebreaker.conf");
    }

    void serialisedValuesAreRefused_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ownKey"); // the line holds one of the program's keys
        QTest::newRow("a huge list as the player's name")
            << QByteArray("Game%20Settings") << "Player%20Name=@Variant(" + hugeList << true;
        QTest::newRow("a huge map in a foreign section")
            << QByteArray() << "big=@Variant(" + hugeMap << false;
        QTest::newRow("in quotes") << QByteArray("BT") << "BT0Nm=\"@Variant(" + hugeList + "\"" << true;
        QTest::newRow("after blanks") << QByteArray("BT") << "BT0Nm=   @Variant(" + hugeList << true;
        QTest::newRow("the at sign escaped") << QByteArray("BT") << "BT0Nm=\\x40Variant(" + hugeList << true;
        QTest::newRow("the at sign in octal") << QByteArray("BT") << "BT0Nm=\\100Variant(" + hugeList << true;
        QTest::newRow("across a line break") << QByteArray("BT") << "BT0Nm=@Vari\\\nant(" + hugeList << true;
        QTest::newRow("as the second of a list")
            << QByteArray("BT") << "BT0Nm=Ann, @Variant(" + hugeList << true;
        QTest::newRow("a date in Qt 5's form") << QByteArray() << "when=@DateTime(" + hugeList << false;
        QTest::newRow("a key of its own")
            << QByteArray("Accessibility") << "Colour%20Symbols=@Variant(" + hugeList << true;
    }
    // In a process of its own, whose peak address space is measured: the
    // store is read at start-up and saved twice; the value never reaches
    // QSettings' decoder, the rest of the store is read as stored, the
    // file as found is kept, and the saved file holds no trace of it.
    void serialisedValuesAreRefused() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, line);
        QFETCH(bool, ownKey);
        const QByteArray found = withLine(wholeStore(dir_->path()), section, line);
        writeFile(file_, found);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const long before = peakAddressSpaceKb();
            theModule = Module{};
            Run run(file_);
            run.main();
            const bool readAsStored = !theModule.configurationCreated && theModule.gameSize == 6;
            const bool saved = run.save() && run.save();
            const long grown = peakAddressSpaceKb() - before;
            std::printf("peak address space grew by %ld kB\n", grown);
            std::fflush(stdout);
            _exit(!readAsStored ? 2 : !saved ? 3 : grown > 64 * 1024 ? 4 : 0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the run died");
        QVERIFY2(WEXITSTATUS(status) != 2, "the rest of the store was not read as stored");
        QVERIFY2(WEXITSTATUS(status) != 3, "the save failed");
        QVERIFY2(WEXITSTATUS(status) != 4, "a stored value made the program reserve memory");
        QCOMPARE(WEXITSTATUS(status), 0);
        const QStringList copies = backups(dir_->path());
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readAll(dir_->filePath(copies.first())), found);
        const QByteArray saved = readAll(file_);
        QVERIFY(!saved.contains("Variant") && !saved.contains("DateTime") && !saved.contains("\\x7f"));
        if (ownKey)
            QVERIFY(saved.contains("BT0Nm=") && saved.contains("Player%20Name="));
    }

    void linesTheSaveWouldDrop_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing odd") << QByteArray("BT") << QByteArray() << false;
        QTest::newRow("a comment") << QByteArray("Game%20Settings") << QByteArray("; my own note") << true;
        QTest::newRow("a hash comment") << QByteArray("BT") << QByteArray("# another note") << true;
        QTest::newRow("a line without equals sign") << QByteArray("BT") << QByteArray("just words") << true;
        QTest::newRow("a huge line of NUL bytes") << QByteArray("BT") << QByteArray(1 << 20, '\0') << true;
        QTest::newRow("a key twice") << QByteArray("Game%20Settings") << QByteArray("Game%20Size=4") << true;
        QTest::newRow("a comment in a foreign section") << QByteArray() << QByteArray(";x") << true;
        QTest::newRow("a foreign key") << QByteArray() << QByteArray("size=3") << false;
        QTest::newRow("blanks around a key") << QByteArray("BT") << QByteArray("  extra  =  1") << false;
    }
    // The store reads as stored, and the save writes it back, but QSettings
    // writes back only the keys it understood: the file as found is kept
    // first, whenever it held a line the save would lose.
    void linesTheSaveWouldDrop() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, line);
        QFETCH(bool, kept);
        const QByteArray whole = wholeStore(dir_->path());
        const QByteArray found = line.isEmpty() ? whole : withLine(whole, section, line);
        writeFile(file_, found);
        Run run(file_);
        run.main();
        QVERIFY(!theModule.configurationCreated);
        QVERIFY(run.save());
        const QStringList copies = backups(dir_->path());
        QCOMPARE(copies.size(), kept ? 1 : 0);
        if (kept)
            QCOMPARE(readAll(dir_->filePath(copies.first())), found);
    }
};

QTEST_GUILESS_MAIN(TestStoreFound)
#include "tst_StoreFound.moc"
