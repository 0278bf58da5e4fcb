#pragma once
#include "HistoryRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace hb {

// What the statistics window needs of the history: the ended games of a
// choice, the players, and word when a game has ended.
class HistoryReader {
public:
    virtual ~HistoryReader() = default;
    // Ended games of the choice, newest first; test-mode games and the game
    // being played left out.
    virtual std::vector<GameSummary> games(const HistoryChoice& choice) = 0;
    virtual std::vector<std::string> players() = 0;
    // `changed` runs after each game the history has taken an end of; the
    // number returned ends the subscription through unsubscribe.
    virtual int subscribe(std::function<void()> changed) = 0;
    virtual void unsubscribe(int subscription) = 0;
};

} // namespace hb
