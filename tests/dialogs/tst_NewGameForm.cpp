// The new game dialog through the real window: load, the choices, the name
// box and its masking, Play, Quit and the close control.
#include "dialogs/newGameForm.h"
#include "game/Module.h"
#include "toolkit/StayOnTop.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace hb;
using namespace hb::test;

namespace {

// Logs the steps of Play in order: the main window shown, then the game set
// up with its caption and the player's name.
struct PlayLog : GameListener {
    // Both pointers are borrowed and newGameSetUp() dereferences them without a check, so they
    // must be filled in before the listener is added to a session.
    std::vector<std::string>* log = nullptr;
    const GameSession* session = nullptr;
    // Reads the caption and the name at the moment of the notification. The log therefore shows
    // whether both were already in place when listeners were told, not just that they were right
    // in the end.
    void newGameSetUp() override {
        log->push_back("caption " + session->caption());
        log->push_back("setupNewGame for '" + session->playerName() + "'");
    }
};

// The base showWindow() still runs, so the fake keeps its usual behaviour. The entry goes into a
// log that PlayLog can share, which puts window and session events in one sequence.
class LoggingMainWindow : public FakeMainWindow {
public:
    std::vector<std::string> log;
    void showWindow() override {
        FakeMainWindow::showWindow();
        log.push_back("show");
    }
};

// Replacing mainWindow() is enough to route the show call to the logging window, because callers
// reach the main window through this accessor.
class LoggingWindowManager : public FakeWindowManager {
public:
    LoggingMainWindow logging;
    MainWindowPort& mainWindow() override { return logging; }
};

} // namespace

class TestNewGameForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each data row of a
    // function that has a matching _data slot. No row sees what an earlier one changed.
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void loadPreselectsFromStoredValues_data();
    void loadPreselectsFromStoredValues();
    void loadOffersTheName_data();
    void loadOffersTheName();
    void choicesApplyAtOnce();
    void typingAndPlay_data();
    void typingAndPlay();
    void playStepsInOrder();
    void quitEndsWithoutSaving_data();
    void quitEndsWithoutSaving();
    void closeControlAtStartUpEnds();
    void closeControlFromMenuCancels();
    void staysOnTopOnlyWhenAsked();

private:
    // The dialog is built on fakes_->services, so it must be gone before fakes_ is. Tests hold it
    // in a local, which is destroyed on return, also when a failed check returns early, and so
    // before cleanup() runs.
    std::unique_ptr<NewGameForm> openDialog();
    std::unique_ptr<FakeServices> fakes_;
};

void TestNewGameForm::init() {
    // theModule is global and the dialog writes sizes, colours and names into it, so it is put
    // back to a fresh state for every row. The version set here is the "2.0" expected in captions,
    // and 4 and 6 are the sizes that the control and cancel tests count on.
    theModule = Module{};
    theModule.versionNumber = "2.0";
    theModule.gameSize = 4;
    theModule.gameColours = 6;
    fakes_ = std::make_unique<FakeServices>();
}

void TestNewGameForm::cleanup() {
    fakes_.reset();
}

std::unique_ptr<NewGameForm> TestNewGameForm::openDialog() {
    auto dialog = std::make_unique<NewGameForm>(fakes_->services);
    dialog->show();
    // Activates the dialog explicitly, so that focus and key presses do not depend on whether the
    // window system happens to activate it.
    QApplication::setActiveWindow(dialog.get());
    return dialog;
}

// The parent column holds the object name of the immediate parent, so moving a control to another
// frame fails its row. Values must be streamed in the order in which the columns are added.
void TestNewGameForm::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("bold");
    QTest::newRow("yourNameLabel") << "yourNameLabel"
                                   << "mainFrame"
                                   << "Enter your name:"
                                   << "" << false;
    // The trailing blank belongs to the expected text, as in the other tests that look at the
    // untouched box.
    QTest::newRow("yourNameText") << "yourNameText"
                                  << "mainFrame"
                                  << "[Type your name here] "
                                  << "Type your name here." << true;
    QTest::newRow("theGameSizeLabel") << "theGameSizeLabel"
                                      << "gameSizesFrame"
                                      << "Game size (markers per row):"
                                      << "" << false;
    QTest::newRow("theGameSize") << "theGameSize"
                                 << "gameSizesFrame"
                                 << "Four Markers"
                                 << "Select the game size in markers per row. The default is 4." << true;
    QTest::newRow("theGameColoursLabel") << "theGameColoursLabel"
                                         << "gameSizesFrame"
                                         << "Number of available colours:"
                                         << "" << false;
    QTest::newRow("theGameColours")
        << "theGameColours"
        << "gameSizesFrame"
        << "Six Colours"
        << "Select the number of colours you wish to be available (but not necessarily "
           "included) in the hidden code. The default is 6."
        << true;
    // With the 4 markers and 6 colours set in init() the label counts 6^4 = 1,296, with a
    // thousands separator.
    QTest::newRow("permutationsLabel") << "permutationsLabel"
                                       << "gameSizesFrame"
                                       << "Permutations = 1,296"
                                       << "The number of possible combinations of the hidden code." << false;
    QTest::newRow("okButton") << "okButton"
                              << "mainFrame"
                              << "Play"
                              << "Play Huebreaker!" << false;
    QTest::newRow("quitButton") << "quitButton"
                                << "mainFrame"
                                << "Quit"
                                << "Exit Huebreaker" << false;
}

void TestNewGameForm::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(bool, bold);
    auto dialog = openDialog();
    auto* control = named<QWidget>(dialog.get(), name);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // A combo box has no "text" property, and reading an unknown property gives an empty string,
    // so the entry on display is read through "currentText" instead.
    const char* textProperty = qobject_cast<QComboBox*>(control) ? "currentText" : "text";
    QCOMPARE(control->property(textProperty).toString(), text);
    QCOMPARE(control->toolTip(), tip);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().family(), "Arial");
    // A child widget counts as visible only when its window is shown, which is why this test goes
    // through openDialog().
    QVERIFY(control->isVisible());
    // The scratch field lies out of sight below the window's client area.
    QVERIFY(named<QLineEdit>(dialog.get(), "theOutput")->y() >= dialog->height());
    QVERIFY(!named<QLineEdit>(dialog.get(), "theOutput")->isVisible());
}

void TestNewGameForm::loadPreselectsFromStoredValues_data() {
    QTest::addColumn<int>("storedSize");
    QTest::addColumn<int>("storedColours");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("coloursText");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("permutations");
    // Zero counts as nothing stored: 0 and 0 lead to the first entry of each list, 4 markers and 6
    // colours.
    QTest::newRow("nothing stored (0, 0)") << 0 << 0 << "Four Markers"
                                           << "Six Colours" << 4 << 6 << "Permutations = 1,296";
    QTest::newRow("defaults (4, 6)") << 4 << 6 << "Four Markers"
                                     << "Six Colours" << 4 << 6 << "Permutations = 1,296";
    QTest::newRow("six and eight") << 6 << 8 << "Six Markers"
                                   << "Eight Colours" << 6 << 8 << "Permutations = 262,144";
    // Neither 5 markers nor 4 colours is on offer. Unlike zero, these values lead to the second
    // entry of each list, 6 and 8, so the label shows 8^6 = 262,144.
    QTest::newRow("out of range (5, 4)") << 5 << 4 << "Six Markers"
                                         << "Eight Colours" << 6 << 8 << "Permutations = 262,144";
    // The mixed rows tell base from exponent: 4 markers in 8 colours give 8^4 = 4,096, while 6
    // markers in 6 colours give 6^6 = 46,656.
    QTest::newRow("four and eight") << 4 << 8 << "Four Markers"
                                    << "Eight Colours" << 4 << 8 << "Permutations = 4,096";
    QTest::newRow("six and six") << 6 << 6 << "Six Markers"
                                 << "Six Colours" << 6 << 6 << "Permutations = 46,656";
}

void TestNewGameForm::loadPreselectsFromStoredValues() {
    QFETCH(int, storedSize);
    QFETCH(int, storedColours);
    // The stored values must be in theModule before the dialog is constructed, since the
    // constructor is what reads them.
    theModule.gameSize = std::int16_t(storedSize);
    theModule.gameColours = std::int16_t(storedColours);
    // The dialog is never shown here, so the checks below hold for the work done during
    // construction alone.
    NewGameForm dialog(fakes_->services);

    auto* sizes = named<QComboBox>(&dialog, "theGameSize");
    auto* colours = named<QComboBox>(&dialog, "theGameColours");
    QCOMPARE(sizes->count(), 2);
    // The order of the entries matters beyond looks: choicesApplyAtOnce() and the close tests
    // press Down and Up and rely on the smaller choice coming first.
    QCOMPARE(sizes->itemText(0), "Four Markers");
    QCOMPARE(sizes->itemText(1), "Six Markers");
    QCOMPARE(colours->count(), 2);
    QCOMPARE(colours->itemText(0), "Six Colours");
    QCOMPARE(colours->itemText(1), "Eight Colours");
    QTEST(sizes->currentText(), "sizeText");
    QTEST(colours->currentText(), "coloursText");
    // Loading also writes the resolved choice back, so a stored 5 has become 6 by now. The cast to
    // int matches the type of the data column, which QTEST needs for its comparison.
    QTEST(int(theModule.gameSize), "size");
    QTEST(int(theModule.gameColours), "colours");
    QTEST(named<QLabel>(&dialog, "permutationsLabel")->text(), "permutations");
}

void TestNewGameForm::loadOffersTheName_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("playerName");
    // The prompt is real text in the box, yet the player's name stays empty: the prompt must not
    // be taken for a name.
    QTest::newRow("no name") << ""
                             << "[Type your name here] "
                             << "";
    // A stored test-mode name is cleared in theModule as well as kept out of the box, whatever its
    // case, so the prompt appears as if no name had been stored.
    QTest::newRow("test-mode name is dropped") << "KIWI"
                                               << "[Type your name here] "
                                               << "";
    QTest::newRow("test-mode name in lower case is dropped") << "kiwi"
                                                             << "[Type your name here] "
                                                             << "";
    // Leading and trailing blanks survive loading both in the box and in theModule; nothing is
    // trimmed.
    QTest::newRow("a name with blanks") << " Ann Lee "
                                        << " Ann Lee "
                                        << " Ann Lee ";
}

void TestNewGameForm::loadOffersTheName() {
    QFETCH(QString, stored);
    QFETCH(QString, boxText);
    theModule.playerName = stored.toStdString();
    auto dialog = openDialog();

    QCOMPARE(dialog->windowTitle(), "Huebreaker");
    QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    auto* name = named<QLineEdit>(dialog.get(), "yourNameText");
    QCOMPARE(name->text(), boxText);
    QTEST(QString::fromStdString(theModule.playerName), "playerName");
    // The whole text is selected and the box has the focus, so the first key
    // typed replaces it.
    QCOMPARE(name->selectionStart(), 0);
    QCOMPARE(name->selectedText(), boxText);
    QCOMPARE(dialog->focusWidget(), name);
    // Masking starts only through typing, so a freshly loaded box shows its text openly.
    QCOMPARE(name->echoMode(), QLineEdit::Normal);
    QVERIFY(name->font().bold());
    QCOMPARE(name->toolTip(), "Type your name here.");
}

void TestNewGameForm::choicesApplyAtOnce() {
    auto dialog = openDialog();
    auto* sizes = named<QComboBox>(dialog.get(), "theGameSize");
    auto* colours = named<QComboBox>(dialog.get(), "theGameColours");
    auto* label = named<QLabel>(dialog.get(), "permutationsLabel");

    // The keyboard picks an entry as the popup does.
    QTest::keyClick(sizes, Qt::Key_Down);
    // Each key press must reach theModule and the label without any confirmation. From 4 and 6,
    // Down on the sizes gives 6^6 = 46,656, Down on the colours 8^6 = 262,144, and Up on the sizes
    // 8^4 = 4,096.
    QCOMPARE(theModule.gameSize, 6);
    QCOMPARE(label->text(), "Permutations = 46,656");
    QTest::keyClick(colours, Qt::Key_Down);
    QCOMPARE(theModule.gameColours, 8);
    QCOMPARE(label->text(), "Permutations = 262,144");
    QTest::keyClick(sizes, Qt::Key_Up);
    QCOMPARE(theModule.gameSize, 4);
    QCOMPARE(label->text(), "Permutations = 4,096");
    // Nothing is applied to the main window before Play.
    QCOMPARE(fakes_->windows.main.shows, 0);
    QCOMPARE(fakes_->events.count("newGameSetUp"), 0);
}

void TestNewGameForm::typingAndPlay_data() {
    QTest::addColumn<QStringList>("typed"); // each item typed with keyClicks in turn
    QTest::addColumn<bool>("pressEnter");   // else the Play button is clicked
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("shown"); // what the box shows before Play
    QTest::addColumn<QString>("playerName");
    QTest::addColumn<QString>("caption");
    const QString plain = "Huebreaker 2.0";
    const QString testMode = "Huebreaker 2.0 [Test Mode]";
    // Pressing Play with the prompt still in the box gives an empty name and a caption without
    // brackets.
    QTest::newRow("placeholder untouched") << QStringList{} << false << false << "[Type your name here] "
                                           << "" << plain;
    // In the caption a player's name follows two blanks and stands in brackets, whereas the
    // test-mode mark follows a single blank.
    QTest::newRow("a name") << QStringList{"Ann"} << false << false << "Ann"
                            << "Ann"
                            << "Huebreaker 2.0  [Ann]";
    QTest::newRow("a name with blanks, by Enter")
        << QStringList{"  Ann Lee "} << true << false << "  Ann Lee "
        << "  Ann Lee "
        << "Huebreaker 2.0  [  Ann Lee ]";
    // The code works only while the box is masked. Typed openly it does not switch on test mode,
    // and it is not accepted as a name either, so the name ends up empty.
    QTest::newRow("code typed openly") << QStringList{"kiwi"} << false << false << "kiwi"
                                       << "" << plain;
    QTest::newRow("code typed openly in capitals") << QStringList{"KIWI"} << true << false << "KIWI"
                                                   << "" << plain;
    // The blank completes the trigger, which masks the box and removes the trigger text: only the
    // four characters of "kiwi" remain, shown as "****". The name is stored in capitals however
    // the code was typed.
    QTest::newRow("trigger, then code") << QStringList{"fernhill ", "kiwi"} << false << true << "****"
                                        << "KIWI" << testMode;
    QTest::newRow("trigger in capitals, then code in capitals")
        << QStringList{"FERNHILL ", "KIWI"} << true << true << "****"
        << "KIWI" << testMode;
    // Text typed into the masked box that is not the code is discarded on Play: "Ann" shows as
    // "***" and leaves the name empty and the caption plain.
    QTest::newRow("trigger, then other text") << QStringList{"fernhill ", "Ann"} << false << true << "***"
                                              << "" << plain;
    // Without the final blank the word is an ordinary name, so the box stays open and Play accepts
    // it.
    QTest::newRow("trigger without its blank is a name")
        << QStringList{"fernhill"} << false << false << "fernhill"
        << "fernhill"
        << "Huebreaker 2.0  [fernhill]";
}

void TestNewGameForm::typingAndPlay() {
    QFETCH(QStringList, typed);
    QFETCH(bool, pressEnter);
    QFETCH(bool, masked);
    QFETCH(QString, shown);
    auto dialog = openDialog();
    auto* name = named<QLineEdit>(dialog.get(), "yourNameText");
    // The first key replaces the selected prompt. Keys are sent one character at a time, so the
    // dialog can react to the trigger before the next item is typed. An empty list leaves the
    // prompt untouched.
    for (const QString& text : typed)
        QTest::keyClicks(name, text);

    QCOMPARE(dialog->isNameMasked(), masked);
    QCOMPARE(name->echoMode(), masked ? QLineEdit::Password : QLineEdit::Normal);
    // displayText() gives what the user sees, so it returns the masking characters in password
    // mode, where text() would return the typed letters.
    QCOMPARE(name->displayText(), shown);

    // Enter in the name box must do the same as a click on Play, so both ways share the checks
    // below.
    if (pressEnter)
        QTest::keyClick(name, Qt::Key_Return);
    else
        QTest::mouseClick(named<QPushButton>(dialog.get(), "okButton"), Qt::LeftButton);

    QTEST(QString::fromStdString(theModule.playerName), "playerName");
    QTEST(QString::fromStdString(fakes_->session.caption()), "caption");
    QCOMPARE(fakes_->windows.main.shows, 1);
    QCOMPARE(fakes_->events.count("newGameSetUp"), 1);
    // Play only puts the dialog away; ending the program is left to the Quit and close paths.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(fakes_->windows.endProgramCalls, 0);
}

void TestNewGameForm::playStepsInOrder() {
    // Declared before the services that keep a pointer to it, so it is destroyed after them.
    LoggingWindowManager windows;
    FakeServices logged{{.windows = &windows}};
    GameSession& session = logged.session;
    PlayLog play;
    // The listener writes into the main window's own log, which makes the relative order of "show"
    // and the game set-up visible in a single list.
    play.log = &windows.logging.log;
    play.session = &session;
    session.addListener(play);
    NewGameForm dialog(logged.services);
    dialog.show();
    auto* name = named<QLineEdit>(&dialog, "yourNameText");
    // Mixed case in both the trigger and the code shows that neither depends on case; the name
    // still arrives as "KIWI".
    QTest::keyClicks(name, "Fernhill ");
    QTest::keyClicks(name, "Kiwi");
    named<QPushButton>(&dialog, "okButton")->click();

    // The main window comes up first. The caption entry already carries the test-mode mark, so the
    // caption is updated no later than the set-up notification.
    const std::vector<std::string> expected = {"show", "caption Huebreaker 2.0 [Test Mode]",
                                               "setupNewGame for 'KIWI'"};
    QCOMPARE(windows.logging.log, expected);
    QCOMPARE(session.caption(), "Huebreaker 2.0 [Test Mode]");
}

void TestNewGameForm::quitEndsWithoutSaving_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Quit button") << false;
    QTest::newRow("Escape") << true;
}

void TestNewGameForm::quitEndsWithoutSaving() {
    QFETCH(bool, byEscape);
    // A stored test-mode name gives loading something to drop, and typing "Ann" gives quitting
    // something to ignore. The empty name checked at the end rules out both values.
    theModule.playerName = "Kiwi";
    auto dialog = openDialog();
    auto* quit = named<QPushButton>(dialog.get(), "quitButton");
    QCOMPARE(quit->toolTip(), "Exit Huebreaker");
    QTest::keyClicks(named<QLineEdit>(dialog.get(), "yourNameText"), "Ann");
    if (byEscape)
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(quit, Qt::LeftButton);

    // Exactly one call: hiding the dialog on the way out must not ask for the end of the program a
    // second time.
    QCOMPARE(fakes_->windows.endProgramCalls, 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(fakes_->windows.main.shows, 0);
    QCOMPARE(fakes_->events.count("newGameSetUp"), 0);
    // Nothing may reach the store on this path: no value, no save and no commit.
    QVERIFY(fakes_->store.values.empty());
    QVERIFY(fakes_->store.saveOrder.empty());
    QCOMPARE(fakes_->store.commits, 0);
    // The stored test-mode name was dropped at load and stays dropped.
    QCOMPARE(theModule.playerName, "");
}

void TestNewGameForm::closeControlAtStartUpEnds() {
    auto dialog = openDialog();
    // Changes a choice first, so that there is an unsaved change that closing could wrongly save.
    QTest::keyClick(named<QComboBox>(dialog.get(), "theGameSize"), Qt::Key_Down);
    // The main window has not been shown in this test, so closing leaves nothing to return to and
    // ends the program just as Quit does.
    dialog->close(); // what the title bar's close control does
    QCOMPARE(fakes_->windows.endProgramCalls, 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(fakes_->events.count("newGameSetUp"), 0);
    QVERIFY(fakes_->store.saveOrder.empty());
}

void TestNewGameForm::closeControlFromMenuCancels() {
    fakes_->windows.main.shows = 1; // the main window is up: opened from the menu
    theModule.playerName = "KIWI";
    // Taken before the dialog opens, since loading drops the test-mode name from theModule and the
    // caption must come through that unchanged.
    const std::string captionBefore = fakes_->session.caption();
    auto dialog = openDialog();
    // Closing is tested with the stay-on-top mode running, so cancelling has to work in that state
    // too.
    dialog->startStayingOnTop();
    QTest::keyClick(named<QComboBox>(dialog.get(), "theGameSize"), Qt::Key_Down);
    QTest::keyClick(named<QComboBox>(dialog.get(), "theGameColours"), Qt::Key_Down);
    QTest::keyClicks(named<QLineEdit>(dialog.get(), "yourNameText"), "Ann");
    // Confirms that the choices really were applied and the name really was dropped; otherwise the
    // checks after closing would pass with nothing to undo.
    QCOMPARE(theModule.gameSize, 6);
    QCOMPARE(theModule.gameColours, 8);
    QCOMPARE(theModule.playerName, "");

    dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(fakes_->windows.endProgramCalls, 0);
    // Cancelling brings back the values from before the dialog was opened: 6 returns to 4, 8 to 6,
    // and the name dropped at load returns as well, so it has to be remembered before loading
    // clears it.
    QCOMPARE(theModule.gameSize, 4);
    QCOMPARE(theModule.gameColours, 6);
    QCOMPARE(theModule.playerName, "KIWI"); // still what the caption says
    QCOMPARE(fakes_->session.caption(), captionBefore);
    QCOMPARE(fakes_->events.count("newGameSetUp"), 0);
    // Still the 1 set at the top: cancelling does not show the main window again.
    QCOMPARE(fakes_->windows.main.shows, 1);
}

void TestNewGameForm::staysOnTopOnlyWhenAsked() {
    auto dialog = openDialog();
    // The timer is found by its object name, so that name is part of what this test relies on. Its
    // interval is in milliseconds.
    auto* timer = named<QTimer>(dialog.get(), "stayOnTop");
    QCOMPARE(timer->interval(), 10);
    // Merely opening the dialog must leave the timer idle and the window flag unset; both change
    // only after startStayingOnTop().
    QVERIFY(!dialog->stayOnTop()->isRunning());
    QVERIFY(!timer->isActive());
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    dialog->startStayingOnTop();
    QVERIFY(dialog->stayOnTop()->isRunning());
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its flags are changed with setWindowFlags(), so a dialog that is
    // already open has to be visible again after the switch.
    QVERIFY(dialog->isVisible());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNewGameForm)
#include "tst_NewGameForm.moc"
