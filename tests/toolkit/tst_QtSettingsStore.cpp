// The settings store on a real INI file: reading what is stored, hostile
// content, queued saves and one atomic commit, and a store that cannot be
// written. Then the program's start and save over such files.
#include "Fakes.h"
#include "game/GameSession.h"
#include "game/LanguageChoice.h"
#include "game/Module.h"
#include "game/Services.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "tests/game/StoredSettings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace hb;
using namespace hb::test;

// Tests the settings store on real files, first by itself and then beneath the program's start and
// save. The store tests queue saves, commit them and mostly read back through a second store
// object on the same path. The program tests prepare a file, let Main fill the global theModule
// through a Run, and compare its persisted fields and the windows shown with an expected Module.
// The global and the file path are shared by the tests, so init() renews both before each row. The
// declaration here lets a Window be a column of test data.
Q_DECLARE_METATYPE(hb::Window)

namespace {

// A file that is missing or cannot be opened gives the same empty array as an empty file, so tests
// that care about the difference check for existence separately.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces earlier content. A failure ends the whole program through qFatal, since a QVERIFY in
// here would only return from the helper and let the test run on with the wrong file.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The INI text QSettings would write for these values (blanks in section
// and key names are escaped as %20; the values here need no quoting).
QByteArray iniText(const StoredValues& values) {
    auto escape = [](std::string s) { return QByteArray::fromStdString(s).replace(" ", "%20"); };
    QByteArray out;
    std::string section;
    for (const auto& [key, value] : values) {
        // A header is written only when the section differs from that of the entry before, so
        // entries of one section must lie next to each other. Two entries ("Game Settings", "Game
        // Size") and ("Game Settings", "Timed Game") share one [Game%20Settings] line.
        if (key.first != section) {
            section = key.first;
            out += "[" + escape(section) + "]\n";
        }
        out += escape(key.second) + "=" + QByteArray::fromStdString(value) + "\n";
    }
    return out;
}

// Replaces the value of one key in an otherwise full store. The key is matched by name alone,
// whatever its section, and a name that matches nothing leaves the store as it was without any
// error.
StoredValues fullStoreWith(const std::string& key, const std::string& text) {
    StoredValues values = fullStore();
    for (auto& [k, v] : values)
        if (k.second == key)
            v = text;
    return values;
}

// The globals after Main read this run's settings without a failure.
Module startedWith(Module m) {
    m.installedVersion = "2.0";
    m.configurationCreated = false;
    m.seedCustomColours = false;
    return m;
}

// The globals after Main applied the defaults: the palette reseeded.
Module startedWithDefaults(Module m) {
    // Has to come first: the assignments below replace what withDefaults put there. Unlike
    // startedWith, this leaves configurationCreated as withDefaults returns it.
    m = withDefaults(m);
    m.installedVersion = "2.0";
    m.seedCustomColours = false;
    m.customColours = defaultPalette;
    m.customNames = defaultPaletteNames;
    return m;
}

// One run of the program on a given file. The order of members matters: store is built before
// fakes, which takes its address, and the three references point into fakes. A copy would still
// refer to the original's members, so build a fresh Run for each simulated start.
struct Run {
    QtSettingsStore store;
    FakeServices fakes{{.store = &store}};
    ScriptedQuestions& questions = fakes.questions;
    FakeWindowManager& windows = fakes.windows;
    Services& services = fakes.services;

    explicit Run(const QString& file) : store(file) {}
    void main() {
        Main(theModule, services, [] { return std::string(); });
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestQtSettingsStore : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    // Only a path: no file exists there until a test writes one or a store commits.
    QString file_;

private slots:
    // Qt Test calls this before each test function and again for each data row. Main leaves its
    // results in the global theModule, so without the reset one row's settings would leak into the
    // next.
    void init() {
        theModule = Module{};
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        file_ = dir_->filePath("Huebreaker.conf");
    }

    // --- The adapter ---------------------------------------------------

    void missingFileReadsAsEmptyAndStaysMissing() {
        QtSettingsStore store(file_);
        // An absent key in a readable store is an engaged optional holding empty text; an empty
        // optional is kept for a store that cannot be read, as the next test shows.
        QCOMPARE(store.get("Game Settings", "Game Size"), std::optional<std::string>(""));
        QVERIFY(!QFile::exists(file_));
        QCOMPARE(store.location(), file_);
    }

    void aFolderInPlaceOfTheFileCannotBeRead() {
        QtSettingsStore store(dir_->path());
        // Here the optional itself is empty, which lets a caller tell an unreadable store from one
        // that has nothing stored.
        QCOMPARE(store.get("Game Settings", "Game Size"), std::optional<std::string>());
    }

    void savedTextReadsBackIdentically_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("newlines") << QByteArray("one\ntwo\r\nthree\r");
        // Were the newline written raw, the rest would be parsed as a section of its own and BT0Nm
        // would turn up there; the last check of the test looks for exactly that.
        QTest::newRow("a section header after a newline") << QByteArray("x\n[BT]\nBT0Nm=intruder");
        QTest::newRow("equals signs") << QByteArray("a=b==c=");
        QTest::newRow("brackets") << QByteArray("[Game Settings]");
        QTest::newRow("semicolon and hash") << QByteArray("; not a comment # nor this");
        QTest::newRow("percent escapes") << QByteArray("%20%%41%");
        QTest::newRow("quotes") << QByteArray("\"quoted\" and 'single' and \"");
        QTest::newRow("commas") << QByteArray("a,b, c ,");
        // QSettings takes an unquoted comma as a list separator, so this text would come back as a
        // list of two empty strings if it were not quoted.
        QTest::newRow("a lone comma") << QByteArray(",");
        QTest::newRow("blanks around") << QByteArray("  spaced  ");
        // The text contains a backslash followed by n and one followed by t, which would read back
        // as a newline and a tab if the backslashes were not escaped.
        QTest::newRow("backslashes") << QByteArray("C:\\new\\table\\");
        // QSettings writes non-text values in this form, so a plain string starting with an at
        // sign has to be escaped to remain a string.
        QTest::newRow("looks like a variant") << QByteArray("@Rect(1 2 3 4)");
        QTest::newRow("at signs") << QByteArray("@@@");
        QTest::newRow("tab and control characters") << QByteArray("\t\x01\x1f\x7f");
        // The length is given because the constructor would otherwise stop at the first zero byte
        // and the row would test just "a".
        QTest::newRow("zero bytes") << QByteArray("a\0b\0", 4);
        QTest::newRow("non-ASCII") << QByteArray("Zo\xc3\xab \xf0\x9f\x8e\xa8 \xe6\x97\xa5");
        QByteArray mega;
        // The 23-byte pattern is added whole until the text reaches 1048576 bytes: 45591 rounds
        // give 1048593. Adding it whole never cuts the two-byte character at its end, which would
        // make the text invalid UTF-8.
        while (mega.size() < (1 << 20))
            mega += "0123456789=[];%\"\n,\\ @\xc3\xa9";
        QTest::newRow("a megabyte of all of it") << mega;
    }
    // Each text goes in between two neighbours, which must come back as well.
    void savedTextReadsBackIdentically() {
        QFETCH(QByteArray, text);
        {
            // The writer lives in its own block, so it is gone before the reader below is made and
            // cannot answer for it.
            QtSettingsStore store(file_);
            QVERIFY(store.save("Game Settings", "Game Size", "before"));
            QVERIFY(store.save("Game Settings", "Player Name", text.toStdString()));
            QVERIFY(store.save("Game Settings", "Show Splash", "after"));
            QVERIFY(store.commit());
        }
        QtSettingsStore store(file_);
        QCOMPARE(store.get("Game Settings", "Player Name"), std::optional<std::string>(text.toStdString()));
        QCOMPARE(store.get("Game Settings", "Game Size"), std::optional<std::string>("before"));
        QCOMPARE(store.get("Game Settings", "Show Splash"), std::optional<std::string>("after"));
        QCOMPARE(store.get("BT", "BT0Nm"), std::optional<std::string>(""));
    }

    // The store keeps Unicode text: invalid UTF-8 comes back with U+FFFD in
    // place of the bad bytes, and from then on unchanged.
    void invalidUtf8IsStoredAsReplacementCharacters() {
        const std::string bad = "ok \xff\xfe end \xc3";
        // Neither \xff nor \xfe can occur in UTF-8, so each becomes one U+FFFD (ef bf bd). The
        // final \xc3 opens a two-byte sequence that never ends and gives the third. The second
        // round stores this result to show that it no longer changes.
        const std::string expected = "ok \xef\xbf\xbd\xef\xbf\xbd end \xef\xbf\xbd";
        for (int round = 0; round < 2; ++round) {
            QtSettingsStore writer(file_);
            QVERIFY(writer.save("Game Settings", "Player Name", round == 0 ? bad : expected));
            QVERIFY(writer.commit());
            QtSettingsStore reader(file_);
            QCOMPARE(reader.get("Game Settings", "Player Name"), std::optional<std::string>(expected));
        }
    }

    void handEditedFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // QSettings reads the unquoted value as a list and drops the blanks after the separators;
        // the store gives it back joined by bare commas, so "a, b,c" becomes "a,b,c".
        QTest::newRow("unquoted comma list")
            << QByteArray("[Game%20Settings]\nPlayer%20Name=a, b,c\n") << "Game Settings"
            << "Player Name"
            << "a,b,c";
        QTest::newRow("a line without equals sign")
            << QByteArray("[Game%20Settings]\nnonsense\nGame%20Size=6\n") << "Game Settings"
            << "Game Size"
            << "6";
        // Only the section after the broken header is checked: the damage must not reach [BT].
        QTest::newRow("an unclosed section header")
            << QByteArray("[Game%20Settings\nGame%20Size=6\n[BT]\nBT0Nm=Ann\n") << "BT"
            << "BT0Nm"
            << "Ann";
        // The open quote swallows the following line into BT0Nm's value, so BT1Nm never exists as
        // a key and reads as empty, not as "Bob".
        QTest::newRow("an unterminated quote takes in the lines after it")
            << QByteArray("[BT]\nBT0Nm=\"Ann\nBT1Nm=Bob\n") << "BT"
            << "BT1Nm"
            << "";
        // A value of a type that is not text reads as empty text, like an absent key, and does not
        // make the whole store count as unreadable.
        QTest::newRow("a foreign variant")
            << QByteArray("[Game%20Settings]\nGame%20Size=@Rect(1 2 3 4)\n") << "Game Settings"
            << "Game Size"
            << "";
        QTest::newRow("a broken variant")
            << QByteArray("[Game%20Settings]\nGame%20Size=@Variant(\\0\\0\\0\\x7f)\n") << "Game Settings"
            << "Game Size"
            << "";
        QTest::newRow("raw invalid UTF-8") << QByteArray("[BT]\nBT0Nm=caf\xc3\xa9 \xff!\n") << "BT"
                                           << "BT0Nm"
                                           << "caf\u00e9 \ufffd!";
        // The array starts with a zero byte, so its length has to come from sizeof; the
        // subtraction leaves off only the terminator that the literal adds.
        static const char garbage[] = "\x00\x01[\xff]\n=\n==\n[]\n[BT]\nBT0Nm=x\n";
        QTest::newRow("binary garbage") << QByteArray(garbage, sizeof garbage - 1) << "BT"
                                        << "BT0Nm"
                                        << "x";
    }
    // Whatever a hand or a crash left in the file is read without harm, and
    // the program starts on it.
    void handEditedFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        writeFile(file_, content);
        QtSettingsStore store(file_);
        const auto text = store.get(section.toStdString(), key.toStdString());
        // Malformed content is still a readable store, so the optional has to be engaged even
        // where the expected text is empty.
        QVERIFY(text.has_value());
        QCOMPARE(QString::fromStdString(*text), expected);

        Run run(file_);
        run.main();
        QCOMPARE(run.windows.shown.size(), std::size_t(1));
        // The row with a readable Game%20Size=6 ends at 4 as well: a single good key does not keep
        // its value when the rest of the settings are missing.
        QCOMPARE(theModule.gameSize, std::int16_t(4));

        // Saving over it works too, though QSettings may call the earlier
        // file badly formed.
        theModule.playerName = "Ann";
        QVERIFY(saveSettings(theModule, run.store, run.questions));
        QCOMPARE(run.questions.asked.size(), std::size_t(0));
        // A new store object reads the name, so the answer does not come from the one that saved
        // it.
        QCOMPARE(QtSettingsStore(file_).get("Game Settings", "Player Name"),
                 std::optional<std::string>("Ann"));
    }

    // Nothing reaches the file before the commit; a discarded batch never.
    void savesWaitForTheCommit() {
        writeFile(file_, "[BT]\nBT0Nm=Ann\n");
        const QByteArray before = readAll(file_);
        QtSettingsStore store(file_);
        // Makes the store look at the file before anything is committed, so that the later read of
        // the same key shows whether it notices the new content.
        QCOMPARE(store.get("BT", "BT1Nm"), std::optional<std::string>(""));
        QVERIFY(store.save("BT", "BT0Nm", "Bob"));
        QCOMPARE(readAll(file_), before);
        store.discard();
        // Committing with nothing queued succeeds and leaves the file's bytes alone.
        QVERIFY(store.commit());
        QCOMPARE(readAll(file_), before);

        QVERIFY(store.save("BT", "BT1Nm", "Cy"));
        QVERIFY(store.commit());
        // The reader sees the new content, and what was there stays.
        QCOMPARE(store.get("BT", "BT1Nm"), std::optional<std::string>("Cy"));
        QCOMPARE(store.get("BT", "BT0Nm"), std::optional<std::string>("Ann"));

        // A committed batch is done with: it is not written again.
        writeFile(file_, "[BT]\nBT1Nm=Dee\n");
        // If the earlier batch were still queued, this would put "Cy" back over the "Dee" written
        // behind the store's back.
        QVERIFY(store.commit());
        QCOMPARE(readAll(file_), QByteArray("[BT]\nBT1Nm=Dee\n"));
    }

    void commitMakesTheMissingFolders() {
        const QString nested = dir_->filePath("a/b/Huebreaker.conf");
        QtSettingsStore store(nested);
        // The save is accepted although neither a nor a/b exists yet: folders that can still be
        // made are no reason to refuse.
        QVERIFY(store.save("BT", "BT0Nm", "Ann"));
        QVERIFY(store.commit());
        QCOMPARE(QtSettingsStore(nested).get("BT", "BT0Nm"), std::optional<std::string>("Ann"));
    }

    // The folder turns into a file between the saves and the commit: the
    // commit reports the failure and the file in the way is left alone.
    void commitFailsWhenTheFolderIsGone() {
        const QString folder = dir_->filePath("sub");
        QVERIFY(QDir().mkpath(folder));
        QtSettingsStore store(folder + "/Huebreaker.conf");
        // The folder still exists here, so the save has to succeed; only then does the failure
        // fall to the commit. Compare storeBelowARegularFile, where the obstacle is there from the
        // start and the save itself refuses.
        QVERIFY(store.save("BT", "BT0Nm", "Ann"));
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder, "not a folder");
        QVERIFY(!store.commit());
        QCOMPARE(readAll(folder), QByteArray("not a folder"));
    }

    // --- Starting on a stored file ---------------------------------------

    void startOnStoredFile_data() {
        // Kept apart from the content because a missing file and an empty one would look alike in
        // a byte array.
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<hb::Window>("window");
        Module flagOn = fullSettings();
        flagOn.timedGame = true;
        Module secondRecordUnset = fullSettings();
        // One unreadable field costs the whole record: the BT2Hr row expects all of record 2 to be
        // unset, not just its hours.
        secondRecordUnset.bestTimes[2] = {};

        // The window tells which way the start went: newGame after a full reading, splash when a
        // stored value could not be used, welcome when the version is absent or different.
        QTest::newRow("empty store") << false << QByteArray() << persisted(startedWithDefaults(Module{}))
                                     << Window::welcome;
        QTest::newRow("full store") << true << iniText(fullStore()) << persisted(startedWith(fullSettings()))
                                    << Window::newGame;
        QTest::newRow("flag True") << true << iniText(fullStoreWith("Timed Game", "True"))
                                   << persisted(startedWith(flagOn)) << Window::newGame;
        QTest::newRow("flag true") << true << iniText(fullStoreWith("Timed Game", "true"))
                                   << persisted(startedWith(flagOn)) << Window::newGame;
        QTest::newRow("flag 1") << true << iniText(fullStoreWith("Timed Game", "1"))
                                << persisted(startedWith(flagOn)) << Window::newGame;
        QTest::newRow("flag 0") << true << iniText(fullStoreWith("Timed Game", "0"))
                                << persisted(startedWith(fullSettings())) << Window::newGame;
        // "yes" is not an accepted spelling of a flag. It is not taken as false either: the start
        // falls back to the defaults.
        QTest::newRow("flag yes") << true << iniText(fullStoreWith("Timed Game", "yes"))
                                  << persisted(startedWithDefaults(fullSettings())) << Window::splash;
        QTest::newRow("version 1.0") << true << iniText(fullStoreWith("Version Installed", "1.0"))
                                     << persisted(startedWithDefaults(fullSettings())) << Window::welcome;
        // Versions are compared as text; as numbers, 2.00 would equal 2.0 and the defaults would
        // not be applied.
        QTest::newRow("version 2.00") << true << iniText(fullStoreWith("Version Installed", "2.00"))
                                      << persisted(startedWithDefaults(fullSettings())) << Window::welcome;
        // A number followed by other characters is refused outright, not read as 12.
        QTest::newRow("BT2Hr unreadable")
            << true << iniText(fullStoreWith("BT2Hr", "12h"))
            << persisted(startedWithDefaults(secondRecordUnset)) << Window::splash;
    }
    void startOnStoredFile() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QFETCH(hb::Window, window);
        if (exists)
            writeFile(file_, content);
        Run run(file_);
        run.main();
        QCOMPARE(persisted(theModule), expected);
        QVERIFY(run.windows.shown == std::vector<Window>{window});
    }

    // --- Saving to a file ---------------------------------------------

    void roundTrip_data() {
        QTest::addColumn<bool>("defaults");
        QTest::newRow("the defaults") << true;
        QTest::newRow("a choice in every setting") << false;
    }
    void roundTrip() {
        QFETCH(bool, defaults);
        // The saved state is built by hand rather than by a start, so saving is tested without
        // relying on reading.
        const Module saved = defaults ? startedWithDefaults(Module{}) : startedWith(fullSettings());
        theModule = saved;
        {
            Run run(file_);
            QVERIFY(saveSettings(theModule, run.store, run.questions));
            QCOMPARE(run.questions.asked.size(), std::size_t(0));
        }
        // The colour must be stored as a signed number; the same 32 bits written unsigned would be
        // 2147483672. The newlines on both sides make the match cover a whole line.
        if (defaults)
            QVERIFY(readAll(file_).contains("\nGame%20Board%20Colour=-2147483624\n"));
        // Cleared so that the comparison below can succeed only through values read from the file.
        theModule = Module{};
        Run run(file_);
        run.main();
        // Even the saved defaults are expected as startedWith: the second start finds every
        // setting in the file and has no reason to apply defaults again.
        QCOMPARE(persisted(theModule), persisted(startedWith(saved)));
    }

    // The Language menu's choice in the file: saved in a section of its
    // own, read back by the next start on its own; a value the program
    // cannot use is the desktop's language, and the other settings are
    // read as ever.
    void languageChoiceInTheFile_data() {
        QTest::addColumn<QByteArray>("stored"); // the file's Interface/Language
        QTest::addColumn<QString>("read");
        for (const char* code : {"en", "de", "fr", "es", ""})
            QTest::addRow("%s", *code ? code : "the desktop's") << QByteArray(code) << QString(code);
        // This value and the two below must match a known code as a whole: "de_DE.UTF-8" is not
        // shortened to "de", and "de, fr" does not yield its first entry.
        QTest::newRow("an unknown language") << QByteArray("Klingon") << "";
        QTest::newRow("a locale name") << QByteArray("de_DE.UTF-8") << "";
        QTest::newRow("a list") << QByteArray("de, fr") << "";
    }
    void languageChoiceInTheFile() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, read);
        writeFile(file_, iniText(fullStore()) + "[Interface]\nLanguage=" + stored + "\n");
        {
            Run run(file_);
            // Called before Main, which shows that the language can be read without the other
            // settings having been loaded.
            QCOMPARE(QString::fromStdString(loadLanguage(run.store)), read);
            run.main();
            QCOMPARE(QString::fromStdString(theModule.language), read);
            // The expected list is the same for every row whatever the language, so the language
            // is not among the persisted fields and needs the separate check above.
            QCOMPARE(persisted(theModule), persisted(startedWith(fullSettings())));
            QVERIFY(run.windows.shown == std::vector<Window>{Window::newGame});
        }
        // A choice made in the menu replaces it and is what the next start reads.
        for (const char* chosen : {"fr", ""}) {
            // "fr" comes first so that the empty choice then has something to replace: leaving the
            // key alone when the choice is empty would keep "fr" in the file.
            theModule.language = chosen;
            {
                Run run(file_);
                QVERIFY(saveSettings(theModule, run.store, run.questions));
                QCOMPARE(run.questions.asked.size(), std::size_t(0));
            }
            QVERIFY(readAll(file_).contains("[Interface]\nLanguage=" + QByteArray(chosen) + "\n"));
            QtSettingsStore again(file_);
            QCOMPARE(QString::fromStdString(loadLanguage(again)), QString(chosen));
        }
    }

    void saveSwitchedOff_data() {
        QTest::addColumn<bool>("storeWasFull");
        QTest::newRow("on an empty store") << false;
        QTest::newRow("on a full store") << true;
    }
    // The switch is saved with the version only; the next start reads the
    // older values, or, on an otherwise empty store, applies the defaults
    // (which switch saving on again).
    void saveSwitchedOff() {
        QFETCH(bool, storeWasFull);
        if (storeWasFull)
            writeFile(file_, iniText(fullStore()));
        {
            Run run(file_);
            // On the empty store this start sets the defaults in memory only; the key list checked
            // below shows that none of them reached the file.
            run.main();
            theModule.saveSettingsOnExit = false;
            theModule.playerName = "changed in this run";
            QVERIFY(saveSettings(theModule, run.store, run.questions));
        }
        if (!storeWasFull) {
            // Read through QSettings directly, because the store under test can fetch a key but
            // the check needs to know which keys exist.
            const QStringList keys = QSettings(file_, QSettings::IniFormat).allKeys();
            QCOMPARE(keys, (QStringList{"Game Settings/Save Settings", "Game Settings/Version Installed"}));
        }
        theModule = Module{};
        Run next(file_);
        next.main();
        if (storeWasFull) {
            // The older values return with only the switch changed, and the player name altered in
            // the first run is not among them.
            Module expected = startedWith(fullSettings());
            expected.saveSettingsOnExit = false;
            QCOMPARE(persisted(theModule), persisted(expected));
        } else {
            QCOMPARE(persisted(theModule), persisted(startedWithDefaults(Module{})));
            QCOMPARE(theModule.saveSettingsOnExit, true);
            // Splash, not the welcome window of a wholly empty store: the version is stored and
            // matches this time, but the other settings are missing.
            QVERIFY(next.windows.shown == std::vector<Window>{Window::splash});
        }
    }

    // Root may write anywhere, but not below a regular file: one message,
    // no file made, and the file in the way untouched.
    void storeBelowARegularFile() {
        const QString blocker = dir_->filePath("blocker");
        writeFile(blocker, "earlier content\n");
        theModule = startedWith(fullSettings());
        Run run(blocker + "/Huebreaker.conf");
        QVERIFY(!QtSettingsStore(blocker + "/Huebreaker.conf").save("BT", "BT0Nm", "x"));
        QVERIFY(!saveSettings(theModule, run.store, run.questions));
        // A single message for the whole save, however many settings could not be written.
        QCOMPARE(run.questions.asked.size(), std::size_t(1));
        QCOMPARE(run.questions.asked[0].title, std::string("Registry Write Error"));
        QCOMPARE(readAll(blocker), QByteArray("earlier content\n"));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"blocker"});
    }

    void readOnlyStoreForAPlainUser_data() {
        QTest::addColumn<bool>("fileWritable");
        QTest::newRow("read-only file") << false;
        // A writable file is not enough: replacing it atomically means creating another file
        // beside it, which the folder's mode forbids.
        QTest::newRow("writable file in a read-only folder") << true;
    }
    // Modes hold only for a user without privileges: as root the check runs
    // in a child process that has given them up.
    void readOnlyStoreForAPlainUser() {
        QFETCH(bool, fileWritable);
        const QByteArray earlier = iniText(fullStore());
        writeFile(file_, earlier);
        // In Qt's permission flags each hex digit stands for one class of user (owner, current
        // user, group, others): 6 is read and write, 4 is read only.
        QVERIFY(QFile::setPermissions(file_, fileWritable ? QFile::Permissions::fromInt(0x6666)
                                                          : QFile::Permissions::fromInt(0x4444)));
        // Applies to both rows. Reading and entering stay allowed for others too, because the
        // unprivileged child is neither the folder's owner nor in its group.
        QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                        QFile::ExeGroup | QFile::ReadOther |
                                                        QFile::ExeOther));
        // Reports through its return value instead of the test macros, because it may run in a
        // forked child, whose recorded failures and changes to theModule would never reach the
        // parent.
        auto check = [&] {
            theModule = startedWith(fullSettings());
            theModule.playerName = "Newcomer";
            QtSettingsStore store(file_);
            ScriptedQuestions questions;
            const bool saved = saveSettings(theModule, store, questions);
            // The store knows before any commit that it cannot take the save.
            const bool refused = !QtSettingsStore(file_).save("BT", "BT0Nm", "x");
            return !saved && questions.asked.size() == 1 && refused;
        };
        bool reported = false;
        if (geteuid() == 0) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The group has to go first: once the user id is given up, the process may no
                // longer change its group. Exit code 3 keeps a failure here apart from a failed
                // check, which is 1.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                // _exit skips destructors and exit handlers, so the child neither removes the
                // parent's temporary folder nor finishes the test run a second time.
                _exit(check() ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            // False when a signal ended the child, in which case the exit status below would mean
            // nothing.
            QVERIFY(WIFEXITED(status));
            QVERIFY2(WEXITSTATUS(status) != 3, "could not become the user nobody");
            reported = WEXITSTATUS(status) == 0;
        } else {
            reported = check();
        }
        // Write access is restored before the checks that may return early; without it a plain
        // user could not delete the file when the temporary folder is cleaned up.
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(reported);
        QCOMPARE(readAll(file_), earlier);
        // The refused saves must not leave a temporary or lock file behind either.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"Huebreaker.conf"});
    }
};

// These tests show no widgets, so an application object without a GUI is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestQtSettingsStore)
#include "tst_QtSettingsStore.moc"
