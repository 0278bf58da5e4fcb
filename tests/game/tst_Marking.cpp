// Marks of a guess: the counts, and the marks row as the Check command shows it.
#include "MarkCounts.h"
#include "PlayFixture.h"

#include <QTest>

#include <map>
#include <random>

using namespace hb;
using namespace hb::test;

namespace {

// Palette indices as text, one digit a position: "1134" is red, red, green, blue.
std::vector<int> indices(const QString& text) {
    // digitValue gives -1 for a character that is not a digit, so the texts may hold digits only:
    // "1134" becomes 1, 1, 3, 4.
    std::vector<int> out;
    for (QChar c : text)
        out.push_back(c.digitValue());
    return out;
}

// The array always has six places, whatever the game size. A four-digit text leaves places 4 and 5
// at 0, and the size passed to countMarks has to keep them out of the count. Nothing checks the
// length, so a text must not exceed six digits.
std::array<ColourValue, 6> colours(const QString& text) {
    std::array<ColourValue, 6> out{};
    const auto idx = indices(text);
    for (std::size_t i = 0; i < idx.size(); ++i)
        out[i] = colour(idx[i]);
    return out;
}

} // namespace

class TestMarking : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so settings
    // changed in theModule by one row do not reach the next.
    void init() { resetModule(); }

    void countsAndMarksRow_data();
    void countsAndMarksRow();
    void blankMarksTakeThePanelColour_data();
    void blankMarksTakeThePanelColour();
    void countsFollowTheColourCountRule();
    void fourMarkersLeaveMarks4And5Hidden();
};

// Palette indices: 0 black, 1 red, 2 yellow, 3 green, 4 blue, 5 white, 6 orange, 7 magenta.
// `shown` is the marks row from the left: B black, W white, - blank.
void TestMarking::countsAndMarksRow_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<int>("blacks");
    QTest::addColumn<int>("whites");
    QTest::addColumn<QString>("shown");

    // Position 0 is equal and gives the black. That leaves red, green, blue in the code against
    // green, red, red in the guess: one green and one red pair up as whites, and the last red
    // finds no partner.
    QTest::newRow("red red green blue / red green red red") << "1134"
                                                            << "1311" << 1 << 2 << "BWW-";
    // The black uses up the only red in the code, so the other three reds in the guess earn no
    // white.
    QTest::newRow("one black among four reds") << "1325"
                                               << "1111" << 1 << 0 << "B---";
    QTest::newRow("all colours, all misplaced") << "1325"
                                                << "5231" << 0 << 4 << "WWWW";
    QTest::newRow("all black") << "1325"
                               << "1325" << 4 << 0 << "BBBB";
    QTest::newRow("nothing in common") << "1325"
                                       << "0044" << 0 << 0 << "----";
    // Positions 0 and 3 are equal. The leftovers are 1, 2 in the code and 2, 1 in the guess, which
    // makes two whites.
    QTest::newRow("repeats in both, blacks taken first") << "1122"
                                                         << "1212" << 2 << 2 << "BBWW";
    QTest::newRow("guess repeats a colour the code holds once") << "1234"
                                                                << "2222" << 1 << 0 << "B---";
    QTest::newRow("code repeats a colour the guess holds once") << "2222"
                                                                << "2134" << 1 << 0 << "B---";
    QTest::newRow("black mark colour in play") << "0000"
                                               << "0011" << 2 << 0 << "BB--";
    // Only the last position is equal. The leftovers 5, 1, 0 and 0, 5, 1 hold the same colours,
    // hence three whites.
    QTest::newRow("white mark colour in play") << "5105"
                                               << "0515" << 1 << 3 << "BWWW";
    QTest::newRow("six markers, all black") << "012345"
                                            << "012345" << 6 << 0 << "BBBBBB";
    QTest::newRow("six markers, rotated") << "012345"
                                          << "123450" << 0 << 6 << "WWWWWW";
    QTest::newRow("six markers, repeats in both") << "112233"
                                                  << "121233" << 4 << 2 << "BBBBWW";
    // Position 3 is the one equal pair. Over the colours the smaller counts are two 0s and one
    // each of 1, 6 and 7, five in all, so four whites remain and one mark stays blank.
    QTest::newRow("six markers, eight colours") << "677001"
                                                << "766010" << 1 << 4 << "BWWWW-";
}

void TestMarking::countsAndMarksRow() {
    QFETCH(QString, code);
    QFETCH(QString, guess);
    QFETCH(int, blacks);
    QFETCH(int, whites);
    QFETCH(QString, shown);

    const int size = static_cast<int>(code.size());
    QCOMPARE(countMarks(colours(code), colours(guess), size), (MarkCount{blacks, whites}));

    // Eight colours are needed in every row because the texts use palette indices up to 7.
    resetModule(size, 8);
    GameHarness g;
    // (k + 0.5) / 8 is the middle of the k-th of eight equal slices between 0 and 1, well away
    // from rounding at the edges: 3 gives 0.4375, and eight times that is 3.5, which truncates to
    // 3. The script has to be filled before startGame draws the code.
    for (int k : indices(code))
        g.random.script.push_back((static_cast<float>(k) + 0.5f) / 8.0f);
    g.session.startGame();
    g.guess(indices(guess));

    QCOMPARE(g.session.lastMarks(), (MarkCount{blacks, whites}));
    const BoardRow& row = g.session.board().row(1);
    // The marks are ordered by kind, not by marker position: blacks, then whites, then blanks.
    // Blanks are shown too, in the background colour.
    for (int i = 0; i < size; ++i) {
        const ColourValue expected = shown[i] == 'B'   ? theModule.blackMarkColour
                                     : shown[i] == 'W' ? theModule.whiteMarkColour
                                                       : theModule.backgroundColour;
        QVERIFY2(row.markShown[static_cast<std::size_t>(i)], qPrintable(QString("mark %1 hidden").arg(i)));
        QCOMPARE(row.marks[static_cast<std::size_t>(i)], expected);
    }
}

// A marks panel painted in a marker colour: blanks take that colour, and the
// counts and the win test are not fooled by it.
void TestMarking::blankMarksTakeThePanelColour_data() {
    QTest::addColumn<int>("panel");
    QTest::newRow("panel black like the black mark") << 0x000000;
    QTest::newRow("panel white like the white mark") << 0xFFFFFF;
    QTest::newRow("panel grey like an empty box") << 0x808080;
}

void TestMarking::blankMarksTakeThePanelColour() {
    QFETCH(int, panel);
    theModule.backgroundColour = panel;
    GameHarness g;
    g.start({1, 3, 2, 5});
    // Colour 1 is in its place. Colour 3 sits at position 3 but belongs at position 1, and colour
    // 0 is not in the code.
    QCOMPARE(g.guess({1, 0, 0, 3}), CheckOutcome::goOn); // one black, one white
    QCOMPARE(g.session.lastMarks(), (MarkCount{1, 1}));
    QCOMPARE(theModule.noMarkColour, panel);
    const BoardRow& row = g.session.board().row(1);
    QCOMPARE(row.marks[0], theModule.blackMarkColour);
    QCOMPARE(row.marks[1], theModule.whiteMarkColour);
    // With a black panel this blank has the same value as a black mark, so the counts cannot be
    // read back from the row's colours.
    QCOMPARE(row.marks[2], panel);
    QCOMPARE(row.marks[3], panel);
    QCOMPARE(activeRow(g.session), 2);
}

// Blacks are equal positions; blacks + whites is, over the colours, the
// smaller of the two occurrence counts. Checked over many random pairs.
void TestMarking::countsFollowTheColourCountRule() {
    // The fixed seed repeats the same pairs on every run with one standard library. Another
    // library may map the generator's numbers to other colours.
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> pick(0, 7);
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = trial % 2 ? 6 : 4;
        std::array<ColourValue, 6> code{}, guess{};
        std::map<ColourValue, int> inCode, inGuess;
        int blacks = 0;
        for (int i = 0; i < n; ++i) {
            code[static_cast<std::size_t>(i)] = colour(pick(gen));
            guess[static_cast<std::size_t>(i)] = colour(pick(gen));
            ++inCode[code[static_cast<std::size_t>(i)]];
            ++inGuess[guess[static_cast<std::size_t>(i)]];
            blacks += code[static_cast<std::size_t>(i)] == guess[static_cast<std::size_t>(i)] ? 1 : 0;
        }
        int common = 0;
        // Indexing inGuess adds a zero for a colour the guess lacks, so the smaller count is 0.
        // Colours found only in the guess add nothing and need no visit. For 1134 against 1311 the
        // sum is 2 + 1 + 0 = 3.
        for (auto [c, count] : inCode)
            common += std::min(count, inGuess[c]);
        const MarkCount got = countMarks(code, guess, n);
        QCOMPARE(got.blacks, blacks);
        QCOMPARE(got.blacks + got.whites, common);
    }
}

void TestMarking::fourMarkersLeaveMarks4And5Hidden() {
    GameHarness g;
    g.start({1, 2, 3, 4});
    // Positions 4 and 5 hold something that would count if they were compared.
    SessionTestAccess::board(g.session).row(1).boxes[4] = colour(1);
    // Both places are filled after start, so that setting up the game cannot overwrite them.
    SessionTestAccess::board(g.session).hiddenCode[4] = colour(1);
    // Colour 0 is not in the code, so a mark could come only from the equal pair at position 4.
    g.guess({0, 0, 0, 0});

    QCOMPARE(g.session.lastMarks(), (MarkCount{0, 0}));
    QVERIFY(!g.session.board().row(1).markShown[4]);
    QVERIFY(!g.session.board().row(1).markShown[5]);
}

QTEST_GUILESS_MAIN(TestMarking)
#include "tst_Marking.moc"
