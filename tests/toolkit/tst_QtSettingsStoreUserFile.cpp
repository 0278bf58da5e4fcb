// The user's own store: Huebreaker.conf under $XDG_CONFIG_HOME, found when
// the store is made. A program of its own, so that nothing in this process
// has looked up the configuration folder before the variable is set.
#include "Fakes.h"
#include "game/Module.h"
#include "game/Settings.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hb;
using hb::test::theModule;

class TestQtSettingsStoreUserFile : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
    }

    // The folder does not exist yet: the first save makes it.
    void savesAndReadsTheUserFile() {
        const QString expected = home_.filePath("config/Huebreaker.conf");
        QtSettingsStore store;
        QCOMPARE(store.location(), expected);
        QCOMPARE(store.get("Game Settings", "Version Installed"), std::optional<std::string>(""));

        theModule = Module{};
        setDefaultSettings(theModule);
        theModule.installedVersion = "2.0";
        theModule.playerName = "Ann";
        test::ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QVERIFY(QFile::exists(expected));

        theModule = Module{};
        QtSettingsStore again;
        loadSettings(theModule, again);
        QCOMPARE(theModule.playerName, std::string("Ann"));
        QCOMPARE(theModule.configurationCreated, false);
    }

    // Pointing the variable elsewhere moves the next store with it.
    void followsTheVariable() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("other")));
        QtSettingsStore store;
        QCOMPARE(store.location(), home_.filePath("other/Huebreaker.conf"));
        QCOMPARE(store.get("Game Settings", "Player Name"), std::optional<std::string>(""));
    }
};

QTEST_GUILESS_MAIN(TestQtSettingsStoreUserFile)
#include "tst_QtSettingsStoreUserFile.moc"
