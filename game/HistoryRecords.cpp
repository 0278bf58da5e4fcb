/*
 * Turns game records into the texts the history keeps, and decides which games belong to a choice
 * and in what order they are listed. Both outcome functions read one table indexed by the enum's
 * value, so its order must follow Outcome.
 */
#include "HistoryRecords.h"

#include "BestTimes.h"

#include <algorithm>
#include <cstdio>

namespace hb {

namespace {
constexpr std::array<const char*, 4> outcomeTexts = {"won", "lost", "quit", "abandoned"};
}

const char* outcomeText(Outcome outcome) {
    return outcomeTexts[static_cast<std::size_t>(outcome)];
}

std::optional<Outcome> outcomeFromText(const std::string& text) {
    for (std::size_t i = 0; i < outcomeTexts.size(); ++i)
        if (text == outcomeTexts[i])
            return static_cast<Outcome>(i);
    return std::nullopt;
}

Aids aidsOf(const GameSummary& game) {
    if (game.preview)
        return game.repeats ? Aids::previewOnly : Aids::both;
    return game.repeats ? Aids::none : Aids::noRepeatsOnly;
}

bool listedBefore(const GameSummary& a, const GameSummary& b, const ListOrder& order) {
    const auto key = [&](const GameSummary& g) {
        // An untimed game gets -1, which sorts below a time of 0 seconds.
        const auto time = g.timed && g.seconds ? *g.seconds : -1;
        int value = 0;
        std::string text;
        switch (order.column) {
        case ListColumn::date: break;
        case ListColumn::player: text = g.player; break;
        case ListColumn::gameType: value = gameTypeIndex(g.positions, g.colours); break;
        case ListColumn::outcome: value = static_cast<int>(g.outcome); break;
        case ListColumn::rows: value = g.rows; break;
        case ListColumn::time: value = time; break;
        }
        // At most one of text and value is set, so the other compares equal and the column
        // decides. Start time and id then break ties, which leaves two different games never
        // equal.
        return std::tuple(text, value, g.started, g.id);
    };
    return order.descending ? key(b) < key(a) : key(a) < key(b);
}

bool inChoice(const GameSummary& game, const HistoryChoice& choice) {
    if (choice.player && game.player != *choice.player)
        return false;
    if (choice.aids != Aids::any && aidsOf(game) != choice.aids)
        return false;
    // Comparing texts compares times here, because ISO 8601 UTC texts of one fixed width sort by
    // moment.
    if (choice.since && game.started < *choice.since)
        return false;
    return !choice.gameType || gameTypeIndex(game.positions, game.colours) == *choice.gameType;
}

std::string paletteText(const std::array<ColourValue, 8>& colours) {
    std::string text;
    for (ColourValue c : colours) {
        // Exactly fits "#", six hex digits and the closing zero.
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
        if (!text.empty())
            text += ',';
        text += buffer;
    }
    return text;
}

std::string positionsText(const std::vector<ColourValue>& colours,
                          const std::array<ColourValue, 8>& palette) {
    std::string text;
    for (ColourValue c : colours) {
        const auto found = std::find(palette.begin(), palette.end(), c);
        // A colour found at index 2 becomes '3'; eight palette entries keep every position to one
        // digit.
        text += found == palette.end() ? '0' : static_cast<char>('1' + (found - palette.begin()));
    }
    return text;
}

} // namespace hb
