/*
 * Translates the session's events into calls on the recorder. Each handler reads what it needs
 * from the session at the moment of the event, turns palette positions into text and passes plain
 * values on, so the listener keeps no game state of its own.
 */
#include "HistoryListener.h"

#include "GameSession.h"
#include "HistoryRecorder.h"

namespace hb {

namespace {

// The history's text of palette positions ("3516", 1-based): the session
// counts them from 0, with -1 for a colour the palette does not hold,
// which the history writes as "0".
std::string positionsText(const std::vector<int>& positions) {
    std::string text;
    // Positions from 9 up also become "0", so the text has one character per position: 2, 4, 0, 5
    // gives "3516".
    for (int p : positions)
        text += p >= 0 && p < 9 ? static_cast<char>('1' + p) : '0';
    return text;
}

} // namespace

HistoryListener::HistoryListener(GameSession& session, HistoryRecorder& history)
    : session_(session), history_(history) {
    session_.addListener(*this);
}

HistoryListener::~HistoryListener() {
    // The session must still exist here, so it has to outlive the listener.
    session_.removeListener(*this);
}

std::optional<int> HistoryListener::seconds() const {
    if (!session_.timed())
        return std::nullopt;
    return session_.gameTimeSeconds();
}

std::string HistoryListener::hiddenCodeText() const {
    return positionsText(session_.hiddenCode());
}

void HistoryListener::gameStarted() {
    // The start time is left unset, because the recorder stamps it.
    GameStart start;
    start.player = session_.playerName();
    start.positions = session_.positions();
    start.colours = session_.colours();
    start.repeats = session_.repeatsAllowed();
    start.preview = session_.previewOn();
    start.timed = session_.timed();
    start.testMode = session_.testMode();
    start.palette = paletteText(session_.palette());
    history_.startGame(start);
}

void HistoryListener::rowChecked(int row, int blacks, int whites) {
    history_.recordRow({row, positionsText(session_.checkedGuess(row)), blacks, whites, seconds()});
}

void HistoryListener::gameWon(const GameResult&) {
    history_.endGame(Outcome::won, seconds(), hiddenCodeText());
}

void HistoryListener::gameLost() {
    history_.endGame(Outcome::lost, seconds(), hiddenCodeText());
}

void HistoryListener::gameQuit() {
    history_.endGame(Outcome::quit, seconds(), hiddenCodeText());
}

void HistoryListener::programEnding() {
    // Sent whether or not a game is on; the recorder decides whether there is one to abandon.
    history_.endProgram(seconds(), hiddenCodeText());
}

} // namespace hb
