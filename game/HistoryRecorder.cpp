#include "HistoryRecorder.h"

#include "PlayerQuestions.h"
#include "UtcClock.h"

#include <algorithm>

namespace hb {

std::string historyFaultMessage(HistoryFault fault, const std::string& detail, const Wording& words) {
    const char* pattern = nullptr;
    switch (fault) {
    case HistoryFault::none: return {};
    case HistoryFault::unwritable:
        pattern = HB_TEXT("game", "The game history cannot be written:\n%1\n\n"
                                  "You can play on; the games of this run are not recorded.");
        break;
    case HistoryFault::locked:
        pattern = HB_TEXT("game", "The game history is in use by another copy of Huebreaker:\n%1\n\n"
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
    }
    return pattern ? fill(words.text(pattern), {detail}) : std::string();
}

HistoryRecorder::HistoryRecorder(HistoryStore& store, Questions& questions, UtcClock& clock)
    : store_(store), questions_(questions), clock_(clock) {}

void HistoryRecorder::open() {
    ensureOpen();
}

bool HistoryRecorder::ensureOpen() {
    if (!opened_) {
        opened_ = store_.open();
        writable_ = opened_->access == HistoryOpened::Access::readWrite;
        if (opened_->fault != HistoryFault::none)
            fault(opened_->fault, opened_->detail);
    }
    return opened_->access != HistoryOpened::Access::none;
}

bool HistoryRecorder::recording() {
    ensureOpen();
    return writable_;
}

void HistoryRecorder::fault(HistoryFault fault, const std::string& detail) {
    // Every fault but a renamed file ends recording for the run.
    if (fault != HistoryFault::renamedBroken) {
        writable_ = false;
        current_.reset();
    }
    if (messageShown_)
        return;
    messageShown_ = true;
    questions_.messageBox(historyFaultMessage(fault, detail, questions_.wording()), styleOk,
                          HB_TEXT("game", "History Error"));
}

void HistoryRecorder::startGame(GameStart start) {
    if (current_)
        finish(Outcome::abandoned, std::nullopt, "");
    if (!recording())
        return;
    start.started = clock_.nowUtc();
    GameId id = 0;
    if (const HistoryFault f = store_.addGame(start, id); f != HistoryFault::none)
        fault(f, store_.location());
    else
        current_ = id;
}

void HistoryRecorder::recordRow(const CheckedRow& row) {
    if (!current_ || !writable_)
        return;
    if (const HistoryFault f = store_.addRow(*current_, row); f != HistoryFault::none)
        fault(f, store_.location());
}

void HistoryRecorder::endGame(Outcome outcome, std::optional<int> seconds, const std::string& code) {
    finish(outcome, seconds, code);
}

void HistoryRecorder::endProgram(std::optional<int> seconds, const std::string& code) {
    finish(Outcome::abandoned, seconds, code);
}

void HistoryRecorder::finish(Outcome outcome, std::optional<int> seconds, const std::string& code) {
    if (!current_ || !writable_)
        return;
    const GameId id = *current_;
    current_.reset();
    const GameEnd end{outcome, clock_.nowUtc(), seconds, code};
    if (const HistoryFault f = store_.endGame(id, end); f != HistoryFault::none) {
        fault(f, store_.location());
        return;
    }
    notify();
}

void HistoryRecorder::notify() {
    // A copy: an observer may end its own subscription.
    const auto observers = observers_;
    for (const auto& [subscription, changed] : observers)
        changed();
}

std::vector<GameSummary> HistoryRecorder::games(const HistoryChoice& choice) {
    if (!ensureOpen())
        return {};
    std::vector<GameSummary> games = store_.games(choice);
    if (current_)
        std::erase_if(games, [this](const GameSummary& g) { return g.id == *current_; });
    return games;
}

std::vector<std::string> HistoryRecorder::players() {
    return ensureOpen() ? store_.players() : std::vector<std::string>{};
}

std::optional<GameRecord> HistoryRecorder::game(GameId id) {
    if (!ensureOpen() || (current_ && *current_ == id))
        return std::nullopt;
    return store_.game(id);
}

std::optional<GameId> HistoryRecorder::lastEndedGame() {
    return ensureOpen() ? store_.lastEndedGame() : std::nullopt;
}

int HistoryRecorder::subscribe(std::function<void()> changed) {
    observers_.emplace(nextSubscription_, std::move(changed));
    return nextSubscription_++;
}

void HistoryRecorder::unsubscribe(int subscription) {
    observers_.erase(subscription);
}

} // namespace hb
