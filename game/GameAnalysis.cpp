#include "GameAnalysis.h"

#include <algorithm>

namespace hb {

namespace {

using solver::Code;
using solver::GameType;

std::string rowsText(int n) {
    return std::to_string(n) + (n == 1 ? " row" : " rows");
}

// "2", "2 and 4", "2, 4 and 7".
std::string listText(const std::vector<int>& rows) {
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            text += i + 1 == rows.size() ? " and " : ", ";
        text += std::to_string(rows[i]);
    }
    return text;
}

// " Row 2 could not ..." or " Rows 2 and 4 could not ...": `one` and `many`
// are what follows the numbers for one row and for more.
std::string rowsSentence(const std::vector<int>& rows, const char* one, const char* many) {
    std::string text = rows.size() == 1 ? " Row " : " Rows ";
    text += listText(rows);
    text += rows.size() == 1 ? one : many;
    return text;
}

struct ReadRow {
    Code guess = 0;
    solver::Marks marks;
};

// The guess and marks of a row when they fit the type.
std::optional<ReadRow> readRow(GameType type, const CheckedRow& row) {
    const auto colours = colourPositions(type, row.guess);
    if (!colours || !marksFit(type.positions, row.blacks, row.whites))
        return std::nullopt;
    const auto code = solver::toCode(type, *colours);
    if (!code)
        return std::nullopt;
    return ReadRow{*code, {row.blacks, row.whites}};
}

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
        if (c < '1' || c >= '1' + type.colours)
            return std::nullopt;
        colours.push_back(c - '1');
    }
    return colours;
}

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

    std::vector<solver::Row> before;
    for (std::size_t i = 0; i < index; ++i)
        if (const auto earlier = readRow(*type, game.rows[i]))
            before.push_back({earlier->guess, earlier->marks});
    const std::vector<Code> possible = solver::possibleCodes(*type, before);
    result.possibleBefore = possible.size();
    result.couldBeCode = std::binary_search(possible.begin(), possible.end(), read->guess);
    before.push_back({read->guess, read->marks});
    result.possibleAfter = solver::possibleCount(*type, before);
    before.pop_back();

    const auto suggestion = solver::suggest(*type, before);
    if (!suggestion)
        return result;
    result.suggestion = solver::toColours(*type, *suggestion);
    result.suggestionLargest = solver::split(*type, possible, *suggestion).largest;
    if (const auto code = hiddenCode(*type, game)) {
        const auto marks = solver::mark(*type, *code, *suggestion);
        result.suggestionLeaves =
            static_cast<std::size_t>(std::count_if(possible.begin(), possible.end(), [&](Code c) {
                return solver::mark(*type, c, *suggestion) == marks;
            }));
    }
    return result;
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
        if (stopped && stopped())
            return std::nullopt;
        const auto guess = solver::suggest(*type, rows);
        if (!guess)
            return std::nullopt;
        const solver::Marks marks = *solver::mark(*type, *code, *guess);
        rows.push_back({*guess, marks});
        if (marks.blacks == type->positions)
            return static_cast<int>(rows.size());
    }
    return std::nullopt;
}

std::string analysisSummary(const GameRecord& game, std::span<const RowAnalysis> rows,
                            std::optional<int> solverRows) {
    int played = 0;
    for (const CheckedRow& row : game.rows)
        played = std::max(played, row.row);
    std::string text;
    switch (game.outcome()) {
    case Outcome::won: text = "You found the code in " + rowsText(played) + "."; break;
    case Outcome::lost:
        played = 10;
        text = "You did not find the code in ten rows.";
        break;
    case Outcome::quit:
    case Outcome::abandoned: text = "You quit after " + rowsText(played) + "."; break;
    }

    std::vector<int> missing, impossible;
    bool anyRead = false;
    for (int n = 1; n <= played; ++n) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [n](const RowAnalysis& r) { return r.row == n; });
        if (row == rows.end() || !row->readable)
            missing.push_back(n);
        else {
            anyRead = true;
            if (!row->couldBeCode)
                impossible.push_back(n);
        }
    }
    if (!missing.empty())
        text += rowsSentence(missing, " is missing from the history.", " are missing from the history.");
    if (!impossible.empty())
        text += rowsSentence(impossible, " could not have been the code.", " could not have been the code.");
    else if (anyRead)
        text += missing.empty() ? " Every row could have been the code."
                                : " Every other row could have been the code.";
    if (solverRows)
        text += " The solver finds this code in " + rowsText(*solverRows) + ".";
    return text;
}

GameAnalysis analyseGame(const GameRecord& game) {
    GameAnalysis analysis;
    for (std::size_t i = 0; i < game.rows.size(); ++i)
        analysis.rows.push_back(analyseRow(game, i));
    analysis.solverRows = solverRows(game);
    analysis.summary = analysisSummary(game, analysis.rows, analysis.solverRows);
    return analysis;
}

} // namespace hb
