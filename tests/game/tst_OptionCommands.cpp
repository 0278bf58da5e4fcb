// The Options and Help commands on the global settings: form colours with
// their conflict checks, the game aids' confirmations, the default palette,
// the switches and starting the help.
#include "Fakes.h"
#include "PlayFixture.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/OptionCommands.h"
#include "game/Palette.h"

#include <QList>
#include <QStringList>
#include <QTest>

using namespace hb;
using hb::test::theModule;

namespace {

enum class FormCommand { backgroundDefault, backgroundOther, boardDefault, boardOther };

// The expected messages are written out in full and compared whole, so a change of wording in the
// commands has to be repeated here.
const QString defaultConflict =
    "The colour you have selected is already in use as a marker colour. To use this "
    "colour, first remove it as a marker colour.";
const QString otherConflict = "The colour you have selected is already in use as a marker colour. Please "
                              "choose again.";

// Colour values are never negative here, so -1 can stand for a cancelled chooser in a list of
// plain numbers.
constexpr int cancel = -1;
// The two start colours differ from each other and from every colour in the palettes below. A
// value found unchanged after a command is therefore really the old one.
constexpr int startBackground = 0x203040;
constexpr int startBoard = 0x506070;

// A palette in play that holds the default background as its eighth colour.
QList<int> paletteWithGreenLast() {
    // 0x004000 is the default background, as the accepted row in formColours_data shows. As eighth
    // colour it lies outside a game of six colours.
    return {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x0080FF, 0x004000};
}
// The test column holds a QList, so the default values are copied from their own container into
// one.
QList<int> defaultPalette() {
    return QList<int>(defaultColourValues.begin(), defaultColourValues.end());
}

// Only the texts are taken, in the order they were asked. Titles and styles are checked
// separately.
QStringList texts(const test::ScriptedQuestions& questions) {
    QStringList list;
    for (const auto& a : questions.asked)
        list << QString::fromStdString(a.text);
    return list;
}

} // namespace

// This makes the enum known to Qt's meta-type system, which carries the values of a test column.
// The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(FormCommand)

class TestOptionCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void formColours_data();
    void formColours();
    void gameAids_data();
    void gameAids();
    void defaultPaletteIgnoresBackgroundAndKeepsOwnPalette();
    void switchesFlipBothWays();
    void timedGameOffHidesTimeLabelsOnDoesNotShowThem();
    void helpAskedOnce();
    void helpFailureShown_data();
    void helpFailureShown();
};

// Assigning a fresh Module clears whatever the test or row before left in the global settings. Six
// colours are set so that the eighth palette colour is not in play, which the conflict rows rely
// on.
void TestOptionCommands::init() {
    theModule = Module{};
    theModule.gameColours = 6;
    theModule.backgroundColour = startBackground;
    theModule.gameBoardColour = startBoard;
}

void TestOptionCommands::formColours_data() {
    QTest::addColumn<FormCommand>("command");
    QTest::addColumn<QList<int>>("palette");
    QTest::addColumn<QList<int>>("chooserAnswers"); // `cancel` cancels
    QTest::addColumn<int>("choosersOpened");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("board");

    using C = FormCommand;
    // The conflict check looks at all eight palette values, not only the six in play. The command
    // only reports the conflict: no chooser opens and the old background stays.
    QTest::newRow("background default refused: green is the eighth colour, six in play")
        << C::backgroundDefault << paletteWithGreenLast() << QList<int>{} << 0 << QStringList{defaultConflict}
        << startBackground << startBoard;
    // The first place is covered as well as the last. The values 1 to 7 merely fill the palette
    // and match nothing.
    QTest::newRow("background default refused: green is the first colour")
        << C::backgroundDefault << QList<int>{0x004000, 1, 2, 3, 4, 5, 6, 7} << QList<int>{} << 0
        << QStringList{defaultConflict} << startBackground << startBoard;
    QTest::newRow("background default accepted with the default palette")
        << C::backgroundDefault << defaultPalette() << QList<int>{} << 0 << QStringList{} << 0x004000
        << startBoard;
    // After a refusal the chooser opens again, so two answers mean two choosers but only one
    // message. Cancelling then keeps the start colour.
    QTest::newRow("background other: a marker colour, then cancel")
        << C::backgroundOther << defaultPalette() << QList<int>{0x0000FF, cancel} << 2
        << QStringList{otherConflict} << startBackground << startBoard;
    // 0xFF00FF is the last of the default colours and is refused although only six are in play.
    // The second answer is free and becomes the background.
    QTest::newRow("background other: an unplayed eighth colour still refused, then a free one")
        << C::backgroundOther << defaultPalette() << QList<int>{0xFF00FF, 0x123456} << 2
        << QStringList{otherConflict} << 0x123456 << startBoard;
    QTest::newRow("background other: two refusals, then a free one")
        << C::backgroundOther << defaultPalette() << QList<int>{0x000000, 0xFFFFFF, 0x654321} << 3
        << QStringList{otherConflict, otherConflict} << 0x654321 << startBoard;
    // Only marker colours are refused. A background that looks like an empty box is allowed.
    QTest::newRow("background other: grey of an empty box accepted")
        << C::backgroundOther << defaultPalette() << QList<int>{0x808080} << 1 << QStringList{} << 0x808080
        << startBoard;
    // Taking the palette from its second entry on drops black, and 0x111111 brings it back to
    // eight colours. Black is then only the colour of a mark, and that does not count as a
    // conflict.
    QTest::newRow("background other: black mark colour accepted when not a marker")
        << C::backgroundOther << paletteWithGreenLast().mid(1) + QList<int>{0x111111} << QList<int>{0x000000}
        << 1 << QStringList{} << 0x000000 << startBoard;
    QTest::newRow("background other: cancel") << C::backgroundOther << defaultPalette() << QList<int>{cancel}
                                              << 1 << QStringList{} << startBackground << startBoard;
    // The board has no conflict check, so the palette that blocks the default background does not
    // matter here.
    QTest::newRow("board default with the green palette")
        << C::boardDefault << paletteWithGreenLast() << QList<int>{} << 0 << QStringList{} << startBackground
        << int(defaultBoardColour);
    QTest::newRow("board other accepts a marker colour")
        << C::boardOther << defaultPalette() << QList<int>{0x0000FF} << 1 << QStringList{} << startBackground
        << 0x0000FF;
    // Board and background may end up with the same colour.
    QTest::newRow("board other accepts the background colour")
        << C::boardOther << defaultPalette() << QList<int>{startBackground} << 1 << QStringList{}
        << startBackground << startBackground;
    QTest::newRow("board other: cancel") << C::boardOther << defaultPalette() << QList<int>{cancel} << 1
                                         << QStringList{} << startBackground << startBoard;
}

void TestOptionCommands::formColours() {
    QFETCH(FormCommand, command);
    QFETCH(QList<int>, palette);
    QFETCH(QList<int>, chooserAnswers);
    QFETCH(int, choosersOpened);
    QFETCH(QStringList, messages);
    QFETCH(int, background);
    QFETCH(int, board);

    // Each palette row must hold eight values, because the loop reads all eight without looking at
    // the list's length.
    for (int i = 0; i < 8; ++i)
        theModule.gameColourValues[i] = palette[i];
    test::ScriptedQuestions questions;
    // The answers have to be queued before the command runs, since the chooser takes them from
    // there. An empty optional is what a cancelled chooser returns.
    for (int answer : chooserAnswers)
        questions.colours.push_back(answer == cancel ? std::nullopt : std::optional<ColourValue>(answer));

    switch (command) {
    case FormCommand::backgroundDefault: backgroundColourDefault(theModule, questions); break;
    case FormCommand::backgroundOther: backgroundColourOther(theModule, questions); break;
    // This command gets no questions object at all, so it cannot ask or warn. The zero choosers
    // and empty messages of its row follow from that.
    case FormCommand::boardDefault: boardColourDefault(theModule); break;
    case FormCommand::boardOther: boardColourOther(theModule, questions); break;
    }

    // The number of choosers is compared as well as the colours, because a superfluous chooser
    // could leave the final colours right.
    QCOMPARE(questions.colourChoosers, choosersOpened);
    QCOMPARE(texts(questions), messages);
    for (const auto& asked : questions.asked) {
        QCOMPARE(asked.title, std::string("Colour conflict"));
        QCOMPARE(asked.style, int(styleInformation));
    }
    // Both colours are checked after every command, so that a background command that moved the
    // board colour, or the reverse, is noticed.
    QCOMPARE(theModule.backgroundColour, background);
    QCOMPARE(theModule.gameBoardColour, board);
}

void TestOptionCommands::gameAids_data() {
    QTest::addColumn<bool>("preview"); // else the colour repetition aid
    QTest::addColumn<bool>("aidOnBefore");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: no question asked
    QTest::addColumn<bool>("aidOnAfter");

    const QString repetition =
        "Enabling this game aid significantly reduces the number of permutations available "
        "to Huebreaker in creating a hidden code! Do you really want to use this cheat?";
    const QString preview =
        "Enabling this game aid significantly reduces the effort required to break the hidden "
        "code, assuming the number of guesses you make is not important. Do you really want "
        "to use this cheat?";
    // Switching an aid on asks first and needs a Yes; after a No everything stays as it was.
    QTest::newRow("repetition aid on, Yes") << false << false << int(answerYes) << repetition << true;
    QTest::newRow("repetition aid on, No") << false << false << int(answerNo) << repetition << false;
    // Switching an aid off happens at once. The queued answer must remain unused, which the empty
    // question stands for.
    QTest::newRow("repetition aid off, no question") << false << true << int(answerNo) << QString() << false;
    QTest::newRow("preview aid on, Yes") << true << false << int(answerYes) << preview << true;
    QTest::newRow("preview aid on, No") << true << false << int(answerNo) << preview << false;
    QTest::newRow("preview aid off, no question") << true << true << int(answerYes) << QString() << false;
}

void TestOptionCommands::gameAids() {
    QFETCH(bool, preview);
    QFETCH(bool, aidOnBefore);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, aidOnAfter);

    // The repetition aid is on while repetition is off.
    auto aidOn = [preview] { return preview ? theModule.colourPreview : !theModule.colourRepetition; };
    // Only the aid under test takes aidOnBefore; the other aid starts switched off. For the
    // repetition aid, aidOnBefore true gives colourRepetition false, while for the preview aid
    // colourRepetition is simply true.
    theModule.colourPreview = preview && aidOnBefore;
    theModule.colourRepetition = preview || !aidOnBefore;
    // This is the flag of the other aid, kept to show that the command leaves it alone.
    const bool otherFlag = preview ? theModule.colourRepetition : theModule.colourPreview;
    test::ScriptedQuestions questions;
    questions.answers.push_back(answer);

    if (preview)
        toggleColourPreviewAid(theModule, questions);
    else
        toggleColourRepetitionAid(theModule, questions);

    QCOMPARE(aidOn(), aidOnAfter);
    QCOMPARE(preview ? theModule.colourRepetition : theModule.colourPreview, otherFlag);
    // A row without a question ends here, since asked[0] below would not exist.
    if (question.isEmpty()) {
        QVERIFY(questions.asked.empty());
        return;
    }
    QCOMPARE(questions.asked.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(questions.asked[0].text), question);
    QCOMPARE(questions.asked[0].title, std::string("Enable this game aid?"));
    QCOMPARE(questions.asked[0].style, int(styleYesNo));
}

void TestOptionCommands::defaultPaletteIgnoresBackgroundAndKeepsOwnPalette() {
    const std::array<ColourValue, 8> own{0x010101, 0x020202, 0x030303, 0x040404,
                                         0x050505, 0x060606, 0x070707, 0x080808};
    theModule.customColours = own;
    theModule.customNames = {"a", "b", "c", "d", "e", "f", "g", "h"};
    const auto ownNames = theModule.customNames;
    theModule.useCustomColours = true;
    // The two setup calls bring the player's own colours and names into play, so that the default
    // command has something to replace.
    setupGameColours(theModule);
    test::FakeWindowManager windows;
    setupColourNames(theModule, windows);
    // Without this check the test could pass from a start that already had the default colours.
    QCOMPARE(theModule.gameColourValues, own);
    // The background is the default red marker: switching back asks nothing.
    theModule.backgroundColour = 0x0000FF;

    // A background equal to a marker colour makes the background commands refuse, but this command
    // takes no questions object, so the conflict goes unasked and the background stays.
    gameColoursDefault(theModule, windows);

    QVERIFY(!theModule.useCustomColours);
    QCOMPARE(theModule.gameColourValues, defaultColourValues);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(theModule.gameColourNames[i], std::string(defaultColourNames[i]));
    // The optional tells "unchecked" apart from "never set": the command has to have passed false
    // to the main window.
    QCOMPARE(windows.main.customChecked, std::optional<bool>(false));
    // Only the colours in play are replaced. The player's own palette and names remain stored for
    // a later switch back.
    QCOMPARE(theModule.customColours, own);
    QCOMPARE(theModule.customNames, ownNames);
    QCOMPARE(theModule.backgroundColour, 0x0000FF);
}

void TestOptionCommands::switchesFlipBothWays() {
    // The flag is a pointer into the global theModule, so it sees what the command changes there.
    // The name only labels a failure.
    struct Switch {
        void (*command)(Module&);
        bool* flag;
        const char* name;
    };
    // All three flags must be off in a fresh Module, because the loop expects the first call to
    // switch each one on.
    const Switch switches[] = {{toggleExtendedPopupMenu, &theModule.extendedPopupMenu, "popup menu"},
                               {toggleShowSplash, &theModule.showSplash, "splash"},
                               {toggleSaveSettings, &theModule.saveSettingsOnExit, "save settings"}};
    for (const auto& s : switches) {
        // The copy is taken anew for each switch. After two calls the listed settings have to
        // equal it again, the flag itself included.
        const Module before = theModule;
        s.command(theModule);
        QVERIFY2(*s.flag, s.name);
        s.command(theModule);
        QVERIFY2(!*s.flag, s.name);
        // Nothing else moved.
        QVERIFY2(theModule.extendedPopupMenu == before.extendedPopupMenu &&
                     theModule.showSplash == before.showSplash &&
                     theModule.saveSettingsOnExit == before.saveSettingsOnExit &&
                     theModule.timedGame == before.timedGame,
                 s.name);
    }
}

void TestOptionCommands::timedGameOffHidesTimeLabelsOnDoesNotShowThem() {
    hb::test::GameHarness g;
    GameSession& model = g.session;
    // The timed game must be on beforehand, so that the first toggle is the one that switches it
    // off.
    theModule.timedGame = true;
    SessionTestAccess::setShown(model, false, true, false);

    // Switching off also hides the label and the time, whatever was shown before.
    model.toggleTimedGame();
    QVERIFY(!theModule.timedGame);
    QVERIFY(!model.gameTimeLabelShown());
    QVERIFY(!model.gameTimeShown());

    // Switching on changes the setting but leaves both hidden, so the two directions are not
    // mirror images.
    model.toggleTimedGame();
    QVERIFY(theModule.timedGame);
    QVERIFY(!model.gameTimeLabelShown());
    QVERIFY(!model.gameTimeShown());
}

void TestOptionCommands::helpAskedOnce() {
    // The launcher is asked once; a help that opens shows no message.
    test::FakeLauncher launcher;
    test::ScriptedQuestions questions;
    showHelp(launcher, questions);
    // The fake launcher has no failure set, which stands for a help that opened.
    QCOMPARE(launcher.helpRequests, 1);
    QVERIFY(questions.asked.empty());
}

// The reason travels as an int and is cast back in the test, so this enum needs no registration
// with Qt. The mentions are pieces the message must contain, not the whole message.
void TestOptionCommands::helpFailureShown_data() {
    using Reason = Launcher::HelpFailure::Reason;
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("searched");
    QTest::addColumn<QStringList>("mentions");

    QTest::newRow("no program for the document on Windows")
        << int(Reason::viewerFailed) << "C:\\Program Files\\Huebreaker\\help.html" << QStringList{}
        << QStringList{"could not be opened", "C:\\Program Files\\Huebreaker\\help.html"};
    QTest::newRow("viewer failed on the document")
        << int(Reason::viewerFailed) << "/usr/share/games/huebreaker/help.html" << QStringList{}
        << QStringList{"could not be opened", "/usr/share/games/huebreaker/help.html"};
    // The places searched must appear in their given order, one to a line, straight after the
    // introducing words.
    QTest::newRow("document found nowhere")
        << int(Reason::documentNotFound) << QString() << QStringList{"/a/help.html", "/b/help.html"}
        << QStringList{"could not be found", "looked for it in:\n/a/help.html\n/b/help.html"};
    // With an empty list the message still says that the document was not found, but must leave
    // out the introduction to the places.
    QTest::newRow("nowhere to look") << int(Reason::documentNotFound) << QString() << QStringList{}
                                     << QStringList{"could not be found"};
}

void TestOptionCommands::helpFailureShown() {
    QFETCH(int, reason);
    QFETCH(QString, document);
    QFETCH(QStringList, searched);
    QFETCH(QStringList, mentions);

    test::FakeLauncher launcher;
    // The members are filled in order: reason, document and an empty list of places, which the
    // loop then extends.
    Launcher::HelpFailure failure{Launcher::HelpFailure::Reason(reason), document.toStdString(), {}};
    for (const auto& place : searched)
        failure.searched.push_back(place.toStdString());
    // The failure has to be in the launcher before showHelp asks it, since that answer decides
    // whether a message appears.
    launcher.failure = failure;
    test::ScriptedQuestions questions;
    showHelp(launcher, questions);

    QCOMPARE(questions.asked.size(), std::size_t(1));
    QCOMPARE(questions.asked[0].title, std::string(helpFailureTitle));
    QCOMPARE(questions.asked[0].style, int(styleInformation));
    // Looking for pieces leaves the rest of the wording free to change. On a failure the whole
    // message is printed.
    for (const auto& text : mentions)
        QVERIFY2(QString::fromStdString(questions.asked[0].text).contains(text),
                 questions.asked[0].text.c_str());
    // This also covers the viewer failures, whose list is empty too: no row without places may
    // speak of a search.
    if (searched.isEmpty())
        QVERIFY(!QString::fromStdString(questions.asked[0].text).contains("looked for it"));
}

// This main creates only a core application, so the test runs without a display. The include below
// it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOptionCommands)
#include "tst_OptionCommands.moc"
