/*
 * Builds the whole CSV text in memory. The summaries fix the records and their order, and the
 * record callback is asked once per game for its code and guesses. Free text goes through a
 * quoting step, while numbers and flags are appended as they are.
 */
#include "HistoryCsv.h"

#include <string_view>

namespace hb {

namespace {

// The first characters a spreadsheet takes as the start of a formula.
bool formulaLike(const std::string& text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string field(const std::string& text) {
    const bool formula = formulaLike(text);
    if (!formula && text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // The apostrophe goes inside the quotes: =A"B becomes "'=A""B".
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string historyCsv(const std::vector<GameSummary>& games,
                       const std::function<std::optional<GameRecord>(GameId)>& record) {
    std::string csv = csvByteOrderMark;
    csv += "id,started,ended,player,positions,colours,timed,seconds,outcome,rows,repeats,preview,code,"
           "guesses\r\n";
    for (const GameSummary& g : games) {
        // The order here must match the header row above.
        csv += std::to_string(g.id) + ',' + field(g.started) + ',' + field(g.ended) + ',' + field(g.player) +
               ',' + std::to_string(g.positions) + ',' + std::to_string(g.colours) + ',' +
               (g.timed ? "1" : "0") + ',' + (g.seconds ? std::to_string(*g.seconds) : std::string()) + ',' +
               outcomeText(g.outcome) + ',' + std::to_string(g.rows) + ',' + (g.repeats ? "1" : "0") + ',' +
               (g.preview ? "1" : "0") + ',';
        // Calling an empty std::function throws, so the callback is tested first.
        if (const std::optional<GameRecord> full = record ? record(g.id) : std::nullopt) {
            std::string guesses;
            for (const CheckedRow& row : full->rows) {
                if (!guesses.empty())
                    guesses += ' ';
                guesses += row.guess + ':' + std::to_string(row.blacks) + ':' + std::to_string(row.whites);
            }
            // A game without an end still lists its guesses, with the code left empty.
            csv += field(full->end ? full->end->code : std::string()) + ',' + field(guesses);
        } else {
            // With the comma already written after preview, this gives two empty fields, so the
            // record keeps its fourteen columns.
            csv += ',';
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace hb
