// The solver: its marking against the board's, the possible codes against
// brute force, its suggestions and the games it plays.
#include "MarkCounts.h"
#include "PlayFixture.h"
#include "game/Solver.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

using namespace hb;
using namespace hb::solver;
using hb::test::countMarks;

// Data columns pass through Qt's metatype system, and these declarations let addColumn and QFETCH
// carry the two solver types.
Q_DECLARE_METATYPE(hb::solver::GameType)
Q_DECLARE_METATYPE(std::vector<hb::solver::Row>)

namespace {

// The sanitizer build samples what the plain build plays in full.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The __has_feature test sits in its own nested #if because a compiler without it cannot parse the
// call, not even after a defined() && in the same condition.
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

// The order matters: wholeSpaceBeforeAnyRow_data pairs this list with its counts by index, so a
// type added or moved here needs the same change there.
const GameType allTypes[] = {{4, 6, true}, {4, 6, false}, {4, 8, true}, {4, 8, false},
                             {6, 6, true}, {6, 6, false}, {6, 8, true}, {6, 8, false}};

// Gives each type its own data row name, for example "4x6 no repeats" for {4, 6, false}.
QByteArray nameOf(GameType t) {
    return QByteArray::number(t.positions) + "x" + QByteArray::number(t.colours) +
           (t.repeats ? " repeats" : " no repeats");
}

// A code as the board holds it: one palette colour a position.
std::array<ColourValue, 6> boardColours(GameType t, Code code) {
    // The array has room for six positions whatever the type, so a four-position code leaves the
    // last two entries at their default value. Callers therefore pass t.positions along to keep
    // those entries out of the count.
    std::array<ColourValue, 6> out{};
    const std::vector<int> idx = toColours(t, code);
    for (std::size_t i = 0; i < idx.size(); ++i)
        out[i] = test::colour(idx[i]);
    return out;
}

// The reference for the solver's own marking: it counts with countMarks and leaves solver::mark
// out, so a comparison of the two does not set the solver against itself. It still relies on
// toColours, which codesAndColoursConvert checks separately.
Marks boardMarks(GameType t, Code code, Code guess) {
    const MarkCount m = countMarks(boardColours(t, code), boardColours(t, guess), t.positions);
    return {m.blacks, m.whites};
}

// A set drops duplicates, so {1, 1, 2, 3} shrinks from four entries to three and counts as a
// repeat.
bool hasRepeat(const std::vector<int>& colours) {
    return std::set<int>(colours.begin(), colours.end()).size() != colours.size();
}

// Every code, by brute force: drawn colour by colour, judged by the board.
std::vector<Code> bruteForcePossible(GameType t, const std::vector<Row>& rows) {
    // Codes are tried in rising order, so the result comes out sorted. The binary search in
    // possibleCodesMatchBruteForce and the direct comparisons with possibleCodes both need that
    // order.
    std::vector<Code> out;
    for (Code c = 0; c < guessCount(t); ++c) {
        // Only the hidden code is held to the repeat rule. The guesses in the rows may repeat
        // colours in each type, so they are not filtered.
        if (!t.repeats && hasRepeat(toColours(t, c)))
            continue;
        // With no rows all_of is true, and each code that passed the repeat check is kept.
        if (std::all_of(rows.begin(), rows.end(),
                        [&](const Row& r) { return boardMarks(t, c, r.guess) == r.marks; }))
            out.push_back(c);
    }
    return out;
}

// The distribution includes its upper bound, hence the minus one: guessCount(t) itself is already
// outside the type.
Code randomCode(std::mt19937& gen, GameType t) {
    return std::uniform_int_distribution<Code>(0, guessCount(t) - 1)(gen);
}

// Draws until a code may be hidden. For six positions and six colours without repeats, 720 of the
// 46656 guesses qualify, so about 65 draws are needed on average.
Code randomHideable(std::mt19937& gen, GameType t) {
    for (;;)
        if (const Code c = randomCode(gen, t); canBeCode(t, c))
            return c;
}

// Rows a player might have played against `secret`: random guesses.
std::vector<Row> randomRows(std::mt19937& gen, GameType t, Code secret, int count) {
    // The marks are true for the secret, so the secret remains possible after these rows, however
    // many there are. A random guess can repeat an earlier one or hit the secret itself.
    // Dereferencing mark's result requires the secret to lie within the type.
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        const Code g = randomCode(gen, t);
        rows.push_back({g, *mark(t, secret, g)});
    }
    return rows;
}

// Suggestions over 262,144 codes are slow under the sanitizers, and the six
// positions, six colours rows take the same paths there.
void skipLargestWhenSanitized(GameType t) {
    if (sanitized && t.positions == 6 && t.colours == 8)
        QSKIP("six positions and eight colours: played in the plain build");
}

void addTypeRows() {
    QTest::addColumn<GameType>("type");
    for (GameType t : allTypes)
        QTest::newRow(nameOf(t).constData()) << t;
}

} // namespace

// Qt Test runs the private slots as tests. Where a slot of the same name ending in _data exists,
// it runs first and the test is then repeated for each row it added, with QFETCH reading that
// row's columns by name.
class tst_Solver : public QObject {
    Q_OBJECT

private slots:
    void markingAgreesWithTheBoard_data() { addTypeRows(); }
    void markingAgreesWithTheBoard();
    void codesAndColoursConvert_data() { addTypeRows(); }
    void codesAndColoursConvert();
    void badColoursGiveNoCode_data();
    void badColoursGiveNoCode();
    void wholeSpaceBeforeAnyRow_data();
    void wholeSpaceBeforeAnyRow();
    void possibleCodesMatchBruteForce_data();
    void possibleCodesMatchBruteForce();
    void possibleCodesExactOverTheLargestSpace();
    void rowsNoCodeFits_data();
    void rowsNoCodeFits();
    void suggestionIsDeterministicAndMakesProgress_data() { addTypeRows(); }
    void suggestionIsDeterministicAndMakesProgress();
    void splitCountsTheGroups_data();
    void splitCountsTheGroups();
    void playedGameEndsOnTheCode_data() { addTypeRows(); }
    void playedGameEndsOnTheCode();
    void everyCodeOfFourBySixWithinSixGuesses();
    void storedStrategyReplaysEveryCode_data();
    void storedStrategyReplaysEveryCode();
    void offTheStrategyTheSearchPlays_data();
    void offTheStrategyTheSearchPlays();
    void expectedRowsAfterRows_data();
    void expectedRowsAfterRows();
    void playOnFinishesTheGame();
};

// Random pairs of every type, the guess free to repeat colours in every type.
void tst_Solver::markingAgreesWithTheBoard() {
    QFETCH(GameType, type);
    // The fixed seed makes a failing pair come up again on the next run with the same library.
    std::mt19937 gen(20261220);
    for (int trial = 0; trial < 3000; ++trial) {
        const Code code = randomHideable(gen, type);
        const Code guess = randomCode(gen, type);
        // mark returns an optional, so the expected value is wrapped too; an empty result for a
        // valid pair then fails the comparison instead of being dereferenced.
        QCOMPARE(mark(type, code, guess), std::optional<Marks>(boardMarks(type, code, guess)));
    }
}

void tst_Solver::codesAndColoursConvert() {
    QFETCH(GameType, type);
    // Position 0 is the most significant digit, so codes count up like the
    // colour rows read from the left.
    std::vector<int> expected(static_cast<std::size_t>(type.positions), 0);
    // Walks the whole guess space, including codes that may not be hidden, because conversion has
    // to work for guesses as well.
    for (Code c = 0; c < guessCount(type); ++c) {
        const std::vector<int> colours = toColours(type, c);
        QCOMPARE(colours, expected);
        QCOMPARE(toCode(type, colours), std::optional<Code>(c));
        QCOMPARE(canBeCode(type, c), type.repeats || !hasRepeat(colours));
        // Counts expected up by one like an odometer, starting at the last position. With six
        // colours {0, 0, 0, 5} becomes 6 in the last place, is reset to 0 and carries, giving {0,
        // 0, 1, 0}. After the highest code all places wrap to 0 and the loop stops at rend.
        for (auto it = expected.rbegin(); it != expected.rend() && ++*it == type.colours; ++it)
            *it = 0;
    }
    // guessCount is the first value past the end, the tightest case for an off-by-one. mark has to
    // refuse it on either side, as the code and as the guess.
    QVERIFY(toColours(type, guessCount(type)).empty());
    QVERIFY(!canBeCode(type, guessCount(type)));
    QCOMPARE(mark(type, 0, guessCount(type)), std::nullopt);
    QCOMPARE(mark(type, guessCount(type), 0), std::nullopt);
}

void tst_Solver::badColoursGiveNoCode_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<std::vector<int>>("colours");
    QTest::newRow("too few positions") << GameType{4, 6, true} << std::vector<int>{0, 1, 2};
    QTest::newRow("too many positions") << GameType{4, 6, true} << std::vector<int>{0, 1, 2, 3, 4, 5};
    // Colours count from 0, so with six colours the highest valid value is 5 and 6 is the first
    // one out of range.
    QTest::newRow("seventh colour of six") << GameType{4, 6, true} << std::vector<int>{0, 1, 6, 3};
    QTest::newRow("ninth colour of eight") << GameType{6, 8, false} << std::vector<int>{0, 1, 2, 3, 4, 8};
    QTest::newRow("negative colour") << GameType{6, 6, true} << std::vector<int>{0, -1, 2, 3, 4, 5};
    // In this row and the next the colours fit the stated sizes; it is the type that is refused,
    // since five positions or seven colours are not among the eight types in allTypes.
    QTest::newRow("five positions") << GameType{5, 6, true} << std::vector<int>{0, 1, 2, 3, 4};
    QTest::newRow("seven colours") << GameType{4, 7, true} << std::vector<int>{0, 1, 2, 3};
}

void tst_Solver::badColoursGiveNoCode() {
    QFETCH(GameType, type);
    QFETCH(std::vector<int>, colours);
    QCOMPARE(toCode(type, colours), std::nullopt);
}

void tst_Solver::wholeSpaceBeforeAnyRow_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<int>("count");
    // colours^positions, or colours! / (colours - positions)! without repeats.
    const int counts[] = {1296, 360, 4096, 1680, 46656, 720, 262144, 20160};
    // Pairs types and counts by index. The last pair, six positions and eight colours without
    // repeats, is 8! / 2! = 20160.
    for (std::size_t i = 0; i < std::size(allTypes); ++i)
        QTest::newRow(nameOf(allTypes[i]).constData()) << allTypes[i] << counts[i];
}

void tst_Solver::wholeSpaceBeforeAnyRow() {
    QFETCH(GameType, type);
    QFETCH(int, count);
    const std::vector<Code> all = possibleCodes(type, {});
    QCOMPARE(all.size(), static_cast<std::size_t>(count));
    QCOMPARE(possibleCount(type, {}), static_cast<std::size_t>(count));
    // Ascending order is part of what possibleCodes promises here; other tests run binary_search
    // over its result.
    QVERIFY(std::is_sorted(all.begin(), all.end()));
    QVERIFY(std::all_of(all.begin(), all.end(), [&](Code c) { return canBeCode(type, c); }));
}

void tst_Solver::possibleCodesMatchBruteForce_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<unsigned>("seed");
    // Four types, three row counts and two seeds make 24 data rows. The largest of these types has
    // 4096 codes, which keeps the brute force pass small.
    for (GameType t :
         {GameType{4, 6, true}, GameType{4, 6, false}, GameType{4, 8, true}, GameType{4, 8, false}})
        for (int rows : {1, 2, 4})
            for (unsigned seed : {1u, 2u})
                QTest::addRow("%s, %d rows, seed %u", nameOf(t).constData(), rows, seed) << t << rows << seed;
}

void tst_Solver::possibleCodesMatchBruteForce() {
    QFETCH(GameType, type);
    QFETCH(int, rows);
    QFETCH(unsigned, seed);
    std::mt19937 gen(seed);
    // The secret and the rows come from the same generator, so swapping these draws would change
    // the games a seed stands for.
    const Code secret = randomHideable(gen, type);
    const std::vector<Row> played = randomRows(gen, type, secret, rows);
    const std::vector<Code> expected = bruteForcePossible(type, played);
    // Checks the reference before it is used: the rows were marked against the secret, so a brute
    // force list without it would be wrong itself.
    QVERIFY(std::binary_search(expected.begin(), expected.end(), secret));
    QCOMPARE(possibleCodes(type, played), expected);
    QCOMPARE(possibleCount(type, played), expected.size());
}

// No sampling of the 262,144 codes: two rows against brute force.
void tst_Solver::possibleCodesExactOverTheLargestSpace() {
    const GameType type{6, 8, true};
    // toCode returns an optional, dereferenced directly because these six colours all lie below 8.
    const Code secret = *toCode(type, std::vector<int>{7, 0, 3, 3, 5, 1});
    std::vector<Row> rows;
    // Against the secret {7, 0, 3, 3, 5, 1}, the first guess earns one black and one white, the
    // second one black and three whites.
    for (const std::vector<int>& g : {std::vector<int>{0, 0, 1, 1, 2, 2}, std::vector<int>{3, 4, 5, 3, 6, 7}})
        rows.push_back({*toCode(type, g), *mark(type, secret, *toCode(type, g))});
    const std::vector<Code> expected = bruteForcePossible(type, rows);
    // Makes sure the comparison covers a sizeable list; two nearly empty results would agree too
    // easily.
    QVERIFY(expected.size() > 100);
    QCOMPARE(possibleCodes(type, rows), expected);
    rows.push_back(rows.front()); // a guess played again changes nothing
    QCOMPARE(possibleCodes(type, rows), expected);
}

void tst_Solver::rowsNoCodeFits_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<std::vector<Row>>("rows");
    const GameType four{4, 6, true};
    // The codes of this type run from 0 to 1295, so 1296 is the first guess outside it.
    QTest::newRow("guess outside the type") << four << std::vector<Row>{{1296, {0, 0}}};
    QTest::newRow("negative marks") << four << std::vector<Row>{{0, {-1, 0}}};
    QTest::newRow("more marks than positions") << four << std::vector<Row>{{0, {3, 2}}};
    // Code 8 is {0, 0, 1, 2}, as 8 = 1 * 6 + 2. With three pegs in place, the fourth has only its
    // own position left, so it is either black or nothing and never white.
    QTest::newRow("three black, one white") << four << std::vector<Row>{{8, {3, 1}}};
    QTest::newRow("one guess, two different marks") << four << std::vector<Row>{{8, {1, 1}}, {8, {1, 2}}};
    QTest::newRow("rows that contradict")
        << four << std::vector<Row>{{0, {4, 0}}, {1, {4, 0}}}; // two different codes, both all black
    // Code 0 is colour 0 in all six places. Two blacks would need the hidden code to hold that
    // colour twice, which this type bans.
    QTest::newRow("a repeat where repeats are banned")
        << GameType{6, 8, false} << std::vector<Row>{{0, {2, 0}}}; // colour 0 in two places
}

void tst_Solver::rowsNoCodeFits() {
    QFETCH(GameType, type);
    QFETCH(std::vector<Row>, rows);
    // Rows that no code fits are reported as a plain empty result: an empty list, a count of zero
    // and no suggestion.
    QVERIFY(possibleCodes(type, rows).empty());
    QCOMPARE(possibleCount(type, rows), std::size_t{0});
    QCOMPARE(suggest(type, rows), std::nullopt);
}

// The same rows give the same guess, also after other suggestions; the guess
// can be the code or splits the codes still possible, so play goes on.
void tst_Solver::suggestionIsDeterministicAndMakesProgress() {
    QFETCH(GameType, type);
    skipLargestWhenSanitized(type);
    std::mt19937 gen(77);
    for (int rows : {0, 1, 2}) {
        const Code secret = randomHideable(gen, type);
        const std::vector<Row> played = randomRows(gen, type, secret, rows);
        const std::vector<Code> possible = possibleCodes(type, played);
        const std::optional<Code> first = suggest(type, played);
        QVERIFY(first.has_value());
        // A suggestion for a different game in between, its result dropped: if suggest carried
        // anything over from one call to the next, the comparison below could show it.
        suggest(GameType{4, 6, true}, std::vector<Row>{{7, {0, 1}}});
        QCOMPARE(suggest(type, played), first);
        QVERIFY(*first < guessCount(type));
        const bool couldBeCode = std::binary_search(possible.begin(), possible.end(), *first);
        // If the guess could not be the code and all possible codes gave it the same marks, the
        // row would rule out nothing and the next suggestion would face the same list.
        QVERIFY2(couldBeCode || split(type, possible, *first).groups > 1, qPrintable(QString::number(rows)));
    }
    // Only one code left: it is the suggestion.
    const Code secret = randomHideable(gen, type);
    std::vector<Row> rows;
    // The secret survives each row, so the count cannot fall below one, and when the loop ends the
    // single code left is the secret.
    while (possibleCount(type, rows) > 1)
        rows.push_back(randomRows(gen, type, secret, 1).front());
    QCOMPARE(suggest(type, rows), std::optional<Code>(secret));
}

void tst_Solver::splitCountsTheGroups_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<int>("rows");
    for (GameType t : {GameType{4, 6, true}, GameType{4, 8, false}, GameType{6, 6, false}})
        for (int rows : {0, 1})
            QTest::addRow("%s, %d rows", nameOf(t).constData(), rows) << t << rows;
}

// Recounts the split with the board's marking: possible codes that would give the guess the same
// marks form one group. Groups of 5, 3 and 1 codes, for instance, must come back as groups 3 and
// largest 5.
void tst_Solver::splitCountsTheGroups() {
    QFETCH(GameType, type);
    QFETCH(int, rows);
    std::mt19937 gen(5);
    const Code secret = randomHideable(gen, type);
    const std::vector<Code> possible = possibleCodes(type, randomRows(gen, type, secret, rows));
    for (int trial = 0; trial < 5; ++trial) {
        // The guess is drawn from the whole guess space, so it need not be one of the possible
        // codes.
        const Code guess = randomCode(gen, type);
        std::map<std::pair<int, int>, std::size_t> groups;
        for (Code c : possible) {
            const Marks m = boardMarks(type, c, guess);
            ++groups[{m.blacks, m.whites}];
        }
        std::size_t largest = 0;
        for (const auto& [marks, size] : groups)
            largest = std::max(largest, size);
        const Split s = split(type, possible, guess);
        QCOMPARE(s.groups, groups.size());
        QCOMPARE(s.largest, largest);
    }
}

void tst_Solver::playedGameEndsOnTheCode() {
    QFETCH(GameType, type);
    skipLargestWhenSanitized(type);
    std::mt19937 gen(99);
    std::vector<Code> secrets;
    // Three games for four positions, a single one for six, where each search covers more codes.
    for (int i = 0; i < (type.positions == 4 ? 3 : 1); ++i)
        secrets.push_back(randomHideable(gen, type));
    const PlayedCodes all = playAll(type, secrets);
    for (std::size_t i = 0; i < secrets.size(); ++i) {
        const std::vector<Row> rows = playGame(type, secrets[i]);
        QVERIFY(!rows.empty());
        // The game has to stop on the secret, and the row count then equals the number of guesses
        // playAll reports at the same index.
        QCOMPARE(rows.back().guess, secrets[i]);
        QCOMPARE(static_cast<int>(rows.size()), all.guesses[i]);
        QVERIFY(static_cast<int>(rows.size()) <= 10);
        for (std::size_t k = 0; k < rows.size(); ++k)
            QCOMPARE(rows[k].marks, boardMarks(type, secrets[i], rows[k].guess));
        // The rows are the suggestions after the rows before them.
        for (std::size_t k = 0; k < std::min<std::size_t>(rows.size(), 2); ++k)
            QCOMPARE(suggest(type, std::span<const Row>(rows).first(k)), std::optional<Code>(rows[k].guess));
    }
    // A code of one repeated colour is valid as a guess but cannot be hidden without repeats.
    // playGame answers with no rows and playAll with 0 guesses, so a 0 marks a game that was not
    // played.
    if (!type.repeats) {
        const Code repeated = *toCode(type, std::vector<int>(static_cast<std::size_t>(type.positions), 1));
        QVERIFY(playGame(type, repeated).empty());
        QCOMPARE(playAll(type, std::vector<Code>{repeated}).guesses, std::vector<int>{0});
    }
}

// Every code of four positions, six colours with repeats, from the same
// opening (every seventh code in the sanitizer build).
void tst_Solver::everyCodeOfFourBySixWithinSixGuesses() {
    const GameType type{4, 6, true};
    std::vector<Code> codes = possibleCodes(type, {});
    if (sanitized)
        std::erase_if(codes, [](Code c) { return c % 7 != 0; });
    // playAll keeps the order of its input, which is what lets guesses[i] be matched with
    // codes[i].
    const PlayedCodes played = playAll(type, codes);
    QCOMPARE(played.guesses.size(), codes.size());
    long total = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        QVERIFY2(played.guesses[i] >= 1 && played.guesses[i] <= 6, qPrintable(QString::number(codes[i])));
        total += played.guesses[i];
    }
    // The bound is a sum over all 1296 codes, so it says nothing about the sanitizer build's
    // sample of every seventh code.
    if (!sanitized)
        QVERIFY2(total <= 5702, qPrintable(QString("%1 guesses over 1296 codes").arg(total))); // average 4.40
}

// The stored strategies played over every code, each game checked row by
// row against the board's marking.
void tst_Solver::storedStrategyReplaysEveryCode_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("worst");
    // The total is the number of rows summed over all codes of the type, the worst the longest
    // single game. Here 5626 rows over 1296 codes average about 4.34. expectedRowsAfterRows_data
    // uses the two six-colour totals again, so they have to change together.
    QTest::newRow("4x6 repeats") << GameType{4, 6, true} << 5626 << 5;
    QTest::newRow("4x6 no repeats") << GameType{4, 6, false} << 1435 << 5;
    QTest::newRow("4x8 repeats") << GameType{4, 8, true} << 20471 << 7;
    QTest::newRow("4x8 no repeats") << GameType{4, 8, false} << 7797 << 6;
}

void tst_Solver::storedStrategyReplaysEveryCode() {
    QFETCH(GameType, type);
    QFETCH(int, total);
    QFETCH(int, worst);
    // With no rows the position is the root of the strategy, whose figures describe all games of
    // the type.
    const auto root = strategyPosition(type, {});
    QVERIFY(root);
    const std::vector<Code> codes = possibleCodes(type, {});
    QCOMPARE(root->codes, codes.size());
    QCOMPARE(root->total, static_cast<std::uint64_t>(total));
    QCOMPARE(root->worst, worst);
    // Each code played by the strategy's guesses, marked by the board's rule.
    long played = 0;
    int most = 0;
    for (Code secret : codes) {
        std::vector<Row> rows;
        // The empty check has to come first, since back() on an empty vector is undefined.
        while (rows.empty() || rows.back().marks.blacks != type.positions) {
            const auto at = strategyPosition(type, rows);
            QVERIFY(at);
            // Stops the loop with a failure should the strategy go on without reaching the code.
            QVERIFY(rows.size() < 10);
            rows.push_back({at->guess, boardMarks(type, secret, at->guess)});
        }
        QCOMPARE(rows.back().guess, secret);
        played += static_cast<long>(rows.size());
        most = std::max(most, static_cast<int>(rows.size()));
    }
    // The figures stored at the root are confirmed by the games actually played above, not just by
    // the constants in the data rows.
    QCOMPARE(played, static_cast<long>(total));
    QCOMPARE(most, worst);
    // The solver's own games are the strategy's.
    const PlayedCodes all = playAll(type, codes);
    // The 0L start value makes accumulate add in long; a plain 0 would sum in int.
    QCOMPARE(std::accumulate(all.guesses.begin(), all.guesses.end(), 0L), static_cast<long>(total));
    const std::vector<Row> one = playGame(type, codes[codes.size() / 2]);
    for (std::size_t k = 0; k < one.size(); ++k)
        QCOMPARE(strategyPosition(type, std::span<const Row>(one).first(k))->guess, one[k].guess);
}

// A player's own row leaves the strategy: from there the search plays, and
// the strategy has no position. Rows that follow it get its guess.
void tst_Solver::offTheStrategyTheSearchPlays_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<bool>("stored");
    for (GameType t : allTypes)
        QTest::newRow(nameOf(t).constData()) << t << (t.positions == 4);
}

void tst_Solver::offTheStrategyTheSearchPlays() {
    QFETCH(GameType, type);
    QFETCH(bool, stored);
    skipLargestWhenSanitized(type);
    // Only the four-position types have a stored strategy; for the six-position ones the test ends
    // after checking that there is none.
    QCOMPARE(strategyPosition(type, {}).has_value(), stored);
    if (!stored)
        return;
    std::mt19937 gen(28);
    for (int trial = 0; trial < 3; ++trial) {
        const Code secret = randomHideable(gen, type);
        // the strategy's first two guesses, then one of the player's own
        std::vector<Row> rows;
        // Follows the strategy for up to two rows, and for fewer if the first guess already hits
        // the secret.
        for (int k = 0; k < 2 && (rows.empty() || rows.back().marks.blacks < 4); ++k) {
            const auto at = strategyPosition(type, rows);
            QVERIFY(at);
            QCOMPARE(suggest(type, rows), std::optional<Code>(at->guess));
            QCOMPARE(at->codes, possibleCount(type, rows));
            rows.push_back({at->guess, *mark(type, secret, at->guess)});
        }
        // A game already won has no next row in which the player could leave the strategy.
        if (rows.back().marks.blacks == 4)
            continue;
        // The player's guess has to differ from the suggestion, otherwise the row would follow the
        // strategy and the check that no position exists would fail.
        Code own = randomCode(gen, type);
        while (own == *suggest(type, rows))
            own = randomCode(gen, type);
        rows.push_back({own, *mark(type, secret, own)});
        QVERIFY(!strategyPosition(type, rows));
        // If the player's own guess happened to be the secret, the game is over and there is no
        // suggestion to compare.
        if (rows.back().marks.blacks < 4)
            QCOMPARE(suggest(type, rows), searchSuggestion(type, rows));
    }
    // marks the strategy's guess cannot earn leave it too
    const Code first = strategyPosition(type, {})->guess;
    // Three blacks and one white cannot occur with four positions, so no branch of the strategy
    // can lead on from this row.
    QVERIFY(!strategyPosition(type, std::vector<Row>{{first, {3, 1}}}));
}

// The rows still needed: exact on the strategy, the solver's games over every
// possible code off it (counted here game by game), 0 after the code.
void tst_Solver::expectedRowsAfterRows_data() {
    QTest::addColumn<GameType>("type");
    QTest::addColumn<std::vector<Row>>("rows");
    // Besides -1 there is -2, which marks a row where expectedRows must give no answer because too
    // many codes are still possible.
    QTest::addColumn<double>("expected"); // -1: count the solver's games
    const GameType r{4, 6, true}, n{4, 6, false}, six{6, 6, false};
    // Guards the dereference, because this runs while the data rows are being built, before a test
    // could report that the strategy is absent.
    const Code first = strategyPosition(r, {}) ? strategyPosition(r, {})->guess : 0;
    QTest::newRow("4x6 start") << r << std::vector<Row>{} << 5626.0 / 1296.0;
    QTest::newRow("4x6 no repeats start") << n << std::vector<Row>{} << 1435.0 / 360.0;
    QTest::newRow("4x6 won") << r << std::vector<Row>{{first, {4, 0}}} << 0.0;
    // 1111 with one black: the codes holding colour 1 once, 500 of them
    QTest::newRow("4x6 own row, many codes") << r << std::vector<Row>{{0, {1, 0}}} << -2.0;
    // Colour indices start at 0, so code 0 is the 1111 above and {1, 1, 2, 2} would read 2233. The
    // two rows leave 36 codes: 4 places for the single 0, 3 for a colour neither guess holds, 3
    // such colours, and the other two places forced. That is within the limit of 64.
    QTest::newRow("4x6 own rows, few codes")
        << r << std::vector<Row>{{0, {1, 0}}, {*toCode(r, std::vector<int>{1, 1, 2, 2}), {0, 2}}} << -1.0;
    // random rows of six positions until at most 64 codes are left
    std::mt19937 gen(64);
    const Code secret = randomHideable(gen, six);
    std::vector<Row> rows;
    // Rows marked against a real secret leave at least that secret, so the test has one or more
    // games to count.
    while (possibleCount(six, rows) > 64)
        rows.push_back(randomRows(gen, six, secret, 1).front());
    QTest::newRow("6x6 no repeats, few codes") << six << rows << -1.0;
}

void tst_Solver::expectedRowsAfterRows() {
    QFETCH(GameType, type);
    QFETCH(std::vector<Row>, rows);
    QFETCH(double, expected);
    const std::vector<Code> possible = possibleCodes(type, rows);
    QVERIFY(!possible.empty());
    // The 64 limits how many possible codes may be played out off the strategy. On the strategy
    // the limit does not apply: the start of 4x6 has 1296 codes and still gets a value.
    const auto got = expectedRows(type, rows, 64);
    if (expected == -2.0) {
        QVERIFY(possible.size() > 64);
        QVERIFY(!got);
        return;
    }
    QVERIFY(got);
    if (expected == -1.0) {
        QVERIFY(possible.size() <= 64);
        // Plays the rest of the game once for each possible code and averages the rows. playOn
        // returns only the rows it adds, so the rows already played do not count.
        double sum = 0;
        for (Code c : possible)
            sum += static_cast<double>(playOn(type, rows, c).size());
        expected = sum / static_cast<double>(possible.size());
    }
    // QCOMPARE compares doubles with a small relative tolerance, which absorbs rounding in the
    // division.
    QCOMPARE(*got, expected);
}

void tst_Solver::playOnFinishesTheGame() {
    const GameType type{4, 6, true};
    std::mt19937 gen(7);
    const Code secret = randomHideable(gen, type);
    const std::vector<Row> rows = randomRows(gen, type, secret, 2);
    const std::vector<Row> rest = playOn(type, rows, secret);
    // Holds as long as neither random row is the secret itself, since a game already won leaves
    // nothing to play.
    QVERIFY(!rest.empty());
    QCOMPARE(rest.back().guess, secret);
    std::vector<Row> all = rows;
    for (const Row& r : rest) {
        QCOMPARE(r.marks, boardMarks(type, secret, r.guess));
        QCOMPARE(suggest(type, all), std::optional<Code>(r.guess));
        // Added after the check, because each guess must be the suggestion for the rows before it.
        // At the end the list is a complete, won game, which the last check below needs.
        all.push_back(r);
    }
    // a secret the rows rule out, and a game already won, go no further
    const std::vector<Code> possible = possibleCodes(type, rows);
    Code other = 0;
    // Finds the lowest code the rows rule out: had the list begun 0, 1, 4, this would stop at 2.
    while (std::binary_search(possible.begin(), possible.end(), other))
        ++other;
    QVERIFY(playOn(type, rows, other).empty());
    QVERIFY(playOn(type, all, secret).empty());
}

// Runs the tests under a QCoreApplication, without a GUI. The class is declared in a source file,
// so its moc output has to be included here.
QTEST_GUILESS_MAIN(tst_Solver)
#include "tst_Solver.moc"
