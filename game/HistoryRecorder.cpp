/*
 * Queues each game's start, rows and end in memory and writes them to the store in order, so play
 * goes on while the store is opening or refuses writes. Events change the queue and then call
 * write(), which sends what it can and leaves the rest for the next event. While playing_ is true,
 * the queue is not empty and its last entry is the game being played. Reads open the store on
 * demand and leave that game out; observers are told when the stored history changes.
 */
#include "HistoryRecorder.h"

#include "PlayerQuestions.h"
#include "UtcClock.h"

#include <algorithm>

namespace hb {

std::string historyFaultMessage(HistoryFault fault, const std::string& detail, bool kept,
                                const Wording& words) {
    const char* pattern = nullptr;
    switch (fault) {
    case HistoryFault::none: return {};
    case HistoryFault::unwritable:
        pattern = kept ? HB_TEXT("game", "The game history cannot be written just now:\n%1\n\n"
                                         "You can play on; your games are kept and written to it as soon "
                                         "as it can take them.")
                       : HB_TEXT("game", "The game history cannot be written:\n%1\n\n"
                                         "You can play on; the games of this run are not recorded.");
        break;
    case HistoryFault::locked:
        // Nothing tells which program holds the lock: another copy of this
        // one, or a player's own tool.
        pattern = kept ? HB_TEXT("game", "The game history is in use by another program:\n%1\n\n"
                                         "You can play on; your games are kept and written to it as soon "
                                         "as it can take them.")
                       : HB_TEXT("game", "The game history is in use by another program:\n%1\n\n"
                                         "You can play on; the games of this run are not recorded.");
        break;
    case HistoryFault::renamedBroken:
        pattern = HB_TEXT("game", "The game history was damaged. It has been kept as\n%1\n"
                                  "and a new history has been started.");
        break;
    case HistoryFault::newerVersion:
        pattern = HB_TEXT("game", "The game history was written by a newer version of Huebreaker:\n%1\n\n"
                                  "It is shown, but the games of this run are not recorded.");
        break;
    case HistoryFault::refused:
        pattern = HB_TEXT("game", "A game could not be written to the game history, which no longer "
                                  "holds it:\n%1\n\nYou can play on; the other games are recorded.");
        break;
    }
    return pattern ? fill(words.text(pattern), {detail}) : std::string();
}

// The store's callbacks hold only a weak pointer to self_, so one that arrives after the recorder
// is destroyed finds nothing and does nothing.
HistoryRecorder::HistoryRecorder(HistoryStore& store, Questions& questions, UtcClock& clock)
    : store_(store), questions_(questions), clock_(clock), self_(std::make_shared<HistoryRecorder*>(this)) {}

HistoryRecorder::~HistoryRecorder() = default;

void HistoryRecorder::open() {
    ensureOpen();
}

bool HistoryRecorder::ensureOpen() {
    // A locked file puts the state back to notStarted, so each later call tries again; a lasting
    // failure sets stopped_ and ends the attempts.
    if (opening_ == Opening::notStarted && !stopped_) {
        // Set before the store is called, so that a nested call cannot start a second open.
        opening_ = Opening::underWay;
        const std::weak_ptr<HistoryRecorder*> self = self_;
        HistoryStoreEvents events;
        events.opened = [self](const HistoryOpened& result) {
            if (const auto recorder = self.lock())
                (*recorder)->opened(result);
        };
        events.changed = [self] {
            if (const auto recorder = self.lock())
                (*recorder)->notify();
        };
        // The store either answers at once or returns nothing and reports later through
        // events.opened; both ways end in opened().
        if (const std::optional<HistoryOpened> result = store_.open(std::move(events)))
            opened(*result);
    }
    return opened_ && opened_->access != HistoryOpened::Access::none;
}

void HistoryRecorder::opened(const HistoryOpened& result) {
    using Access = HistoryOpened::Access;
    // Both fields are set before fault() runs, because it reads them to choose between the "kept"
    // and "not recorded" wording.
    opening_ = Opening::done;
    opened_ = result;
    if (result.fault == HistoryFault::locked) {
        // Another program holds the file: the open is tried again at the
        // next event, and the games wait in memory till then.
        opening_ = Opening::notStarted;
        fault(result.fault, result.detail);
        showMessage();
        return;
    }
    if (result.access != Access::readWrite) {
        fault(result.fault == HistoryFault::none ? HistoryFault::unwritable : result.fault, result.detail);
        stopped_ = true;
        unwritten_.clear();
        // Must be cleared together with the queue: recordRow, finish and gameInProgress take the
        // last entry while this is true, and an empty queue has none.
        playing_ = false;
    } else if (result.fault != HistoryFault::none) {
        fault(result.fault, result.detail);
    }
    // Games that waited for the open go out now. write() may return before it reaches its own
    // showMessage(), hence the call after it.
    write();
    showMessage();
    // Windows that showed the history before it was open show it now.
    notify();
}

// Stays true while the store is opening or locked, since games are still queued then.
bool HistoryRecorder::recording() {
    ensureOpen();
    return !stopped_;
}

std::size_t HistoryRecorder::unwritten() const {
    std::size_t events = 0;
    // A new game with two rows waiting and no end counts 3; once it has its id and the rows are
    // stored it counts 0, though its entry stays queued.
    for (const Unwritten& g : unwritten_)
        events += (g.id ? 0 : 1) + g.rows.size() + (g.end ? 1 : 0);
    return events;
}

std::optional<GameId> HistoryRecorder::gameInProgress() const {
    // Has no value until the store has given the game its id, even while a game is being played.
    return playing_ ? unwritten_.back().id : std::nullopt;
}

// Returns whether the caller may go on to the next item; false means keep the item and stop. Only
// the first fault sets the message, so later ones do not replace it.
bool HistoryRecorder::fault(HistoryFault fault, const std::string& detail) {
    if (fault == HistoryFault::none)
        return true;
    if (message_.empty()) {
        // Only an open that failed for good loses the run's games.
        const bool kept = fault == HistoryFault::locked ||
                          (fault == HistoryFault::unwritable && opening_ == Opening::done && opened_ &&
                           opened_->access == HistoryOpened::Access::readWrite);
        message_ = historyFaultMessage(fault, detail, kept, questions_.wording());
    }
    // A write that can never succeed is dropped, and the others go on.
    return fault == HistoryFault::refused || fault == HistoryFault::renamedBroken;
}

void HistoryRecorder::showMessage() {
    if (message_.empty() || messageShown_)
        return;
    messageShown_ = true;
    questions_.messageBox(message_, styleOk, HB_TEXT("game", "History Error"));
}

void HistoryRecorder::write() {
    // writing_ keeps a nested call from sending the same entry twice.
    if (writing_ || stopped_ || unwritten_.empty())
        return;
    if (opening_ != Opening::done) {
        // The open writes what waits once it is done.
        ensureOpen();
        return;
    }
    if (!opened_ || opened_->access != HistoryOpened::Access::readWrite)
        return;
    writing_ = true;
    bool ended = false;
    const std::string where = store_.location();
    while (!unwritten_.empty()) {
        Unwritten& g = unwritten_.front();
        if (!g.id) {
            GameId id = 0;
            const HistoryFault f = store_.addGame(g.start, id);
            if (f == HistoryFault::refused) {
                fault(f, where);
                // A refused game goes with all its rows. If others remain, the one being played is
                // still last and playing_ holds; if the queue is now empty, it was the refused
                // game itself, and its later rows are ignored.
                unwritten_.pop_front();
                playing_ = playing_ && !unwritten_.empty();
                continue;
            }
            if (!fault(f, where))
                break;
            // Kept in the entry, so that a later retry goes on with the rows and does not add the
            // game again.
            g.id = id;
        }
        bool stop = false;
        while (!g.rows.empty() && !stop) {
            const HistoryFault f = store_.addRow(*g.id, g.rows.front());
            stop = !fault(f, where);
            // Rows leave one by one, so after a fault only the unsent ones are tried again. A
            // refused row is dropped here too.
            if (!stop)
                g.rows.pop_front();
        }
        if (stop || !g.end)
            break; // a fault, or the game being played
        const HistoryFault f = store_.endGame(*g.id, *g.end);
        if (!fault(f, where))
            break;
        // An end that was refused is dropped without telling the observers.
        ended = ended || f == HistoryFault::none;
        unwritten_.pop_front();
    }
    writing_ = false;
    showMessage();
    // Told once for the whole run, after writing_ is cleared, so an observer that causes a new
    // write is not blocked.
    if (ended)
        notify();
}

void HistoryRecorder::startGame(GameStart start) {
    // A game left unfinished is closed first, with no time or code, so that the new entry becomes
    // the last one.
    if (playing_)
        finish(Outcome::abandoned, std::nullopt, "");
    // Checked after finish(), whose write may open the store and find that it cannot record.
    if (stopped_)
        return;
    start.started = clock_.nowUtc();
    // The test mode's name is a secret the history does not keep;
    // `testMode` says what the game was.
    if (start.testMode)
        start.player.clear();
    unwritten_.push_back({std::move(start), std::nullopt, {}, std::nullopt});
    // Set before write(), which may clear it again when the open fails or the game is refused.
    playing_ = true;
    write();
}

void HistoryRecorder::recordRow(const CheckedRow& row) {
    if (!playing_)
        return;
    unwritten_.back().rows.push_back(row);
    write();
}

void HistoryRecorder::endGame(Outcome outcome, std::optional<int> seconds, const std::string& code) {
    finish(outcome, seconds, code);
}

void HistoryRecorder::endProgram(std::optional<int> seconds, const std::string& code) {
    // The last chance for what is unwritten: one more try, and an open still
    // under way is waited for when something waits for it.
    if (playing_)
        finish(Outcome::abandoned, seconds, code);
    else
        write();
    // With nothing queued the program does not wait for the open.
    if (opening_ == Opening::underWay && !unwritten_.empty())
        store_.finishOpening();
}

void HistoryRecorder::finish(Outcome outcome, std::optional<int> seconds, const std::string& code) {
    if (!playing_)
        return;
    // Cleared before the write, so that observers told of the end no longer have this game
    // filtered out.
    playing_ = false;
    unwritten_.back().end = GameEnd{outcome, clock_.nowUtc(), seconds, code};
    write();
}

void HistoryRecorder::notify() {
    // A copy: an observer may end its own subscription.
    const auto observers = observers_;
    // An observer removed by another during this loop is still called once more, from the copy.
    for (const auto& [subscription, changed] : observers)
        changed();
}

std::vector<GameSummary> HistoryRecorder::games(const HistoryChoice& choice) {
    if (!ensureOpen())
        return {};
    std::vector<GameSummary> games = store_.games(choice);
    // Filtered here, whereas the other queries pass the id for the store to leave out.
    if (const auto current = gameInProgress())
        std::erase_if(games, [&](const GameSummary& g) { return g.id == *current; });
    return games;
}

HistoryStatistics HistoryRecorder::statistics(const HistoryChoice& choice) {
    // ensureOpen() runs first because it may write the waiting game and so give it the id to leave
    // out.
    return ensureOpen() ? store_.statistics(choice, gameInProgress()) : HistoryStatistics{};
}

std::vector<TrendPoint> HistoryRecorder::trend(const HistoryChoice& choice) {
    return ensureOpen() ? store_.trend(choice, gameInProgress()) : std::vector<TrendPoint>{};
}

std::vector<GameSummary> HistoryRecorder::gamesBefore(const HistoryChoice& choice,
                                                      const std::optional<GamePlace>& after,
                                                      std::size_t count) {
    if (!ensureOpen())
        return {};
    return store_.gamesBefore(choice, after, count, gameInProgress());
}

std::vector<std::string> HistoryRecorder::players() {
    return ensureOpen() ? store_.players() : std::vector<std::string>{};
}

std::optional<GameRecord> HistoryRecorder::game(GameId id) {
    const auto current = gameInProgress();
    if (!ensureOpen() || (current && *current == id))
        return std::nullopt;
    return store_.game(id);
}

std::optional<GameId> HistoryRecorder::lastEndedGame() {
    return ensureOpen() ? store_.lastEndedGame() : std::nullopt;
}

std::vector<GameSummary> HistoryRecorder::gamesSorted(const HistoryChoice& choice, const ListOrder& order,
                                                      const std::optional<GameSummary>& after,
                                                      std::size_t count) {
    if (!ensureOpen())
        return {};
    return store_.gamesSorted(choice, order, after, count, gameInProgress());
}

bool HistoryRecorder::deleteGames(const std::vector<GameId>& ids) {
    if (!ensureOpen() || store_.deleteGames(ids) != HistoryFault::none)
        return false;
    // Deleting changes the lists and statistics too, so observers are told as after a game's end.
    notify();
    return true;
}

int HistoryRecorder::subscribe(std::function<void()> changed) {
    observers_.emplace(nextSubscription_, std::move(changed));
    // Returns the number just used as the key, then moves on so the next subscriber gets another.
    return nextSubscription_++;
}

void HistoryRecorder::unsubscribe(int subscription) {
    observers_.erase(subscription);
}

} // namespace hb
