#include "HistoryTally.h"

#include "BestTimes.h"

namespace hb {

void HistoryTally::addTo(ByType& counts, const GameSummary& game) {
    const auto type = static_cast<std::size_t>(gameTypeIndex(game.positions, game.colours));
    for (const Aids aids : {Aids::any, aidsOf(game)}) {
        auto& byType = counts[static_cast<std::size_t>(aids)];
        byType[type].add(game);
        byType[4].add(game);
    }
}

void HistoryTally::add(const GameSummary& game) {
    addTo(all_, game);
    addTo(byPlayer_[game.player], game);
    last_ = placeOf(game);
}

HistoryStatistics HistoryTally::statistics(const HistoryChoice& choice) const {
    const ByType* counts = &all_;
    if (choice.player) {
        const auto found = byPlayer_.find(*choice.player);
        if (found == byPlayer_.end())
            return {};
        counts = &found->second;
    }
    const int type = choice.gameType.value_or(4);
    if (type < 0 || type > 4)
        return {};
    const auto aids = static_cast<std::size_t>(choice.aids);
    if (aids >= counts->size())
        return {};
    return (*counts)[aids][static_cast<std::size_t>(type)].statistics();
}

std::vector<std::string> HistoryTally::players() const {
    std::vector<std::string> names;
    names.reserve(byPlayer_.size());
    for (const auto& [name, counts] : byPlayer_)
        names.push_back(name);
    return names;
}

} // namespace hb
