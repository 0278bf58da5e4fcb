#pragma once
// Keeps the game history as games are played: the session's listener hands
// each event to the recorder, which writes it at once. What cannot be
// written yet (the history still opening, locked by another program, a disk
// full for a moment) is kept in memory and written at the next event, in
// order, each event one transaction, so a fault that passes loses nothing.
// A fault is told to the player once in a run, titled "History Error"; the
// game goes on.
#include "HistoryReader.h"
#include "HistoryStore.h"
#include "Wording.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace hb {

class Questions;
class UtcClock;

class HistoryRecorder : public HistoryReader {
public:
    HistoryRecorder(HistoryStore& store, Questions& questions, UtcClock& clock);
    ~HistoryRecorder() override;
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    // Starts opening the history now; otherwise the first event or read
    // does.
    void open();

    // Start Game. A game still in progress is first ended as abandoned. A
    // test-mode game is kept without the player's name.
    void startGame(GameStart start);
    // A checked row of the game in progress.
    void recordRow(const CheckedRow& row);
    // The game in progress was won, lost or quit.
    void endGame(Outcome outcome, std::optional<int> seconds, const std::string& code);
    // The program ends: a game still in progress is ended as abandoned, and
    // what is still unwritten gets a last try.
    void endProgram(std::optional<int> seconds, const std::string& code);

    // The game being played, once the history holds it.
    std::optional<GameId> gameInProgress() const;
    // False once a fault has stopped recording for this run.
    bool recording();
    // Events not yet in the file: games started, rows and ends.
    std::size_t unwritten() const;

    std::vector<GameSummary> games(const HistoryChoice& choice) override;
    HistoryStatistics statistics(const HistoryChoice& choice) override;
    std::vector<TrendPoint> trend(const HistoryChoice& choice) override;
    std::vector<GameSummary> gamesBefore(const HistoryChoice& choice, const std::optional<GamePlace>& after,
                                         std::size_t count) override;
    std::vector<GameSummary> gamesSorted(const HistoryChoice& choice, const ListOrder& order,
                                         const std::optional<GameSummary>& after, std::size_t count) override;
    std::vector<std::string> players() override;
    bool deleteGames(const std::vector<GameId>& ids) override;
    std::optional<GameRecord> game(GameId id) override;
    std::optional<GameId> lastEndedGame() override;
    int subscribe(std::function<void()> changed) override;
    void unsubscribe(int subscription) override;

private:
    // A game with what of it is not yet written.
    struct Unwritten {
        GameStart start;
        std::optional<GameId> id; // once the game is in the file
        std::deque<CheckedRow> rows;
        std::optional<GameEnd> end;
    };
    enum class Opening { notStarted, underWay, done };

    // True once the history is open for reading.
    bool ensureOpen();
    void opened(const HistoryOpened& result);
    void finish(Outcome outcome, std::optional<int> seconds, const std::string& code);
    // Writes what is unwritten, oldest first, until a write fails.
    void write();
    // False when the fault stops the writing for now.
    bool fault(HistoryFault fault, const std::string& detail);
    void showMessage();
    void notify();

    HistoryStore& store_;
    Questions& questions_;
    UtcClock& clock_;
    Opening opening_ = Opening::notStarted;
    std::optional<HistoryOpened> opened_;
    bool stopped_ = false; // nothing more is recorded this run
    bool messageShown_ = false;
    std::string message_; // told once the writing in hand is done
    bool writing_ = false;
    bool playing_ = false; // the last of unwritten_ is the game being played
    std::deque<Unwritten> unwritten_;
    std::map<int, std::function<void()>> observers_;
    int nextSubscription_ = 1;
    // Tells the store's later calls whether the recorder is still there.
    std::shared_ptr<HistoryRecorder*> self_;
};

// The message of a fault, as the player reads it. `kept`: the games are
// kept and written when the fault passes.
std::string historyFaultMessage(HistoryFault fault, const std::string& detail, bool kept = false,
                                const Wording& words = englishWording());

} // namespace hb
