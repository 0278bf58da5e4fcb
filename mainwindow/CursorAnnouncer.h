#pragma once
// What the main window tells a screen reader about keyboard play: the
// cursor's ring and the frame's highlight shown, the place the keys act told
// as a focus change whenever it moves, and each check announced.
#include <array>
#include <string>

class QObject;
class QWidget;

namespace hb {

class GameSession;
class KeyboardCursor;
class MainBoard;

class CursorAnnouncer {
public:
    CursorAnnouncer(const KeyboardCursor& cursor, const GameSession& session, MainBoard& panels);

    // Shows the cursor and the highlight; tells the place they moved to.
    void show();
    // The control where the keys act: the box at the cursor, the colour
    // highlighted, the row under review, or the uncovered code; null when
    // there is none.
    QWidget* at() const;
    // Tells the place again, once whatever just closed (a menu, a dialog, a
    // message) has told its own focus change: queued on `context`.
    void retell(QObject* context);
    // Reads the game's state where the keys act, without moving them;
    // `row` is the row taking input.
    void tellState(int row);
    // What the box `position` of `row` tells once a digit put its colour.
    std::string colourPut(int row, int position) const;
    // The marks panel describes the check of `row` and alerts.
    void announceCheck(int row, int blacks, int whites);

private:
    const KeyboardCursor& cursor_;
    const GameSession& session_;
    MainBoard& panels_;
    // Row, box, highlight and review last told.
    std::array<int, 4> told_{};
};

} // namespace hb
