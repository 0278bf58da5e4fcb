#pragma once
// Hands the game session's events to the game history: a game row at Start
// Game, a row at each check, the outcome and code at the end, and a game
// still in progress when the program ends kept as abandoned.
#include "GameListener.h"

#include <optional>
#include <string>

namespace hb {

class GameSession;
class HistoryRecorder;

class HistoryListener : public GameListener {
public:
    // Listens to `session` from now until destroyed.
    HistoryListener(GameSession& session, HistoryRecorder& history);
    ~HistoryListener() override;
    HistoryListener(const HistoryListener&) = delete;
    HistoryListener& operator=(const HistoryListener&) = delete;

    void gameStarted() override;
    void rowChecked(int row, int blacks, int whites) override;
    void gameWon(const GameResult& result) override;
    void gameLost() override;
    void gameQuit() override;
    void programEnding() override;

private:
    // The game time for the history: none in an untimed game.
    std::optional<int> seconds() const;
    std::string hiddenCodeText() const;

    GameSession& session_;
    HistoryRecorder& history_;
};

} // namespace hb
