// The custom palette's working copy: loading, the four checks of OK in their
// order, and a commit that either puts the palette in play or changes nothing.
#include "Fakes.h"
#include "game/CustomPalette.h"
#include "game/Module.h"
#include "game/Palette.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <utility>

using namespace hb;
using hb::test::theModule;

namespace {

using Edits = std::initializer_list<std::pair<int, int>>;
using NameEdits = std::initializer_list<std::pair<int, const char*>>;

// A palette of eight distinct plain colours that clash with nothing reserved.
const std::array<ColourValue, 8> ownColours{0x112233, 0x0000C0, 0x00C0C0, 0x00C000,
                                            0xC00000, 0xF0F0F0, 0x0060C0, 0xC000C0};
// Entry by entry the partners of the colours above: colour 0 is Coal, colour 5 is Snow. The eight
// names are distinct and non-empty, so a test row fails only through its own edits.
const std::array<const char*, 8> ownNames{"Coal", "Cherry", "Lemon", "Leaf", "Sea", "Snow", "Amber", "Plum"};

// Copies the own palette and overwrites single entries by zero-based index, so colours({{3,
// 0x0000C0}}) differs from it only in the fourth entry.
QList<int> colours(Edits edits = {}) {
    QList<int> list(ownColours.begin(), ownColours.end());
    for (auto [index, value] : edits)
        list[index] = value;
    return list;
}

QStringList names(NameEdits edits = {}) {
    QStringList list;
    for (const char* n : ownNames)
        list << n;
    for (auto [index, text] : edits)
        list[index] = QString::fromUtf8(text);
    return list;
}

// Fills only the stored palette and leaves the colours in play at their defaults, so a load from
// the wrong one of the two shows up.
void useOwnPaletteAsStored() {
    for (int i = 0; i < 8; ++i) {
        theModule.customColours[i] = ownColours[i];
        theModule.customNames[i] = ownNames[i];
    }
}

} // namespace

class TestCustomPalette : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadStartsFromStoredPaletteNotPaletteInPlay();
    void commitOutcome_data();
    void commitOutcome();
    void formerBackgroundAcceptedAfterBackgroundChange();
    void refusedDuringGameCommittedAfterIt();
};

// Qt Test runs this before each test function and again before each data row. As all tests share
// theModule, a palette committed by one row would otherwise still be in play for the next.
void TestCustomPalette::init() {
    theModule = Module{};
    theModule.backgroundColour = defaultBackgroundColour;
    // Six of the eight colours are in play, which lets a data row show that entries 7 and 8 are
    // checked all the same.
    theModule.gameColours = 6;
    // As on a first run: the player's palette starts as a copy of the defaults.
    theModule.seedCustomColours = true;
    setupGameColours(theModule);
    test::FakeWindowManager windows;
    setupColourNames(theModule, windows);
    theModule.seedCustomColours = false;
}

void TestCustomPalette::loadStartsFromStoredPaletteNotPaletteInPlay() {
    useOwnPaletteAsStored();
    CustomPalette palette;
    palette.load(theModule);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(palette.colour(i), ownColours[i]);
        QCOMPARE(palette.name(i), std::string(ownNames[i]));
    }
    // Loading fills the working copy alone; the colours in play must still be the defaults
    // afterwards.
    QCOMPARE(theModule.gameColourValues, defaultColourValues);
}

// Each row gives a full set of eight colours and names, the verdict and the message title.
// Verdicts travel as int, which needs no metatype declaration, and an accepted palette has an
// empty title.
void TestCustomPalette::commitOutcome_data() {
    QTest::addColumn<QList<int>>("workingColours");
    QTest::addColumn<QStringList>("workingNames");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("title");

    const int ok = int(PaletteVerdict::committed);
    const int sameColours = int(PaletteVerdict::coloursNotDistinct);
    const int reserved = int(PaletteVerdict::reservedColour);
    const int unnamed = int(PaletteVerdict::colourNotNamed);
    const int sameNames = int(PaletteVerdict::namesNotDistinct);

    QTest::newRow("own palette accepted") << colours() << names() << ok << "";
    // Entry 3 takes 0x0000C0, the value entry 1 already has.
    QTest::newRow("two equal colours")
        << colours({{3, 0x0000C0}}) << names() << sameColours << "Colours Error";
    QTest::newRow("equal colours, both grey: colours error first")
        << colours({{2, 0x808080}, {4, 0x808080}}) << names() << sameColours << "Colours Error";
    QTest::newRow("entries 7 and 8 equal with six colours in play")
        << colours({{7, ownColours[6]}}) << names() << sameColours << "Colours Error";
    // Entry 0 becomes equal to entry 1 while entry 5 loses its name; the name check must not be
    // reached.
    QTest::newRow("duplicated colour and empty name: colours error only")
        << colours({{0, 0x0000C0}}) << names({{5, ""}}) << sameColours << "Colours Error";
    QTest::newRow("one grey colour") << colours({{5, 0x808080}}) << names() << reserved
                                     << "Reserved Colour(s) Error";
    QTest::newRow("background colour as eighth colour")
        << colours({{7, 0x004000}}) << names() << reserved << "Reserved Colour(s) Error";
    QTest::newRow("a system colour from a damaged store")
        << colours({{3, int(defaultBoardColour)}}) << names() << reserved << "Reserved Colour(s) Error";
    QTest::newRow("grey and empty name: reserved first")
        << colours({{1, 0x808080}}) << names({{2, ""}}) << reserved << "Reserved Colour(s) Error";
    QTest::newRow("empty name") << colours() << names({{6, ""}}) << unnamed << "Colour Naming Error";
    // "Snow" at entry 1 repeats entry 5, so both naming rules are broken. The two share one title,
    // and only the verdict tells which was reported.
    QTest::newRow("empty name and equal names: naming error for the empty one")
        << colours() << names({{0, ""}, {1, "Snow"}}) << unnamed << "Colour Naming Error";
    QTest::newRow("equal names") << colours() << names({{7, "Coal"}}) << sameNames << "Colour Naming Error";
    // Names are compared and tested as typed: a blank counts as a name, and neither case nor
    // trailing blanks are evened out.
    QTest::newRow("one blank as a name") << colours() << names({{3, " "}}) << ok << "";
    QTest::newRow("Red and red differ") << colours() << names({{0, "Red"}, {1, "red"}}) << ok << "";
    QTest::newRow("a trailing blank makes names differ")
        << colours() << names({{0, "Red"}, {1, "Red "}}) << ok << "";
    QTest::newRow("black and white marks as markers")
        << colours({{0, 0x000000}, {5, 0xFFFFFF}}) << names() << ok << "";
}

// Overwrites all eight entries of a loaded working copy, commits once, and then checks that either
// everything changed or nothing did.
void TestCustomPalette::commitOutcome() {
    QFETCH(QList<int>, workingColours);
    QFETCH(QStringList, workingNames);
    QFETCH(int, verdict);
    QFETCH(QString, title);

    // The stored palette before the dialog: the default one, not in play.
    const auto storedColours = theModule.customColours;
    // Like the colours, a copy by value, so a refused commit is compared with the state before it
    // and not with itself.
    const auto storedNames = theModule.customNames;
    CustomPalette palette;
    palette.load(theModule);
    for (int i = 0; i < 8; ++i) {
        palette.setColour(i, workingColours[i]);
        palette.setName(i, workingNames[i].toStdString());
    }
    test::FakeWindowManager windows;

    const GameBoard board; // no game on it
    QCOMPARE(int(palette.commit(theModule, board, windows)), verdict);
    QCOMPARE(QString::fromUtf8(messageFor(PaletteVerdict(verdict)).title), title);

    if (verdict == int(PaletteVerdict::committed)) {
        QVERIFY(theModule.useCustomColours);
        QCOMPARE(windows.main.customChecked, std::optional<bool>(true));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(theModule.customColours[i], workingColours[i]);
            QCOMPARE(theModule.gameColourValues[i], workingColours[i]);
            QCOMPARE(QString::fromStdString(theModule.customNames[i]), workingNames[i]);
            QCOMPARE(QString::fromStdString(theModule.gameColourNames[i]), workingNames[i]);
        }
        // The empty box colour stays the grey that the rows above see refused as a palette entry.
        QCOMPARE(theModule.emptyBoxColour, 0x808080);
    } else {
        QVERIFY(!theModule.useCustomColours);
        // No value at all means the window was never told about the custom palette, which is
        // stricter than having been told false.
        QVERIFY(!windows.main.customChecked.has_value());
        QCOMPARE(theModule.customColours, storedColours);
        QCOMPARE(theModule.customNames, storedNames);
        QCOMPARE(theModule.gameColourValues, defaultColourValues);
        QCOMPARE(theModule.gameColourNames[0], std::string("Black"));
    }
}

// The same working copy is refused and then accepted with only the module's background changed in
// between, so the reserved colours must be read at each check and not remembered from the load.
void TestCustomPalette::formerBackgroundAcceptedAfterBackgroundChange() {
    CustomPalette palette;
    palette.load(theModule);
    for (int i = 0; i < 8; ++i) {
        palette.setColour(i, ownColours[i]);
        palette.setName(i, ownNames[i]);
    }
    palette.setColour(4, 0x004000);
    QCOMPARE(palette.check(theModule), PaletteVerdict::reservedColour);

    theModule.backgroundColour = 0x402000;
    const GameBoard board;
    test::FakeWindowManager windows;
    QCOMPARE(palette.commit(theModule, board, windows), PaletteVerdict::committed);
    QCOMPARE(theModule.gameColourValues[4], 0x004000);
}

// Takes one working copy through a refusal for the running game, a refusal for equal colours and a
// final commit. No load is needed because all eight entries are set by hand.
void TestCustomPalette::refusedDuringGameCommittedAfterIt() {
    theModule.gameSize = 4;
    CustomPalette palette;
    for (int i = 0; i < 8; ++i) {
        palette.setColour(i, ownColours[i]);
        palette.setName(i, ownNames[i]);
    }
    test::FakeWindowManager windows;
    GameBoard board;
    // Row 3 open for a guess: the hidden code holds colours of the palette in play.
    BoardRow& open = board.row(3);
    for (int k = 0; k < 4; ++k)
        open.boxShown[k] = true;

    QCOMPARE(palette.commit(theModule, board, windows), PaletteVerdict::gameInProgress);
    QCOMPARE(QString(messageFor(PaletteVerdict::gameInProgress).title), QString("Game in Progress"));
    QVERIFY(!theModule.useCustomColours);
    QCOMPARE(theModule.gameColourValues, defaultColourValues);
    QVERIFY(!windows.main.customChecked.has_value());

    // A palette that fails a check is reported for that check first.
    palette.setColour(1, ownColours[0]);
    // The game is still running here, yet the equal colours are reported, so the palette's own
    // checks come before the one for a game in progress.
    QCOMPARE(palette.commit(theModule, board, windows), PaletteVerdict::coloursNotDistinct);
    // Undoes the duplicate; otherwise the last commit would fail for the colours and say nothing
    // about the ended game.
    palette.setColour(1, ownColours[1]);

    // The row checked and no further row opened: the game is over.
    for (int k = 0; k < 4; ++k)
        open.boxEnabled[k] = false;
    // Commits without setting the entries again, so the two refusals must have left the working
    // copy as it was.
    QCOMPARE(palette.commit(theModule, board, windows), PaletteVerdict::committed);
    QCOMPARE(theModule.gameColourValues, ownColours);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCustomPalette)
#include "tst_CustomPalette.moc"
