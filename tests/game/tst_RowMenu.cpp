// The row menu's commands: copy a colour to all boxes, copy the last guess,
// a random guess; each followed by the Check rule as the window runs it.
#include "PlayFixture.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

constexpr ColourValue empty = 0x808080;
// Differs from empty, so either a colour or a cleared box written past the game size shows in a
// comparison.
constexpr ColourValue untouched = 0x00ABCD; // what positions beyond the size hold

struct Game : GameHarness {
    // Plays rows 1 .. row - 1 with the given guess, then points at `box` of `row`.
    Game(int row, int box, const std::vector<int>& earlier) {
        // pressOnBox returns true on a right click only with this on, and viaMenu requires that.
        theModule.extendedPopupMenu = true;
        start({0, 1, 2, 3, 4, 5});
        for (BoardRow& r : SessionTestAccess::board(session).rows)
            for (int k = theModule.gameSize; k < 6; ++k)
                r.boxes[static_cast<std::size_t>(k)] = untouched;
        // Row 1 has no earlier guesses, so its tests pass an empty list. Row 5 has to become live
        // before the pointer can reach it.
        for (int r = 1; r < row; ++r)
            guess(earlier);
        session.pointerOverBox(row, box);
    }
    // Right click on the box, the command, then the Check rule.
    template <typename Command> void viaMenu(int row, int box, Command command) {
        // A failed check normally returns from this helper alone, so the command is skipped but
        // the calling test still runs its own comparisons.
        QVERIFY(session.pressOnBox(row, box, MouseButton::right));
        QVERIFY(!session.frameShown());
        command();
        session.rowMenuClosed();
    }
};

std::vector<ColourValue> rowColours(const GameSession& m, int row) {
    const auto& b = m.board().row(row).boxes;
    return {b.begin(), b.end()};
}

} // namespace

// The tests work on the global theModule, which init resets before each one. A test with its own
// game size must set it before building its Game, whose constructor reads it to place the
// untouched marker.
class TestRowMenu : public QObject {
    Q_OBJECT

private slots:
    void init() { resetModule(); }

    void copyToAllBoxes_data();
    void copyToAllBoxes();
    void copyLastGuess_data();
    void copyLastGuess();
    void copyLastGuessOnRowOneChangesNothing();
    void randomGuess_data();
    void randomGuess();
    void noItemChosenStillRunsTheCheckRule();
};

void TestRowMenu::copyToAllBoxes_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("four markers") << 4;
    QTest::newRow("six markers") << 6;
}

// Red, empty, blue, empty ...: copying box 2 gives blue everywhere in play.
void TestRowMenu::copyToAllBoxes() {
    QFETCH(int, size);
    resetModule(size, 6);
    Game g(1, 0, {});
    // Written straight to the board, with boxes 1 and 3 left empty: for four markers the copy must
    // turn 1, empty, 4, empty into 4, 4, 4, 4.
    SessionTestAccess::board(g.session).row(1).boxes[0] = colour(1);
    SessionTestAccess::board(g.session).row(1).boxes[2] = colour(4);
    // The copy takes its source from the box under the pointer, which the constructor left on box
    // 0.
    g.session.pointerOverBox(1, 2);
    QVERIFY(g.session.board().row(1).boxes[2] != empty); // Copy to All Boxes on offer
    g.viaMenu(1, 2, [&] { g.session.copyToAllBoxes(); });

    for (int k = 0; k < 6; ++k)
        QCOMPARE(g.session.board().row(1).boxes[static_cast<std::size_t>(k)],
                 k < size ? colour(4) : untouched);
    QCOMPARE(g.session.board().row(1).boxShown[5], size == 6);
    QVERIFY(g.session.checkOnOffer());
    QCOMPARE(activeRow(g.session), 1); // the row is not checked
}

void TestRowMenu::copyLastGuess_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("repetition");
    QTest::newRow("four markers, repeats allowed") << 4 << true;
    QTest::newRow("six markers, repeats banned") << 6 << false;
}

// Row 5 gets row 4's colours, repeats and all; row 4 keeps its marks and
// row 5 gets none.
void TestRowMenu::copyLastGuess() {
    QFETCH(int, size);
    QFETCH(bool, repetition);
    resetModule(size, 6);
    theModule.colourRepetition = repetition;
    const std::vector<int> earlier{5, 5, 0, 5, 0, 0};
    // Four markers use 5, 5, 0, 5. The code starts with 0, so these guesses never win and the game
    // reaches row 5.
    Game g(5, 1, {earlier.begin(), earlier.begin() + size});
    QVERIFY((g.session.checkedRows() > 0));
    const auto row4Marks = g.session.board().row(4).marks;
    g.viaMenu(5, 1, [&] { g.session.copyLastGuess(); });

    QCOMPARE(rowColours(g.session, 5), rowColours(g.session, 4));
    QCOMPARE(g.session.board().row(5).boxes[0], colour(5));
    // Two equal neighbours show that the copy is not filtered, even in the case that bans repeats.
    QCOMPARE(g.session.board().row(5).boxes[1], colour(5));
    QVERIFY(g.session.board().row(4).marks == row4Marks);
    QVERIFY(!g.session.board().row(5).markShown[0]);
    QVERIFY(g.session.checkOnOffer());
}

// The item is disabled on row 1; called anyway, it must not read row 0.
void TestRowMenu::copyLastGuessOnRowOneChangesNothing() {
    Game g(1, 0, {});
    QVERIFY(!(g.session.checkedRows() > 0));
    g.session.copyLastGuess();
    for (int k = 0; k < 4; ++k)
        QCOMPARE(g.session.board().row(1).boxes[static_cast<std::size_t>(k)], empty);
}

void TestRowMenu::randomGuess_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("repetition");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("draws");

    QTest::newRow("four, repeats allowed keep a repeat")
        << 4 << 6 << true << QList<int>{2, 2, 5, 2} << QList<int>{2, 2, 5, 2} << 4;
    // The second 2 clashes, and the next full set 3, 0, 5, 1 is taken after 8 draws. Redrawing
    // just the clashing box would give 2, 5, 1, 3 after 5.
    QTest::newRow("four, repeats banned redraw the whole row")
        << 4 << 6 << false << QList<int>{2, 2, 5, 1, 3, 0, 5, 1} << QList<int>{3, 0, 5, 1} << 8;
    QTest::newRow("six of eight, repeats banned, clash at the end")
        << 6 << 8 << false << QList<int>{0, 1, 2, 3, 4, 0, 7, 6, 5, 4, 3, 2} << QList<int>{7, 6, 5, 4, 3, 2}
        << 12;
    QTest::newRow("six, repeats allowed")
        << 6 << 6 << true << QList<int>{1, 1, 1, 1, 1, 1} << QList<int>{1, 1, 1, 1, 1, 1} << 6;
}

void TestRowMenu::randomGuess() {
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(bool, repetition);
    QFETCH(QList<int>, script);
    QFETCH(QList<int>, expected);
    QFETCH(int, draws);
    resetModule(size, colours);
    theModule.colourRepetition = true; // the code itself: any
    Game g(2, 3, std::vector<int>(static_cast<std::size_t>(size), 0));
    // Set only now, because row 1 was played with a single repeated colour.
    theModule.colourRepetition = repetition;
    const auto code = g.session.board().hiddenCode;

    ScriptedRandom& random = g.random;
    // Clears the script and the counters, so draws made during setup do not count.
    random = ScriptedRandom{};
    // Aims at the middle of a colour's share of 0 to 1, away from rounding at its edges: colour 5
    // of 6 gives 5.5 / 6, about 0.917, and 0.917 * 6 truncates to 5.
    for (int k : script)
        random.script.push_back((static_cast<float>(k) + 0.5f) / static_cast<float>(colours));
    g.viaMenu(2, 3, [&] { g.session.randomGuess(); });

    for (int k = 0; k < 6; ++k)
        QCOMPARE(g.session.board().row(2).boxes[static_cast<std::size_t>(k)],
                 k < size ? colour(expected[k]) : untouched);
    QCOMPARE(random.draws, draws);
    QCOMPARE(random.reseeds, draws);
    QCOMPARE(random.drawsWithoutReseed, 0);
    QVERIFY(g.session.board().hiddenCode == code);
    QVERIFY(g.session.checkOnOffer());
    QCOMPARE(activeRow(g.session), 2);
}

void TestRowMenu::noItemChosenStillRunsTheCheckRule() {
    Game g(1, 0, {});
    enterGuess(g.session, {1, 1, 1, 1});
    // Check is withdrawn although the row is full, so the last line shows that the rule ran again
    // after a command that did nothing.
    SessionTestAccess::takeCheckAway(g.session);
    g.session.pointerOverBox(1, 0);
    g.viaMenu(1, 0, [] {});
    QVERIFY(g.session.checkOnOffer());
}

QTEST_GUILESS_MAIN(TestRowMenu)
#include "tst_RowMenu.moc"
