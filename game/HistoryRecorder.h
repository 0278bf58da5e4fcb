#pragma once
// Keeps the game history as games are played: the session's listener hands
// each event to the recorder, which writes it at once. A fault is told to
// the player once in a run, titled "History Error"; the game goes on.
#include "HistoryReader.h"
#include "HistoryStore.h"
#include "Wording.h"

#include <functional>
#include <map>
#include <optional>

namespace hb {

class Questions;
class UtcClock;

class HistoryRecorder : public HistoryReader {
public:
    HistoryRecorder(HistoryStore& store, Questions& questions, UtcClock& clock);

    // Opens the history now; otherwise the first event or read opens it.
    void open();

    // Start Game. A game still in progress is first ended as abandoned.
    void startGame(GameStart start);
    // A checked row of the game in progress.
    void recordRow(const CheckedRow& row);
    // The game in progress was won, lost or quit.
    void endGame(Outcome outcome, std::optional<int> seconds, const std::string& code);
    // The program ends: a game still in progress is ended as abandoned.
    void endProgram(std::optional<int> seconds, const std::string& code);

    std::optional<GameId> gameInProgress() const { return current_; }
    // False once a fault has stopped recording for this run.
    bool recording();

    std::vector<GameSummary> games(const HistoryChoice& choice) override;
    std::vector<std::string> players() override;
    std::optional<GameRecord> game(GameId id) override;
    std::optional<GameId> lastEndedGame() override;
    int subscribe(std::function<void()> changed) override;
    void unsubscribe(int subscription) override;

private:
    bool ensureOpen();
    void finish(Outcome outcome, std::optional<int> seconds, const std::string& code);
    void fault(HistoryFault fault, const std::string& detail);
    void notify();

    HistoryStore& store_;
    Questions& questions_;
    UtcClock& clock_;
    std::optional<HistoryOpened> opened_;
    bool writable_ = false;
    bool messageShown_ = false;
    std::optional<GameId> current_;
    std::map<int, std::function<void()>> observers_;
    int nextSubscription_ = 1;
};

// The message of a fault, as the player reads it.
std::string historyFaultMessage(HistoryFault fault, const std::string& detail,
                                const Wording& words = englishWording());

} // namespace hb
