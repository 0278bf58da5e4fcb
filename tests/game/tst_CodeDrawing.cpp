// Drawing the hidden code (and a random guess, which uses the same draw).
#include "PlayFixture.h"
#include "game/CodeDrawing.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace hb;
using namespace hb::test;

namespace {

// A small real-ish generator: a 64-bit linear congruential generator whose
// reseed mixes a counter into the state without restarting it.
class LcgRandom : public RandomSource {
public:
    explicit LcgRandom(std::uint64_t seed) : state_(seed) {}
    void reseedFromClock() override { state_ ^= (++clock_) * 0x9E3779B97F4A7C15ull; }
    float next() override {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) / 16777216.0f; // 24 bits: exact in [0, 1)
    }

private:
    std::uint64_t state_;
    std::uint64_t clock_ = 0;
};

int paletteIndex(ColourValue c) {
    for (int k = 0; k < 8; ++k)
        if (colour(k) == c)
            return k;
    return -1;
}

bool hasRepeat(const std::array<ColourValue, 6>& code, int n) {
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (code[static_cast<std::size_t>(i)] == code[static_cast<std::size_t>(j)])
                return true;
    return false;
}

} // namespace

class TestCodeDrawing : public QObject {
    Q_OBJECT

private slots:
    void init() { resetModule(); }

    void scaledDrawPicksPaletteIndex_data();
    void scaledDrawPicksPaletteIndex();
    void clashRedrawsTheWholeCode_data();
    void clashRedrawsTheWholeCode();
    void repetitionAllowedKeepsFirstDraw();
    void paletteWithTooFewDistinctColoursDoesNotHang();
    void realSourceCoversPaletteAndVaries_data();
    void realSourceCoversPaletteAndVaries();
    void startGameDrawsIntoTheBoard();
};

// r in [0, 1) scaled by the colour count; values that an odd source might
// give at the ends stay inside the colours in play.
void TestCodeDrawing::scaledDrawPicksPaletteIndex_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("index");

    QTest::newRow("six colours, 0") << 6 << 0.0f << 0;
    QTest::newRow("six colours, just below 1/6") << 6 << 0.1666f << 0;
    QTest::newRow("six colours, 1/6") << 6 << (1.0f / 6.0f + 1e-6f) << 1;
    QTest::newRow("six colours, largest float below 1") << 6 << 0.99999994f << 5;
    QTest::newRow("eight colours, largest float below 1") << 8 << 0.99999994f << 7;
    QTest::newRow("eight colours, 0.5") << 8 << 0.5f << 4;
    QTest::newRow("six colours, 1.0 from a faulty source") << 6 << 1.0f << 5;
    QTest::newRow("six colours, negative from a faulty source") << 6 << -0.5f << 0;
}

void TestCodeDrawing::scaledDrawPicksPaletteIndex() {
    QFETCH(int, colours);
    QFETCH(float, r);
    QFETCH(int, index);
    ScriptedRandom random({r, r, r, r});
    std::array<ColourValue, 6> out{};
    out.fill(0x123456);
    drawColours(random, 4, colours, true, defaultPalette, out);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(paletteIndex(out[static_cast<std::size_t>(i)]), index);
    QCOMPARE(out[4], 0x123456); // positions beyond the game size are left alone
    QCOMPARE(random.draws, 4);
    QCOMPARE(random.reseeds, 4); // one reseed before every single draw
    QCOMPARE(random.drawsWithoutReseed, 0);
}

// With repetition banned, the first clashing draw throws the whole code away.
void TestCodeDrawing::clashRedrawsTheWholeCode_data() {
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("draws");

    QTest::newRow("four, no clash") << 4 << 6 << QList<int>{5, 0, 3, 1} << QList<int>{5, 0, 3, 1} << 4;
    QTest::newRow("four, clash in the last pair, then clean")
        << 4 << 6 << QList<int>{0, 1, 2, 2, 3, 4, 5, 0} << QList<int>{3, 4, 5, 0} << 8;
    QTest::newRow("four, clash at the ends, twice")
        << 4 << 6 << QList<int>{1, 2, 3, 1, 4, 4, 0, 0, 2, 0, 1, 3} << QList<int>{2, 0, 1, 3} << 12;
    QTest::newRow("six of six, clash then a permutation")
        << 6 << 6 << QList<int>{0, 1, 2, 3, 4, 4, 5, 4, 3, 2, 1, 0} << QList<int>{5, 4, 3, 2, 1, 0} << 12;
    QTest::newRow("six of eight, clean")
        << 6 << 8 << QList<int>{7, 6, 5, 4, 3, 2} << QList<int>{7, 6, 5, 4, 3, 2} << 6;
}

void TestCodeDrawing::clashRedrawsTheWholeCode() {
    QFETCH(int, positions);
    QFETCH(int, colours);
    QFETCH(QList<int>, script);
    QFETCH(QList<int>, expected);
    QFETCH(int, draws);

    ScriptedRandom random;
    for (int k : script)
        random.script.push_back((static_cast<float>(k) + 0.5f) / static_cast<float>(colours));
    std::array<ColourValue, 6> out{};
    drawColours(random, positions, colours, false, defaultPalette, out);
    for (int i = 0; i < positions; ++i)
        QCOMPARE(paletteIndex(out[static_cast<std::size_t>(i)]), expected[i]);
    QCOMPARE(random.draws, draws);
    QCOMPARE(random.reseeds, draws);
    QCOMPARE(random.drawsWithoutReseed, 0);
}

void TestCodeDrawing::repetitionAllowedKeepsFirstDraw() {
    ScriptedRandom random(drawsFor({2, 2, 2, 2, 0, 1, 3, 4}, 6));
    std::array<ColourValue, 6> out{};
    drawColours(random, 4, 6, true, defaultPalette, out);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(out[static_cast<std::size_t>(i)], colour(2));
    QCOMPARE(random.draws, 4);
}

// A palette holding fewer different colours than positions could never give
// a code without repeats: the draw must still end.
void TestCodeDrawing::paletteWithTooFewDistinctColoursDoesNotHang() {
    std::array<ColourValue, 8> palette{};
    palette.fill(0x111111);
    palette[1] = 0x222222;
    palette[2] = 0x333333;
    ScriptedRandom random(drawsFor({0, 0, 1, 2, 3, 4}, 6)); // fallback 0.0 draws index 0 forever
    std::array<ColourValue, 6> out{};
    drawColours(random, 6, 6, false, palette, out);
    QCOMPARE(random.draws, 6);
    QCOMPARE(out[0], 0x111111);
    QCOMPARE(out[2], 0x222222);
}

void TestCodeDrawing::realSourceCoversPaletteAndVaries_data() {
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("repetition");
    QTest::newRow("4 of 6, repeats allowed") << 4 << 6 << true;
    QTest::newRow("4 of 6, repeats banned") << 4 << 6 << false;
    QTest::newRow("6 of 6, repeats banned") << 6 << 6 << false;
    QTest::newRow("6 of 8, repeats allowed") << 6 << 8 << true;
    QTest::newRow("4 of 8, repeats banned") << 4 << 8 << false;
}

// Over many games every colour in play appears at every position, none
// beyond the colour count, codes differ, and repeats appear exactly when
// they are allowed.
void TestCodeDrawing::realSourceCoversPaletteAndVaries() {
    QFETCH(int, positions);
    QFETCH(int, colours);
    QFETCH(bool, repetition);

    LcgRandom random(0xC0FFEEull);
    const int games = 2000;
    std::vector<std::array<int, 8>> seen(static_cast<std::size_t>(positions), std::array<int, 8>{});
    std::set<std::array<ColourValue, 6>> codes;
    int withRepeat = 0;
    for (int g = 0; g < games; ++g) {
        std::array<ColourValue, 6> out{};
        drawColours(random, positions, colours, repetition, defaultPalette, out);
        for (int i = 0; i < positions; ++i) {
            const int k = paletteIndex(out[static_cast<std::size_t>(i)]);
            QVERIFY(k >= 0 && k < colours);
            ++seen[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
        }
        withRepeat += hasRepeat(out, positions) ? 1 : 0;
        codes.insert(out);
    }
    const int expectedPerColour = games / colours;
    for (int i = 0; i < positions; ++i)
        for (int k = 0; k < colours; ++k) {
            const int count = seen[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            // Far wider than chance allows (about 5 standard deviations), far
            // narrower than a colour that is missing or doubled.
            QVERIFY2(count > expectedPerColour * 2 / 3 && count < expectedPerColour * 4 / 3,
                     qPrintable(QString("position %1 colour %2 drawn %3 times").arg(i).arg(k).arg(count)));
        }
    if (repetition)
        QVERIFY(withRepeat > 0);
    else
        QCOMPARE(withRepeat, 0);
    // Distinct codes close to what independent uniform draws give: a source
    // that repeats itself, or a draw that ignores part of it, falls far short.
    double possible = 1.0;
    for (int i = 0; i < positions; ++i)
        possible *= repetition ? colours : colours - i;
    const double expectedDistinct = possible * (1.0 - std::pow(1.0 - 1.0 / possible, games));
    QVERIFY2(
        static_cast<double>(codes.size()) > 0.9 * expectedDistinct,
        qPrintable(QString("%1 distinct codes, about %2 expected").arg(codes.size()).arg(expectedDistinct)));
}

void TestCodeDrawing::startGameDrawsIntoTheBoard() {
    resetModule(6, 8);
    theModule.colourRepetition = false;
    GameHarness g;
    GameSession& model = g.session;
    ScriptedRandom& random = g.random;
    random = ScriptedRandom(drawsFor({7, 7, 0, 1, 2, 3, 6, 5, 4, 3, 2, 1}, 8));
    model.startGame();
    const std::vector<int> expected{6, 5, 4, 3, 2, 1};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(paletteIndex(model.board().hiddenCode[static_cast<std::size_t>(i)]),
                 expected[static_cast<std::size_t>(i)]);
    QCOMPARE(random.draws, 12);
}

QTEST_GUILESS_MAIN(TestCodeDrawing)
#include "tst_CodeDrawing.moc"
