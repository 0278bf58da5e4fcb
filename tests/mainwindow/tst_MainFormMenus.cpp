// The main window's menus: the tree, each item at load for default and other
// settings, the load step's painting, and the Options, Help and window
// commands as the menus run them.
#include "MainFormTestSupport.h"
#include "toolkit/HighContrast.h"
#include "toolkit/OuterRing.h"
#include "toolkit/SystemColours.h"

#include <QLabel>
#include <QMenuBar>

using namespace hb;
using namespace hb::test;

namespace {

// Settings other than the defaults for every item that mirrors one. The
// board colour looks like the default cream but is a plain colour.
void useOtherSettings() {
    // Call this after startRun and before the form is constructed, since the load step reads the
    // settings then. Each flag is the opposite of its default, so an item that ignored its setting
    // would show the wrong check.
    Module& m = theModule;
    m.saveSettingsOnExit = false;
    m.extendedPopupMenu = false;
    m.timedGame = false;
    m.showSplash = false;
    m.colourPreview = true;
    m.colourRepetition = false;
    // Converting to a QColor and back keeps the shade but drops the link to the system colour. The
    // board therefore counts as Other and not as the default, although both look the same.
    m.gameBoardColour = fromQColor(toQColor(defaultBoardColour));
    // One step away from the default 0x004000, which is enough to count as another colour.
    m.backgroundColour = 0x004001;
    m.useCustomColours = true;
    m.colourSymbols = true;
    m.highContrast = true;
}

// Each menu and item as "parent/name", depth first, in menu order.
void walk(const QMenu* menu, const QString& path, QStringList& out) {
    // A submenu is added before its own entries, and separators are listed too, so the result
    // fixes the place of each entry in the tree.
    for (QAction* action : menu->actions()) {
        // For a submenu the object name is taken from the QMenu, not from the action that opens
        // it.
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        out << path + "/" + name;
        if (action->menu())
            walk(action->menu(), path + "/" + name, out);
    }
}

} // namespace

class TestMainFormMenus : public QObject {
    Q_OBJECT
private slots:
    // High contrast is a state of the whole program and outlives the form that set it. Qt Test
    // runs this after each data row, even a failed one, so the look cannot leak into the next
    // test.
    void cleanup() { setHighContrast(false); }
    void theMenuTree();
    void itemsAtLoad_data();
    void itemsAtLoad();
    void loadStepPaintsTheForm_data();
    void loadStepPaintsTheForm();
    void optionCommandsSetTheChecks_data();
    void optionCommandsSetTheChecks();
    void formColoursArePainted();
    void highContrastFollowsTheStoreAndTheItem();
    void commandsThatOpenWindows_data();
    void commandsThatOpenWindows();
    void languageMenu_data();
    void languageMenu();
};

// Flattens the menu bar into one list of paths, so an entry that is added, lost, renamed or moved
// makes the comparison fail.
void TestMainFormMenus::theMenuTree() {
    FormFixture f(false);
    QStringList tree;
    for (QAction* top : f.form->menuBar()->actions()) {
        // A top-level entry without a menu would be a null pointer in the next two lines, so the
        // test stops here instead.
        QVERIFY(top->menu());
        tree << top->menu()->objectName();
        walk(top->menu(), top->menu()->objectName(), tree);
    }
    // Object names are compared with their case, and the Game Aids entries do begin with a capital
    // M.
    const QStringList expected{
        "mnuGame",
        "mnuGame/mnuGameStartGame",
        "mnuGame/mnuGameQuitGame",
        "mnuGame/mnuGameNewGame",
        "mnuGame/mnuGameBar1",
        "mnuGame/mnuGameBestTimes",
        "mnuGame/mnuGameStatistics",
        "mnuGame/mnuGameAnalyseLast",
        "mnuGame/mnuGameBar2",
        "mnuGame/mnuGameExit",
        "mnuOptions",
        "mnuOptions/mnuOptionsGameColours",
        "mnuOptions/mnuOptionsGameColours/mnuOptionsGameColoursDefault",
        "mnuOptions/mnuOptionsGameColours/mnuOptionsGameColoursSelect",
        "mnuOptions/mnuOptionsColours",
        "mnuOptions/mnuOptionsColours/mnuOptionsColoursGameBoard",
        "mnuOptions/mnuOptionsColours/mnuOptionsColoursGameBoard/mnuOptionsColoursGameBoardDefault",
        "mnuOptions/mnuOptionsColours/mnuOptionsColoursGameBoard/mnuOptionsColoursGameBoardOther",
        "mnuOptions/mnuOptionsColours/mnuOptionsColoursBackground",
        "mnuOptions/mnuOptionsColours/mnuOptionsColoursBackground/mnuOptionsColoursBackgroundDefault",
        "mnuOptions/mnuOptionsColours/mnuOptionsColoursBackground/mnuOptionsColoursBackgroundOther",
        "mnuOptions/mnuOptionsBar1",
        "mnuOptions/MnuOptionsGameAids",
        "mnuOptions/MnuOptionsGameAids/MnuOptionsGameAidsPreview",
        "mnuOptions/MnuOptionsGameAids/MnuOptionsGameAidsColourRepetition",
        "mnuOptions/mnuOptionsMiscOptions",
        "mnuOptions/mnuOptionsMiscOptions/mnuOptionsMiscOptionsExtendedPopUp",
        "mnuOptions/mnuOptionsMiscOptions/mnuOptionsMiscOptionsTimedGame",
        "mnuOptions/mnuOptionsMiscOptions/mnuOptionsMiscOptionsSplash",
        "mnuOptions/mnuOptionsMiscOptions/mnuOptionsMiscOptionsBar1",
        "mnuOptions/mnuOptionsMiscOptions/mnuOptionsMiscOptionsSave",
        "mnuOptions/mnuOptionsBar2",
        "mnuOptions/mnuOptionsColourSymbols",
        "mnuOptions/mnuOptionsHighContrast",
        "mnuOptions/mnuOptionsBar3",
        "mnuOptions/mnuOptionsLanguage",
        "mnuOptions/mnuOptionsLanguage/mnuOptionsLanguage(0)",
        "mnuOptions/mnuOptionsLanguage/mnuOptionsLanguage(1)",
        "mnuOptions/mnuOptionsLanguage/mnuOptionsLanguage(2)",
        "mnuOptions/mnuOptionsLanguage/mnuOptionsLanguage(3)",
        "mnuOptions/mnuOptionsLanguage/mnuOptionsLanguage(4)",
        "mnuHelp",
        "mnuHelp/mnuHelpHelp",
        "mnuHelp/mnuHelpBar1",
        "mnuHelp/mnuHelpAbout",
    };
    QCOMPARE(tree, expected);
    // The list above compares names only, so that the bars really are separators is checked apart.
    for (const char* bar : {"mnuGameBar1", "mnuGameBar2", "mnuOptionsBar1", "mnuOptionsMiscOptionsBar1",
                            "mnuOptionsBar2", "mnuOptionsBar3", "mnuHelpBar1"})
        QVERIFY(named<QAction>(f.form.get(), bar)->isSeparator());

    // The row menu is the window's own and never in the menu bar.
    QMenu* popup = named<QMenu>(f.form.get(), "thePopupMenu");
    // The context menu has no caption of its own, and its action must not turn up among the menu
    // bar's.
    QVERIFY(popup->title().isEmpty());
    QVERIFY(!f.form->menuBar()->actions().contains(popup->menuAction()));
    QStringList rows;
    walk(popup, "thePopupMenu", rows);
    QCOMPARE(rows, (QStringList{"thePopupMenu/thePopupMenuOptionsCopyToAllBoxes",
                                "thePopupMenu/thePopupMenuOptionsCopyLastGuess",
                                "thePopupMenu/thePopupMenuOptionsRandom"}));
}

// Each item gives two data rows, one with the default settings and one with those of
// useOtherSettings. Caption, shortcut and enabled state must be the same in both; only the check
// mark may differ.
void TestMainFormMenus::itemsAtLoad_data() {
    QTest::addColumn<bool>("otherSettings");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    // An item that mirrors no setting has false in both check columns. One that does has opposite
    // values, such as true and false for Timed Game.
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool checkedByDefault;
        bool checkedOtherwise;
        bool enabled;
    };
    const Item items[] = {
        {"mnuGame", "&Game", "", false, false, true},
        {"mnuGameStartGame", "&Start Game", "F2", false, false, true},
        {"mnuGameQuitGame", "&Quit Game", "F3", false, false, false},
        {"mnuGameNewGame", "&New Game Type / Player...", "F4", false, false, true},
        {"mnuGameBestTimes", "&Best Times...", "", false, false, true},
        {"mnuGameStatistics", "S&tatistics...", "", false, false, true},
        // Nothing to analyse in an empty history.
        {"mnuGameAnalyseLast", "&Analyse Last Game...", "", false, false, false},
        {"mnuGameExit", "E&xit Huebreaker", "Ctrl+X", false, false, true},
        {"mnuOptions", "&Options", "", false, false, true},
        {"mnuOptionsGameColours", "Game &Colours", "", false, false, true},
        {"mnuOptionsGameColoursDefault", "Use &Defaults", "", true, false, true},
        {"mnuOptionsGameColoursSelect", "&Select Your Own...", "", false, true, true},
        {"mnuOptionsColours", "&Form Colours", "", false, false, true},
        {"mnuOptionsColoursGameBoard", "&Game Board", "", false, false, true},
        {"mnuOptionsColoursGameBoardDefault", "&Cream (Default)", "", true, false, true},
        {"mnuOptionsColoursGameBoardOther", "&Other...", "", false, true, true},
        {"mnuOptionsColoursBackground", "&Background", "", false, false, true},
        {"mnuOptionsColoursBackgroundDefault", "&Huebreaker Green (Default)", "", true, false, true},
        {"mnuOptionsColoursBackgroundOther", "&Other...", "", false, true, true},
        {"MnuOptionsGameAids", "&Game Aids", "", false, false, true},
        {"MnuOptionsGameAidsPreview", "Colour &Preview", "", false, true, true},
        {"MnuOptionsGameAidsColourRepetition", "Disable Colour &Repetition Within the Code", "", false, true,
         true},
        {"mnuOptionsMiscOptions", "&Miscellaneous Options", "", false, false, true},
        {"mnuOptionsMiscOptionsExtendedPopUp", "In-Game &Popup Menu (on Right-Click)", "", true, false, true},
        {"mnuOptionsMiscOptionsTimedGame", "&Timed Game", "", true, false, true},
        {"mnuOptionsMiscOptionsSplash", "S&how Splash Screen at Startup", "", true, false, true},
        {"mnuOptionsMiscOptionsSave", "Save &Settings on Exit", "", true, false, true},
        {"mnuOptionsColourSymbols", "Colour &Symbols", "", false, true, true},
        {"mnuOptionsHighContrast", "&High Contrast", "", false, true, true},
        {"mnuHelp", "&Help", "", false, false, true},
        {"mnuHelpHelp", "&Help...", "F1", false, false, true},
        {"mnuHelpAbout", "&About Huebreaker 2.0...", "", false, false, true},
        {"thePopupMenuOptionsCopyToAllBoxes", "Copy this colour to &all boxes", "", false, false, true},
        {"thePopupMenuOptionsCopyLastGuess", "Copy the &last guess to this row", "", false, false, false},
        {"thePopupMenuOptionsRandom", "Generate a &random guess", "", false, false, true},
    };
    // The row name joins both parts, as in "defaults/mnuGameExit", so a failure tells which
    // settings were in use.
    for (bool other : {false, true})
        for (const Item& i : items)
            QTest::addRow("%s/%s", other ? "other settings" : "defaults", i.name)
                << other << i.name << i.caption << i.shortcut
                << (other ? i.checkedOtherwise : i.checkedByDefault) << i.enabled;
}

// The form is built but never shown: captions, checks and enabled states must be right as soon as
// the constructor returns.
void TestMainFormMenus::itemsAtLoad() {
    QFETCH(bool, otherSettings);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    FakeServices fakes;
    startRun(fakes.windows);
    // The settings have to be in place before the form is constructed, because the checks are set
    // from them at that time.
    if (otherSettings)
        useOtherSettings();
    MainForm form(fakes.services);

    // A menu shows through the action that opens it.
    QAction* action = nullptr;
    // Menus are tried first, because caption and enabled state of a menu belong to its menuAction.
    // A name that is no menu is looked up as an action.
    if (auto* menu = form.findChild<QMenu*>(name))
        action = menu->menuAction();
    else
        action = named<QAction>(&form, name);
    QVERIFY(action);
    // The text is compared with its ampersands, so the access keys are fixed along with the
    // captions.
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->isEnabled(), enabled);
    // Exactly the items that mirror a setting carry a check mark.
    const bool mirrorsSetting = name.startsWith("mnuOptionsGameColours") || name.contains("Default") ||
                                name.endsWith("Other") || name.startsWith("MnuOptionsGameAids") ||
                                name.startsWith("mnuOptionsMiscOptions") ||
                                name == "mnuOptionsColourSymbols" || name == "mnuOptionsHighContrast";
    // The name patterns also catch submenus, for example mnuOptionsGameColours and
    // mnuOptionsMiscOptions. A menu cannot carry a check mark, so these are taken out by the
    // second condition.
    QCOMPARE(action->isCheckable(), mirrorsSetting && !action->menu());
}

void TestMainFormMenus::loadStepPaintsTheForm_data() {
    QTest::addColumn<bool>("otherSettings");
    QTest::addRow("defaults") << false;
    QTest::addRow("other settings") << true;
}

// Looks at the palettes of the painted widgets, which can be read without showing the form. The
// client area and the marks panel share the background colour, and the board has its own.
void TestMainFormMenus::loadStepPaintsTheForm() {
    QFETCH(bool, otherSettings);
    FakeServices fakes;
    startRun(fakes.windows);
    if (otherSettings)
        useOtherSettings();
    MainForm form(fakes.services);
    // The expected colours come from the settings in use, so the same checks serve both data rows.
    const QColor board = toQColor(theModule.gameBoardColour);
    const QColor background = toQColor(theModule.backgroundColour);
    QCOMPARE(named<QWidget>(&form, "theBoard")->palette().color(QPalette::Window), board);
    QCOMPARE(named<QWidget>(&form, "mainFormClient")->palette().color(QPalette::Window), background);
    QCOMPARE(named<QWidget>(&form, "theMarks")->palette().color(QPalette::Window), background);
    // The default board colour is the system's tooltip background. This holds only for the
    // defaults, as the other settings store a plain colour that does not follow the palette.
    if (!otherSettings)
        QCOMPARE(board, QApplication::palette().color(QPalette::ToolTipBase));
    auto* version = named<QLabel>(&form, "versionLabel");
    // The label shows the short version, while the tooltip gives the full one with its revision.
    QCOMPARE(version->text(), QString("2.0"));
    QCOMPARE(version->toolTip(), QString("Version 2.08 r38"));
}

// The answers column feeds the message boxes and the colours column the colour chooser; with no
// colour left in the list the chooser counts as cancelled. The last two columns name items that
// must be on and off after a single trigger from the default settings.
void TestMainFormMenus::optionCommandsSetTheChecks_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<int>>("colours");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("unchecked");
    const QString boardDefault = "mnuOptionsColoursGameBoardDefault";
    const QString boardOther = "mnuOptionsColoursGameBoardOther";
    const QString backDefault = "mnuOptionsColoursBackgroundDefault";
    const QString backOther = "mnuOptionsColoursBackgroundOther";
    QTest::addRow("board colour chosen") << boardOther << QList<int>{} << QList<int>{0x123456}
                                         << QStringList{boardOther} << QStringList{boardDefault};
    QTest::addRow("board colour chooser cancelled")
        << boardOther << QList<int>{} << QList<int>{} << QStringList{boardDefault} << QStringList{boardOther};
    // Choosing a default that is already in force must leave it checked; a plain toggle would
    // clear it.
    QTest::addRow("board default chosen again") << boardDefault << QList<int>{} << QList<int>{}
                                                << QStringList{boardDefault} << QStringList{boardOther};
    QTest::addRow("background chosen") << backOther << QList<int>{} << QList<int>{0x654321}
                                       << QStringList{backOther} << QStringList{backDefault};
    // Other... decides the checks, whatever colour it chose.
    QTest::addRow("background chosen equal to the default")
        << backOther << QList<int>{} << QList<int>{0x004000} << QStringList{backOther}
        << QStringList{backDefault};
    QTest::addRow("background default chosen again")
        << backDefault << QList<int>{} << QList<int>{} << QStringList{backDefault} << QStringList{backOther};
    // The game aids ask first, and the answer decides the check: No leaves the item off although
    // it was triggered.
    QTest::addRow("preview refused") << "MnuOptionsGameAidsPreview" << QList<int>{answerNo} << QList<int>{}
                                     << QStringList{} << QStringList{"MnuOptionsGameAidsPreview"};
    QTest::addRow("preview accepted") << "MnuOptionsGameAidsPreview" << QList<int>{answerYes} << QList<int>{}
                                      << QStringList{"MnuOptionsGameAidsPreview"} << QStringList{};
    QTest::addRow("no repetition accepted")
        << "MnuOptionsGameAidsColourRepetition" << QList<int>{answerYes} << QList<int>{}
        << QStringList{"MnuOptionsGameAidsColourRepetition"} << QStringList{};
    // This option and the next three are on by default and ask nothing, so one trigger turns each
    // of them off.
    QTest::addRow("popup menu off") << "mnuOptionsMiscOptionsExtendedPopUp" << QList<int>{} << QList<int>{}
                                    << QStringList{} << QStringList{"mnuOptionsMiscOptionsExtendedPopUp"};
    QTest::addRow("timed game off") << "mnuOptionsMiscOptionsTimedGame" << QList<int>{} << QList<int>{}
                                    << QStringList{} << QStringList{"mnuOptionsMiscOptionsTimedGame"};
    QTest::addRow("splash off") << "mnuOptionsMiscOptionsSplash" << QList<int>{} << QList<int>{}
                                << QStringList{} << QStringList{"mnuOptionsMiscOptionsSplash"};
    QTest::addRow("save off") << "mnuOptionsMiscOptionsSave" << QList<int>{} << QList<int>{} << QStringList{}
                              << QStringList{"mnuOptionsMiscOptionsSave"};
    // Colour symbols and high contrast start off, so one trigger turns each of them on.
    QTest::addRow("colour symbols on") << "mnuOptionsColourSymbols" << QList<int>{} << QList<int>{}
                                       << QStringList{"mnuOptionsColourSymbols"} << QStringList{};
    QTest::addRow("high contrast on") << "mnuOptionsHighContrast" << QList<int>{} << QList<int>{}
                                      << QStringList{"mnuOptionsHighContrast"} << QStringList{};
    // The custom colours dialog sets the checks only when it succeeds.
    QTest::addRow("own colours asked for")
        << "mnuOptionsGameColoursSelect" << QList<int>{} << QList<int>{}
        << QStringList{"mnuOptionsGameColoursDefault"} << QStringList{"mnuOptionsGameColoursSelect"};
    // Custom colours are off by default, so this asks for the state already in force, and the
    // check must stay on the default item.
    QTest::addRow("default colours chosen again")
        << "mnuOptionsGameColoursDefault" << QList<int>{} << QList<int>{}
        << QStringList{"mnuOptionsGameColoursDefault"} << QStringList{"mnuOptionsGameColoursSelect"};
}

// The fetched variable item hides the helper function of the same name, so actions are found with
// named here.
void TestMainFormMenus::optionCommandsSetTheChecks() {
    QFETCH(QString, item);
    QFETCH(QList<int>, answers);
    QFETCH(QList<int>, colours);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, unchecked);
    FormFixture f(false);
    // Answers and colours must be queued before the trigger, because the command uses them while
    // it runs.
    for (int a : answers)
        f.fakes.questions.answers.push_back(a);
    for (int c : colours)
        f.fakes.questions.colours.push_back(c);
    named<QAction>(f.form.get(), item)->trigger();
    // The item's name is passed as the failure text, since one data row can check several items in
    // the loop.
    for (const QString& name : checked)
        QVERIFY2(named<QAction>(f.form.get(), name)->isChecked(), qPrintable(name));
    for (const QString& name : unchecked)
        QVERIFY2(!named<QAction>(f.form.get(), name)->isChecked(), qPrintable(name));
}

// Uses three scripted colours for two commands. The board takes 0x123456; the background is
// offered 0x0000FF, refuses it with a message, asks again and takes 0x654321. Red sits in the
// lowest byte of these numbers, so 0x0000FF is pure red.
void TestMainFormMenus::formColoursArePainted() {
    FormFixture f(false);
    MainForm& form = *f.form;
    f.fakes.questions.colours = {0x123456, 0x0000FF, 0x654321}; // the red is a marker colour
    item(form, "mnuOptionsColoursGameBoardOther")->trigger();
    QCOMPARE(named<QWidget>(&form, "theBoard")->palette().color(QPalette::Window), toQColor(0x123456));
    item(form, "mnuOptionsColoursBackgroundOther")->trigger();
    for (const char* painted : {"mainFormClient", "theMarks"})
        QCOMPARE(named<QWidget>(&form, painted)->palette().color(QPalette::Window), toQColor(0x654321));
    // A single message in total also shows that neither accepted colour raised one.
    QCOMPARE(f.fakes.questions.asked.size(), std::size_t(1)); // the refused marker colour
    // Going back to the default must repaint the board at once, in the tooltip background and not
    // in the last chosen colour.
    item(form, "mnuOptionsColoursGameBoardDefault")->trigger();
    QCOMPARE(named<QWidget>(&form, "theBoard")->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::ToolTipBase));
}

// The stored choice sets the look at the load step; the item switches it
// through the session, and Check, whose own focus mark does not read on the
// green panel, has a ring round it while focused in that look only.
void TestMainFormMenus::highContrastFollowsTheStoreAndTheItem() {
    // The parts are set up by hand here because the stored choice must be set before the form is
    // constructed.
    FakeServices fakes;
    startRun(fakes.windows);
    theModule.highContrast = true;
    MainForm form(fakes.services);
    // Two states have to agree throughout: highContrast() is the look in force,
    // theModule.highContrast the stored choice. The menu check mirrors them.
    QVERIFY(highContrast());
    QAction* contrast = named<QAction>(&form, "mnuOptionsHighContrast");
    QVERIFY(contrast->isChecked());
    fakes.session.play("", false);
    form.showWindow();
    form.activateWindow();
    // A widget gets the keyboard focus only in the active window, and the ring depends on that
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    fakes.random.script = drawsFor({0, 1, 2, 3}, theModule.gameColours);
    item(form, "mnuGameStartGame")->trigger();
    // Four key presses fill the four boxes of the first row. Check is enabled only for a full row,
    // and a disabled button cannot take the focus.
    for (int k = 0; k < 4; ++k)
        QTest::keyClick(&form, Qt::Key_5);
    QPushButton* check = checkButton(form);
    QVERIFY(check->isEnabled());
    check->setFocus();
    QVERIFY(check->hasFocus());
    // Searches the marks panel for a ring that is visible. Rings that exist but are hidden do not
    // count, so the result follows what the player sees.
    const auto ringShown = [&form] {
        for (OuterRing* ring : named<QWidget>(&form, "theMarks")->findChildren<OuterRing*>())
            if (ring->isVisible())
                return true;
        return false;
    };
    QVERIFY(ringShown());

    // Cleared so that the count below covers this one switch and not the events of starting the
    // game.
    fakes.events.log.clear();
    contrast->trigger();
    QVERIFY(!contrast->isChecked());
    QVERIFY(!theModule.highContrast);
    QVERIFY(!highContrast());
    // Switching the look must announce the change exactly once.
    QCOMPARE(fakes.events.count("settingsChanged"), 1);
    // Check has not been told to give up the focus, so the ring goes because the look has changed.
    QVERIFY(!ringShown());

    contrast->trigger();
    QVERIFY(contrast->isChecked());
    QVERIFY(theModule.highContrast);
    QVERIFY(highContrast());
    // The ring returns without a new setFocus call, so it follows a change of look as well as a
    // change of focus.
    QVERIFY(ringShown());
}

// Windows are passed as plain integers so that they fit in a QList<int> column. The new game
// dialog is counted apart from the other windows, so its row expects an empty list and a count of
// 1.
void TestMainFormMenus::commandsThatOpenWindows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("windows");
    QTest::addColumn<int>("newGameDialogs");
    QTest::addRow("best times") << "mnuGameBestTimes" << QList<int>{int(Window::bestTimes)} << 0;
    QTest::addRow("about") << "mnuHelpAbout" << QList<int>{int(Window::about)} << 0;
    QTest::addRow("own colours") << "mnuOptionsGameColoursSelect" << QList<int>{int(Window::customColours)}
                                 << 0;
    QTest::addRow("new game type") << "mnuGameNewGame" << QList<int>{} << 1;
    // Help opens none of the program's windows; it goes to the launcher, which the test tells from
    // the item's name.
    QTest::addRow("help") << "mnuHelpHelp" << QList<int>{} << 0;
}

void TestMainFormMenus::commandsThatOpenWindows() {
    QFETCH(QString, item);
    QFETCH(QList<int>, windows);
    QFETCH(int, newGameDialogs);
    FormFixture f(false);
    named<QAction>(f.form.get(), item)->trigger();
    // The recorded windows are turned into integers to match the column. Comparing the whole list
    // also catches a window opened twice or one too many.
    QList<int> shown;
    for (Window w : f.fakes.windows.shown)
        shown << int(w);
    QCOMPARE(shown, windows);
    QCOMPARE(f.fakes.windows.newGameFromMenu, newGameDialogs);
    // Runs for each data row, so the commands other than Help are shown to make no help request.
    QCOMPARE(f.fakes.launcher.helpRequests, item == "mnuHelpHelp" ? 1 : 0);
}

// The two number columns are positions in the language menu: 0 follows the desktop, 1 is English,
// 2 German, 3 French and 4 Spanish. In the row from German to French the check moves from 2 to 3.
void TestMainFormMenus::languageMenu_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("shownAtLoad");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("title");
    // The literal is split right after the escaped bytes because a hex escape takes in all hex
    // digits that follow. Without the split, the c of the next part would be read as part of the
    // byte; the French row needs the same before its e.
    QTest::addRow("desktop to German") << "" << 0 << 2 << "de"
                                       << QString::fromUtf8("Die neue Sprache gilt ab dem n\xC3\xA4"
                                                            "chsten Start von Huebreaker.")
                                       << "Sprache";
    QTest::addRow("German to French") << "de" << 2 << 3 << "fr"
                                      << QString::fromUtf8("La nouvelle langue sera utilis\xC3\xA9"
                                                           "e au prochain d\xC3\xA9marrage de Huebreaker.")
                                      << "Langue";
    QTest::addRow("French to Spanish") << "fr" << 3 << 4 << "es"
                                       << QString::fromUtf8("El nuevo idioma se usar\xC3\xA1 a partir del "
                                                            "pr\xC3\xB3ximo inicio de Huebreaker.")
                                       << "Idioma";
    QTest::addRow("Spanish to English") << "es" << 4 << 1 << "en"
                                        << "The new language is used from the next start of Huebreaker."
                                        << "Language";
    // The desktop's language speaks whatever the desktop is: only the choice
    // and that one notice is shown are checked.
    QTest::addRow("English to the desktop's") << "en" << 1 << 0 << "" << QString() << QString();
}

// The entry checked at load mirrors the stored choice; choosing through the
// real menu sets the choice the settings save, moves the one check, and
// tells the player once, in the language chosen.
void TestMainFormMenus::languageMenu() {
    QFETCH(QString, stored);
    QFETCH(int, shownAtLoad);
    QFETCH(int, chosen);
    QFETCH(QString, language);
    QFETCH(QString, notice);
    QFETCH(QString, title);
    // The fixture has already built a form when the language is set, so a second one is created to
    // load the new value.
    FormFixture f(false);
    theModule.language = stored.toStdString();
    f.create(false); // loads the stored choice
    // Returns a list and not a single number, so that no check or two checks are noticed as well:
    // 0 and 2 both checked would give two entries and fail against the one expected.
    const auto checkedEntries = [&f] {
        QList<int> checked;
        for (int k = 0; k < 5; ++k) {
            QAction* entry = named<QAction>(f.form.get(), QString("mnuOptionsLanguage(%1)").arg(k));
            // A position of -1 matches no expected entry, so an item that cannot be checked fails
            // the comparison.
            if (!entry->isCheckable())
                return QList<int>{-1};
            if (entry->isChecked())
                checked << k;
        }
        return checked;
    };
    // Checked before choosing, so the later move of the check is known to come from the trigger.
    QCOMPARE(checkedEntries(), QList<int>{shownAtLoad});
    named<QAction>(f.form.get(), QString("mnuOptionsLanguage(%1)").arg(chosen))->trigger();
    QCOMPARE(QString::fromStdString(theModule.language), language);
    QCOMPARE(checkedEntries(), QList<int>{chosen});
    // The notice appears once for each choice, also for the desktop's language, whose wording is
    // not compared.
    QCOMPARE(f.fakes.questions.asked.size(), std::size_t(1));
    // A data row without a notice skips the wording, which would depend on the machine the test
    // runs on.
    if (!notice.isEmpty()) {
        QCOMPARE(QString::fromStdString(f.fakes.questions.asked[0].text), notice);
        QCOMPARE(QString::fromStdString(f.fakes.questions.asked[0].title), title);
    }
}

// Supplies main with a QApplication, which the widgets and the palette checks need. The moc file
// follows because the Q_OBJECT class is defined here and not in a header.
QTEST_MAIN(TestMainFormMenus)
#include "tst_MainFormMenus.moc"
