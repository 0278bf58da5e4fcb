/*
 * Judges the rows of one recorded game against the solver and puts the result into words. Text
 * from the history is first checked and turned into solver codes; rows that fail the check are
 * left out of the figures. For each row the codes still possible before and after it are counted,
 * and the gain is compared with that of the solver's own guess at that point. Separately, the
 * solver plays on from a row, or plays the whole game from the start, against the recorded code.
 * The summary joins these results, so it needs the analysed rows and the solver's row count first.
 */
#include "GameAnalysis.h"

#include <algorithm>
#include <cmath>

namespace hb {

namespace {

using solver::Code;
using solver::GameType;

std::string rowsText(int n, const Wording& words) {
    return words.counted(HB_TEXT_N("game", "%n rows"), "%n row", n);
}

// "2", "2 and 4", "2, 4 and 7".
std::string listText(const std::vector<int>& rows, const Wording& words) {
    std::string text;
    // Each pass wraps the text so far as %1: for 2, 4 and 7 it grows from "2" to "2, 4" to "2, 4
    // and 7". Going through the wording each time lets a language set its own separators.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string number = words.number(rows[i]);
        if (i == 0)
            text = number;
        else if (i + 1 == rows.size())
            text = fill(words.text(HB_TEXT("game", "%1 and %2")), {text, number});
        else
            text = fill(words.text(HB_TEXT("game", "%1, %2")), {text, number});
    }
    return text;
}

// " Row 2 could not ..." or " Rows 2 and 4 could not ...": `one` and `many`
// are the sentence for one row and for more.
std::string rowsSentence(const std::vector<int>& rows, const char* one, const char* many,
                         const Wording& words) {
    // The leading space lets the caller append the sentence straight after the one before it.
    std::string sentence(1, ' ');
    sentence += fill(words.text(rows.size() == 1 ? one : many), {listText(rows, words)});
    return sentence;
}

struct ReadRow {
    Code guess = 0;
    solver::Marks marks;
};

// The guess and marks of a row when they fit the type.
std::optional<ReadRow> readRow(GameType type, const CheckedRow& row) {
    // Both checks come before the conversion, so a damaged history entry ends as nothing instead
    // of reaching the solver.
    const auto colours = colourPositions(type, row.guess);
    if (!colours || !marksFit(type.positions, row.blacks, row.whites))
        return std::nullopt;
    const auto code = solver::toCode(type, *colours);
    if (!code)
        return std::nullopt;
    return ReadRow{*code, {row.blacks, row.whites}};
}

// Nothing when the game has no recorded end, when the code's text does not fit the type, or when
// the type could not hide such a code. Callers treat all three alike, as a history without the
// code.
std::optional<Code> hiddenCode(GameType type, const GameRecord& game) {
    if (!game.end)
        return std::nullopt;
    const auto colours = colourPositions(type, game.end->code);
    if (!colours)
        return std::nullopt;
    const auto code = solver::toCode(type, *colours);
    return code && solver::canBeCode(type, *code) ? code : std::nullopt;
}

} // namespace

// With 4 positions, 3 blacks and 1 white fit, 3 and 2 do not. When positions - blacks is worked
// out, blacks is already known to lie in 0..positions, so the subtraction cannot overflow as a sum
// of two arbitrary integers could.
bool marksFit(int positions, int blacks, int whites) {
    // Compared one by one, never added: a history may hold any integer.
    return blacks >= 0 && whites >= 0 && blacks <= positions && whites <= positions - blacks;
}

std::optional<GameType> analysisType(const GameRecord& game) {
    const GameType type{game.start.positions, game.start.colours, game.start.repeats};
    return solver::isValid(type) ? std::optional(type) : std::nullopt;
}

std::optional<std::vector<int>> colourPositions(GameType type, const std::string& text) {
    if (text.size() != static_cast<std::size_t>(type.positions))
        return std::nullopt;
    std::vector<int> colours;
    for (const char c : text) {
        // With 6 colours the characters '1' to '6' pass, and "3516" becomes 2, 4, 0, 5.
        if (c < '1' || c >= '1' + type.colours)
            return std::nullopt;
        colours.push_back(c - '1');
    }
    return colours;
}

const char* verdictText(RowVerdict verdict) {
    switch (verdict) {
    case RowVerdict::bestPossible: return HB_TEXT("game", "best possible");
    case RowVerdict::good: return HB_TEXT("game", "good");
    case RowVerdict::weak: return HB_TEXT("game", "weak");
    case RowVerdict::wasted: return HB_TEXT("game", "wasted");
    case RowVerdict::none: break;
    }
    return "";
}

std::string bitsText(double bits, const Wording& words) {
    // Rounded to whole hundredths before formatting: 10.339 bits become 1034.
    return words.hundredths(std::llround(std::max(0.0, bits) * 100.0));
}

namespace {

// The zero checks keep out a division by zero and the logarithm of zero. From 1296 codes down to
// 81 is a factor of 16, so 4 bits.
double bitsBetween(std::size_t before, std::size_t after) {
    return before == 0 || after == 0 ? 0.0
                                     : std::log2(static_cast<double>(before) / static_cast<double>(after));
}

RowVerdict verdictOf(const RowAnalysis& r, int positions) {
    // No code fits the rows up to this one, so the marks contradict each other and its gain means
    // nothing.
    if (r.possibleAfter == 0)
        return RowVerdict::none;
    // A guess that finds the code when it was the only one left has 1 code before and 1 after.
    // Without this test it would count as wasted.
    const bool found = r.blacks == positions;
    if (!found && r.possibleAfter == r.possibleBefore)
        return RowVerdict::wasted;
    if (found)
        return RowVerdict::bestPossible;
    // The verdicts above use the row's own figures alone; those below need the solver's gain,
    // which exists only when the history holds the code.
    if (!r.suggestionBits)
        return RowVerdict::none;
    // The same counts give the same bits: compare the counts, not the doubles.
    if (r.suggestionLeaves && r.possibleAfter <= *r.suggestionLeaves)
        return RowVerdict::bestPossible;
    // If the solver's guess would have gained 3 bits, a row gaining 1.5 is good and one gaining
    // 1.4 is weak.
    return r.bits >= goodShare * *r.suggestionBits ? RowVerdict::good : RowVerdict::weak;
}

} // namespace

// Fills the result in stages. Each early return hands back what is known so far and leaves the
// later fields at their defaults, so a row that cannot be read still carries its number and marks.
RowAnalysis analyseRow(const GameRecord& game, std::size_t index) {
    RowAnalysis result;
    if (index >= game.rows.size())
        return result;
    const CheckedRow& row = game.rows[index];
    result.row = row.row;
    result.blacks = row.blacks;
    result.whites = row.whites;
    const auto type = analysisType(game);
    if (!type)
        return result;
    const auto read = readRow(*type, row);
    if (!read)
        return result;
    result.readable = true;
    result.guess = solver::toColours(*type, read->guess);

    // Unreadable earlier rows are skipped, so the counts rest on the readable ones alone.
    std::vector<solver::Row> before;
    for (std::size_t i = 0; i < index; ++i)
        if (const auto earlier = readRow(*type, game.rows[i]))
            before.push_back({earlier->guess, earlier->marks});
    const std::vector<Code> possible = solver::possibleCodes(*type, before);
    result.possibleBefore = possible.size();
    // The binary search relies on the possible codes being in ascending order.
    result.couldBeCode = std::binary_search(possible.begin(), possible.end(), read->guess);
    // The row itself joins the list only for the figures after it.
    before.push_back({read->guess, read->marks});
    result.possibleAfter = solver::possibleCount(*type, before);
    result.bits = bitsBetween(result.possibleBefore, result.possibleAfter);
    // Off the stored strategies the solver plays out every code left, as
    // long as that stays within a fraction of a second: the suggestions of
    // six positions rank every guess, so they play out fewer.
    result.rowsToGo = solver::expectedRows(*type, before, type->positions == 4 ? 64 : 4);
    // Taken off again, because the suggestion must be made from what was known before this row.
    before.pop_back();

    const auto suggestion = solver::suggest(*type, before);
    if (!suggestion)
        return result;
    result.suggestion = solver::toColours(*type, *suggestion);
    result.suggestionLargest = solver::split(*type, possible, *suggestion).largest;
    if (const auto code = hiddenCode(*type, game)) {
        // The suggestion is marked against the real code, and the possible codes that would give
        // it the same marks are the ones it would have left. If the recorded rows contradict the
        // code, that can be none, and the gain is then 0.
        const auto marks = solver::mark(*type, *code, *suggestion);
        result.suggestionLeaves =
            static_cast<std::size_t>(std::count_if(possible.begin(), possible.end(), [&](Code c) {
                return solver::mark(*type, c, *suggestion) == marks;
            }));
        result.suggestionBits = bitsBetween(result.possibleBefore, *result.suggestionLeaves);
    }
    // Comes last because it reads the counts, bits and suggestion figures set above.
    result.verdict = verdictOf(result, type->positions);
    return result;
}

std::vector<PlayedOnRow> playOnFrom(const GameRecord& game, std::size_t index) {
    const auto type = analysisType(game);
    if (!type || index >= game.rows.size())
        return {};
    const auto code = hiddenCode(*type, game);
    if (!code || !readRow(*type, game.rows[index]))
        return {};
    std::vector<solver::Row> rows;
    for (std::size_t i = 0; i <= index; ++i)
        if (const auto read = readRow(*type, game.rows[i]))
            rows.push_back({read->guess, read->marks});
    std::vector<PlayedOnRow> out;
    for (const solver::Row& r : solver::playOn(*type, rows, *code)) {
        // Added before counting, so that possibleAfter includes this row as well as the ones
        // before it.
        rows.push_back(r);
        out.push_back({solver::toColours(*type, r.guess), r.marks.blacks, r.marks.whites,
                       solver::possibleCount(*type, rows)});
    }
    return out;
}

std::optional<int> solverRows(const GameRecord& game, const std::function<bool()>& stopped) {
    const auto type = analysisType(game);
    if (!type)
        return std::nullopt;
    const auto code = hiddenCode(*type, game);
    if (!code)
        return std::nullopt;
    // The solver's game guess by guess, as it plays from the start, so that
    // each guess is a point to stop at.
    std::vector<solver::Row> rows;
    while (rows.size() < solver::guessCount(*type)) {
        // An empty function is tested for first, since calling one would throw.
        if (stopped && stopped())
            return std::nullopt;
        const auto guess = solver::suggest(*type, rows);
        if (!guess)
            return std::nullopt;
        const solver::Marks marks = *solver::mark(*type, *code, *guess);
        rows.push_back({*guess, marks});
        // The guess is already in the list, so its size counts the row that found the code.
        if (marks.blacks == type->positions)
            return static_cast<int>(rows.size());
    }
    return std::nullopt;
}

namespace {

// " Your rows gained N bits of the M needed; the solver would have needed K
// rows." Without the solver's game it ends after the bits.
std::string informationSentence(const GameRecord& game, std::span<const RowAnalysis> rows,
                                std::optional<int> solverRows, const Wording& words) {
    const auto type = analysisType(game);
    if (!type)
        return {};
    double gained = 0;
    for (const RowAnalysis& r : rows)
        if (r.readable)
            gained += r.bits;
    // With no rows given, every code of the type is possible: 1296 codes need 10.34 bits. The
    // gains add up to the same figure when the rows narrow down to one code, for example 1296 to
    // 81 to 1 gives 4 + 6.34.
    const double needed = std::log2(static_cast<double>(solver::possibleCount(*type, {})));
    const std::string sentence =
        solverRows ? fill(words.text(HB_TEXT("game", "Your rows gained %1 bits of the %2 needed; the solver "
                                                     "would have needed %3.")),
                          {bitsText(gained, words), bitsText(needed, words), rowsText(*solverRows, words)})
                   : fill(words.text(HB_TEXT("game", "Your rows gained %1 bits of the %2 needed.")),
                          {bitsText(gained, words), bitsText(needed, words)});
    return ' ' + sentence;
}

} // namespace

// Inside this function solverRows is the parameter, which hides the function of that name.
std::string analysisSummary(const GameRecord& game, std::span<const RowAnalysis> rows,
                            std::optional<int> solverRows, const Wording& words) {
    // The highest recorded row number, not the number of records: with rows 1, 2 and 4 it is 4, so
    // row 3 can be reported as missing.
    int played = 0;
    for (const CheckedRow& row : game.rows)
        played = std::max(played, row.row);
    std::string text;
    switch (game.outcome()) {
    case Outcome::won:
        text = fill(words.text(HB_TEXT("game", "You found the code in %1.")), {rowsText(played, words)});
        break;
    case Outcome::lost:
        // Set to ten so that the loop below also reports missing rows at the end of a lost game.
        played = 10;
        text = words.text(HB_TEXT("game", "You did not find the code in ten rows."));
        break;
    case Outcome::quit:
    case Outcome::abandoned:
        text = fill(words.text(HB_TEXT("game", "You quit after %1.")), {rowsText(played, words)});
        break;
    }

    std::vector<int> missing, impossible;
    bool anyRead = false;
    for (int n = 1; n <= played; ++n) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [n](const RowAnalysis& r) { return r.row == n; });
        // A row that is absent and one that is recorded but unreadable are both told as missing.
        if (row == rows.end() || !row->readable)
            missing.push_back(n);
        else {
            anyRead = true;
            if (!row->couldBeCode)
                impossible.push_back(n);
        }
    }
    if (!missing.empty())
        text += rowsSentence(missing, HB_TEXT("game", "Row %1 is missing from the history."),
                             HB_TEXT("game", "Rows %1 are missing from the history."), words);
    if (!impossible.empty())
        text += rowsSentence(impossible, HB_TEXT("game", "Row %1 could not have been the code."),
                             HB_TEXT("game", "Rows %1 could not have been the code."), words);
    else if (anyRead) {
        // Said only when at least one row was read, since otherwise there would be nothing to say
        // it about.
        text += ' ';
        text += words.text(missing.empty() ? HB_TEXT("game", "Every row could have been the code.")
                                           : HB_TEXT("game", "Every other row could have been the code."));
    }
    if (solverRows) {
        text += ' ';
        text += fill(words.text(HB_TEXT("game", "The solver finds this code in %1.")),
                     {rowsText(*solverRows, words)});
    }
    text += informationSentence(game, rows, solverRows, words);
    return text;
}

GameAnalysis analyseGame(const GameRecord& game) {
    GameAnalysis analysis;
    for (std::size_t i = 0; i < game.rows.size(); ++i)
        analysis.rows.push_back(analyseRow(game, i));
    // No stop function is passed, so the solver's game runs to its end here. A caller that must be
    // able to give up calls the steps itself.
    analysis.solverRows = solverRows(game);
    analysis.summary = analysisSummary(game, analysis.rows, analysis.solverRows);
    return analysis;
}

} // namespace hb
