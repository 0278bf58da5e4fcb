// The settings store on the real registry of the current user: what the
// program saves is read back by the system's own reg tool, what that tool
// writes (texts, and values of other types) is read by the program, and a
// key the registry refuses stops the save there. It writes to the
// program's own key, so it runs only where that key is a test's (under Wine,
// in the test's own prefix) or when HB_WINDOWS_REGISTRY_TESTS is set.
#include "Fakes.h"
#include "game/Module.h"
#include "game/Settings.h"
#include "tests/game/StoredSettings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <windows.h>

using namespace hb;
using namespace hb::test;

namespace {

const wchar_t* const programKey = L"Software\\Huebreaker";
const QString applicationKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Huebreaker\\Huebreaker");

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

void clearProgramKey() {
    const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, programKey);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        qFatal("cannot clear the program's registry key (%ld)", long(status));
}

struct RegResult {
    int exitCode = -1;
    QString output;
};

RegResult reg(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("reg.exe"), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

struct RegValue {
    QString type;
    QString data;
};

// Every value of one section as `reg query` lists it: "    name    TYPE    data".
std::map<std::string, RegValue> querySection(const std::string& section) {
    const RegResult result = reg({"query", applicationKey + "\\" + QString::fromStdString(section)});
    std::map<std::string, RegValue> values;
    if (result.exitCode != 0)
        return values;
    static const QRegularExpression line(QStringLiteral("^    (.+?)    (REG_[A-Z_]+)    ?(.*)$"));
    for (QString text : result.output.split(QLatin1Char('\n'))) {
        text.remove(QLatin1Char('\r'));
        const auto match = line.match(text);
        if (match.hasMatch())
            values[match.captured(1).toStdString()] = {match.captured(2), match.captured(3)};
    }
    return values;
}

// The whole store as `reg query` sees it.
std::map<StoreKey, RegValue> queryStore() {
    std::map<StoreKey, RegValue> store;
    for (const char* section : {"Game Settings", "Custom Colours", "BT"})
        for (const auto& [key, value] : querySection(section))
            store[{section, key}] = value;
    return store;
}

// Writes the values with `reg import`, as another program would.
void importValues(const StoredValues& values) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n");
    std::string section;
    for (const auto& [key, value] : values) {
        if (key.first != section) {
            section = key.first;
            text += "\r\n[" + applicationKey + "\\" + QString::fromStdString(section) + "]\r\n";
        }
        text +=
            "\"" + QString::fromStdString(key.second) + "\"=\"" + QString::fromStdString(value) + "\"\r\n";
    }
    QFile file(dir.filePath("store.reg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The reg tool reads a file of this header as UTF-16 with a byte order mark.
    file.write("\xFF\xFE");
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    file.close();
    const RegResult result = reg({"import", QDir::toNativeSeparators(file.fileName())});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

HKEY createKey(HKEY parent, const wchar_t* name, DWORD options) {
    HKEY key = nullptr;
    const LSTATUS status =
        RegCreateKeyExW(parent, name, 0, nullptr, options, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return status == ERROR_SUCCESS ? key : nullptr;
}

} // namespace

class tst_RegistryStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!underWine() && !qEnvironmentVariableIsSet("HB_WINDOWS_REGISTRY_TESTS"))
            QSKIP("writes the program's registry key: run under Wine or set HB_WINDOWS_REGISTRY_TESTS");
        QVERIFY2(reg({"/?"}).exitCode >= 0, "the reg tool does not run");
    }
    void init() { clearProgramKey(); }
    void cleanupTestCase() {
        if (underWine() || qEnvironmentVariableIsSet("HB_WINDOWS_REGISTRY_TESTS"))
            clearProgramKey();
    }

    // The store lives under the current user's key of the application.
    void location() {
        const QString where = QtSettingsStore().location();
        QCOMPARE(where, QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Huebreaker\\Huebreaker"));
    }

    // What another program wrote reads in without a failure, and the
    // program's save puts back the 53 keys, each a text holding its encoding.
    void readAndSaveEveryKey() {
        importValues(fullStore());
        Module m;
        {
            QtSettingsStore store;
            loadSettings(m, store);
        }
        QVERIFY(!m.configurationCreated);
        QCOMPARE(m.gameSize, std::int16_t(6));
        QCOMPARE(m.playerName, std::string("Ann"));
        QCOMPARE(m.gameBoardColour, 0xC0FFFF);

        clearProgramKey();
        ScriptedQuestions questions;
        {
            QtSettingsStore store;
            QVERIFY(saveSettings(m, store, questions));
        }
        QVERIFY(questions.asked.empty());
        const auto stored = queryStore();
        QCOMPARE(stored.size(), size_t(53));
        for (const auto& [key, text] : fullStore()) {
            const auto found = stored.find(key);
            QVERIFY2(found != stored.end(), key.second.c_str());
            QCOMPARE(found->second.type, QStringLiteral("REG_SZ"));
            QCOMPARE(found->second.data, QString::fromStdString(text));
        }
    }

    // A value held as another type than a text reads as the text it stands
    // for.
    void otherTypes_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("read");
        QTest::newRow("number") << "Game Size"
                                << "REG_DWORD"
                                << "6"
                                << "6";
        QTest::newRow("number, top bit") << "Game Board Colour"
                                         << "REG_DWORD"
                                         << "0x80000018"
                                         << "-2147483624";
        QTest::newRow("wide number") << "Game Colours"
                                     << "REG_QWORD"
                                     << "8"
                                     << "8";
        QTest::newRow("expandable text") << "Player Name"
                                         << "REG_EXPAND_SZ"
                                         << "Ann"
                                         << "Ann";
        QTest::newRow("list") << "Player Name"
                              << "REG_MULTI_SZ"
                              << "Ann\\0Bob"
                              << "Ann,Bob";
        QTest::newRow("bytes") << "Game Size"
                               << "REG_BINARY"
                               << "3600"
                               << "6";
    }
    void otherTypes() {
        QFETCH(QString, key);
        QFETCH(QString, type);
        QFETCH(QString, data);
        QFETCH(QString, read);
        const RegResult added =
            reg({"add", applicationKey + "\\Game Settings", "/v", key, "/t", type, "/d", data, "/f"});
        QVERIFY2(added.exitCode == 0, qPrintable(added.output));
        QtSettingsStore store;
        const auto text = store.get("Game Settings", key.toStdString());
        QVERIFY(text);
        QCOMPARE(QString::fromStdString(*text), read);
    }

    // A number the registry holds as a number is a good setting: the whole
    // store reads without falling back on the defaults.
    void storeWithNumberValue() {
        StoredValues values = fullStore();
        values.erase({"Game Settings", "Game Size"});
        importValues(values);
        QCOMPARE(reg({"add", applicationKey + "\\Game Settings", "/v", "Game Size", "/t", "REG_DWORD", "/d",
                      "6", "/f"})
                     .exitCode,
                 0);
        Module m;
        QtSettingsStore store;
        loadSettings(m, store);
        QVERIFY(!m.configurationCreated);
        QCOMPARE(m.gameSize, std::int16_t(6));
        QCOMPARE(m.bestTimes[3].name, std::string("Bob"));
    }

    // The registry refuses the "BT" section (a lasting key cannot be made
    // under one that lasts only as long as the session): the save stops at
    // its first key with the one message, and every key before it is
    // written.
    void refusedKeyStopsTheSave() {
        HKEY program = createKey(HKEY_CURRENT_USER, programKey, REG_OPTION_NON_VOLATILE);
        QVERIFY(program);
        HKEY application = createKey(program, L"Huebreaker", REG_OPTION_VOLATILE);
        QVERIFY(application);
        for (const wchar_t* section : {L"Game Settings", L"Custom Colours"}) {
            HKEY key = createKey(application, section, REG_OPTION_VOLATILE);
            QVERIFY(key);
            RegCloseKey(key);
        }
        // What QSettings does for a missing section: the registry must refuse it.
        HKEY refused = createKey(application, L"BT", REG_OPTION_NON_VOLATILE);
        if (refused)
            RegCloseKey(refused);
        RegCloseKey(application);
        RegCloseKey(program);
        QVERIFY2(!refused, "this registry makes lasting keys under passing ones");

        Module m;
        {
            QtSettingsStore store;
            loadSettings(m, store); // an empty store: the defaults
        }
        m.installedVersion = "2.0";
        m.playerName = "Ann";
        ScriptedQuestions questions;
        {
            QtSettingsStore store;
            QVERIFY(!saveSettings(m, store, questions));
        }
        QCOMPARE(questions.asked.size(), size_t(1));
        QCOMPARE(questions.asked[0].text,
                 std::string("A Registry Write Error has occurred. Some settings may not have been saved."));
        QCOMPARE(questions.asked[0].title, std::string("Registry Write Error"));
        const auto stored = queryStore();
        QCOMPARE(stored.size(), size_t(29));
        QCOMPARE(stored.at({"Game Settings", "Player Name"}).data, QStringLiteral("Ann"));
        QCOMPARE(stored.at({"Custom Colours", "Custom Colour 7 Name"}).type, QStringLiteral("REG_SZ"));
        QCOMPARE(reg({"query", applicationKey + "\\BT"}).exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(tst_RegistryStore)
#include "tst_RegistryStore.moc"
