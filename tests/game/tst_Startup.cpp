// The program's start: which window opens first, when the defaults apply and
// the palette is reseeded, the order in which the main window is made and the
// first window shown, and the version bookkeeping.
#include "Fakes.h"
#include "StoredSettings.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"
#include "game/Settings.h"
#include "game/Startup.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

// Makes the enum usable as a column type in QFETCH and addColumn. The macro specialises a Qt
// template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(hb::Window)

namespace {

// Records what Main asked of the windows, in order, and what the settings
// were when the main window was made.
class RecordingWindows : public FakeWindowManager {
public:
    std::vector<std::string> events;
    // A copy of the module, not a reference, so it keeps the settings of that moment even if Main
    // changes them later.
    std::optional<Module> atMainWindow;
    MainWindowPort& mainWindow() override {
        events.push_back("main window");
        // The snapshot is taken at the first request alone. A further request would still be added
        // to events, where a test can see it.
        if (!atMainWindow)
            atMainWindow = theModule;
        return FakeWindowManager::mainWindow();
    }
    void show(Window window) override {
        // Logged before the call is passed on, so the list keeps the order of the requests.
        events.push_back("show");
        FakeWindowManager::show(window);
    }
};

struct Run {
    // Declared before fakes, which takes its address. The three references further down point into
    // fakes and so have to come after it.
    RecordingWindows windows;
    FakeServices fakes{{.windows = &windows}};
    FakeStore& store = fakes.store;
    ScriptedQuestions& questions = fakes.questions;
    Services& services = fakes.services;

    // By default the reported directory is an empty text, for tests that do not look at it.
    void main(std::function<std::string()> directory = [] { return std::string(); }) {
        Main(theModule, services, directory);
    }
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Main writes to the global theModule, so each test and each data row starts from a fresh one.
    void init() { theModule = Module{}; }

    void firstWindow_data() {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("key"); // changed in the full store
        QTest::addColumn<QString>("text");
        QTest::addColumn<hb::Window>("window");
        QTest::addColumn<bool>("defaults");
        QTest::newRow("first run, empty store") << true << ""
                                                << "" << Window::welcome << true;
        QTest::newRow("version 1.0") << false << "Version Installed"
                                     << "1.0" << Window::welcome << true;
        // The version is compared as text: 2.00 equals 2.0 as a number but still counts as another
        // version and brings the defaults.
        QTest::newRow("version 2.00") << false << "Version Installed"
                                      << "2.00" << Window::welcome << true;
        QTest::newRow("version 2.0, splash off") << false << "Show Splash"
                                                 << "False" << Window::newGame << false;
        QTest::newRow("version 2.0, splash on") << false << "Show Splash"
                                                << "True" << Window::splash << false;
        // An unreadable setting brings the defaults without the welcome window, which goes with a
        // first run or another version. The splash opens because the default for showSplash is
        // true.
        QTest::newRow("version 2.0, game size unreadable") << false << "Game Size"
                                                           << "" << Window::splash << true;
    }
    void firstWindow() {
        QFETCH(bool, empty);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(hb::Window, window);
        QFETCH(bool, defaults);
        Run run;
        if (!empty) {
            run.store.values = fullStore();
            // Entries are matched by the second part of the key alone, whatever the first part is.
            // The rest of the full store stays valid, so the row tests this one change.
            for (auto& [k, v] : run.store.values)
                if (k.second == key.toStdString())
                    v = text.toStdString();
        }
        run.main();

        // Comparing the whole list also checks that no second window was opened.
        QVERIFY(run.windows.shown == std::vector<Window>{window});
        QCOMPARE(theModule.configurationCreated, defaults);
        QCOMPARE(theModule.seedCustomColours, false);
        // The current version is recorded even where the store held 1.0 or nothing.
        QCOMPARE(theModule.installedVersion, std::string("2.0"));
        if (defaults) {
            QVERIFY(theModule.customColours == defaultPalette);
            QCOMPARE(theModule.customNames[7], std::string("Purple"));
            QCOMPARE(theModule.useCustomColours, false);
            // The defaults use size 4 and the full store size 6, so the two branches cannot be
            // mistaken for each other.
            QCOMPARE(theModule.gameSize, std::int16_t(4));
            QCOMPARE(theModule.showSplash, true);
        } else {
            QVERIFY(theModule.customColours == fullSettings().customColours);
            QVERIFY(theModule.gameColourValues == fullSettings().customColours);
            QCOMPARE(theModule.gameSize, std::int16_t(6));
        }
        // Another version's settings lose the choices, not the best times.
        if (!empty)
            QVERIFY(theModule.bestTimes == fullSettings().bestTimes);
    }

    // The main window is made (its load step runs) once, after the defaults
    // and the colour tables are final, and before the first window shows.
    void mainWindowIsMadeWithTheFinalSettings() {
        Run run;
        run.main();
        // The exact list checks both the order and that each step happened once.
        QVERIFY((run.windows.events == std::vector<std::string>{"main window", "show"}));
        QVERIFY(run.windows.atMainWindow.has_value());
        const Module& seen = *run.windows.atMainWindow;
        QCOMPARE(seen.gameSize, std::int16_t(4));
        // The colours used in the game must already be filled in, here from the default palette,
        // when the main window is made.
        QVERIFY(seen.gameColourValues == defaultPalette);
        QCOMPARE(seen.gameColourNames[0], std::string("Black"));
        QCOMPARE(seen.versionNumber, std::string("2.0"));
        // Compared as an optional holding false, so the main window must have been told the state;
        // an unset value would fail.
        QCOMPARE(run.windows.main.customChecked, std::optional<bool>(false));
        // Making the main window does not show it.
        QCOMPARE(run.windows.main.shows, 0);
    }

    void versionConstants() {
        Run run;
        run.main();
        QCOMPARE(theModule.versionNumber, std::string("2.0"));
        QCOMPARE(theModule.minorVersion, std::string("8"));
        QCOMPARE(theModule.releaseSuffix, std::string(" r38"));
        QCOMPARE(theModule.compileDateText, std::string("18 August 1999"));
    }

    void windowsDirectory_data() {
        QTest::addColumn<QByteArray>("reported");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a directory") << QByteArray("C:\\WINDOWS") << "C:\\WINDOWS";
        // The length 9 is given because the constructor would otherwise stop at the first zero.
        // The six characters of the path and three zeros all reach Main, which has to cut the text
        // after the sixth.
        QTest::newRow("a buffer with zeros after the text") << QByteArray("C:\\WIN\0\0\0", 9) << "C:\\WIN";
        QTest::newRow("a buffer of zeros") << QByteArray("\0\0\0", 3) << "";
        QTest::newRow("nothing") << QByteArray() << "";
    }
    void windowsDirectory() {
        QFETCH(QByteArray, reported);
        QFETCH(QString, expected);
        Run run;
        run.main([&] { return reported.toStdString(); });
        QCOMPARE(QString::fromStdString(theModule.windowsDirectory), expected);
    }

    // A first run writes the seeded palette at exit, so the next start finds
    // a complete store and opens the splash without applying defaults.
    void firstRunThenSecondRun() {
        Run first;
        first.main();
        QVERIFY(saveSettings(theModule, first.store, first.questions));
        // Colours are stored as decimal text: 33023 is 0x80FF. The numbers in the keys follow the
        // array index, as key 7 holds the name found in customNames[7].
        QCOMPARE(first.store.value("Custom Colours", "Custom Colour 6"), std::string("33023"));
        QCOMPARE(first.store.value("Custom Colours", "Custom Colour 7 Name"), std::string("Purple"));

        // The module is emptied so that whatever the second start knows comes from the copied
        // store, not from the first run.
        theModule = Module{};
        Run second;
        second.store.values = first.store.values;
        second.main();
        // The splash, not the welcome window, shows that the saved store carries the current
        // version.
        QVERIFY(second.windows.shown == std::vector<Window>{Window::splash});
        QCOMPARE(theModule.configurationCreated, false);
        QVERIFY(theModule.customColours == defaultPalette);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_Startup.moc"
