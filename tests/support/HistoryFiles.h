#pragma once
// Reading and changing a history file behind the program's back, the way a
// player's own tools (or another copy of the program) would.
#include "game/HistoryRecords.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace hb {
class HistoryRecorder;
}

namespace hb::test {

// The rows of a query on `file`, each row's values joined by '|', NULL as
// "NULL"; a failed query gives one entry "error: ...".
QStringList queryFile(const QString& file, const QString& sql);
// Runs statements on `file`; false when one fails.
bool execFile(const QString& file, const QStringList& statements);

// Adds `count` ended games (every third lost, the others won in four rows;
// players Ann, Bob and Cat; all four game types), each with its rows, to the
// history at `file`, started a minute apart from 2026-01-01; false when a
// statement fails.
bool addGeneratedGames(const QString& file, int count);

// A raw connection that can hold a lock on the file while the test goes on.
class FileConnection {
public:
    explicit FileConnection(const QString& file);
    ~FileConnection();
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;
    bool exec(const QString& sql);

private:
    QString name_;
};

// A game as a test plays it into the history: `rows` checked rows (a won
// game's last one all black), the last at `seconds` of game time when timed.
// An `outcome` of nullopt leaves the game in progress.
struct PlayedGame {
    std::string player = "Ann";
    int positions = 4;
    int colours = 6;
    bool timed = true;
    bool testMode = false;
    std::optional<Outcome> outcome = Outcome::won;
    int rows = 4;
    int seconds = 60;
};
void playGame(HistoryRecorder& recorder, const PlayedGame& game);

// A small fixed history in two runs. The earlier runs: Ann, Bob, a test-mode
// game, a player without a name, and a game left open by a killed run.
void playEarlierRuns(HistoryRecorder& recorder);
// This run: a win of Ann's, then a game still being played.
void playThisRun(HistoryRecorder& recorder);

} // namespace hb::test
