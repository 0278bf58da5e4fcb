#pragma once

namespace hb {

class GameSession;

// The keys of keyboard play, as the main window reads them.
enum class GameKey { left, right, up, down, home, end, digit, space, enter, escape, clear, rowMenu, state };

// Keyboard play on the main window: a cursor on one box of the row taking
// input, and a highlight over the colours of an open colour frame. Every key
// runs the session operation that the pointer runs for the same effect; the
// cursor itself is only the place the keys act on.
class KeyboardCursor {
public:
    explicit KeyboardCursor(GameSession& session) : session_(session) {}

    // What the window has to do after a key.
    enum class Reply {
        ignored, // the key means nothing now
        handled,
        rowMenu, // pop up the row menu over the cursor's box (pressOnBox said so)
        state,   // read the game's state to the player
    };
    // `digit` is the number of a GameKey::digit (1..9).
    Reply press(GameKey key, int digit = 0);

    // The row taking input (1..10), or 0 when no game row does.
    int row() const;
    // The cursor's box on row(): 0..positions-1, or -1 when no row takes input.
    int position() const;
    // The colour index highlighted in the open colour frame, -1 for none.
    int highlight() const;
    // The checked row that Up and Down have brought the review to (1..10), or
    // 0 while the cursor is on the open row.
    int reviewRow() const;

    // Back to box 0 with no highlight: a game starts, a row was checked.
    void reset();
    // The pointer painted box `position` of the row taking input.
    void followPointer(int position);
    // The pointer opened or moved the frame: its highlight starts afresh.
    void pointerOpenedFrame() { highlight_ = -1; }

private:
    Reply pressInFrame(GameKey key, int digit);
    void moveTo(int position);
    void moveHighlight(int step);
    // Up and Down outside the frame: through the checked rows and back.
    Reply review(GameKey key);
    // Puts colour `index` into the box the open frame belongs to, and closes it.
    void chooseInFrame(int index);

    GameSession& session_;
    int position_ = 0;
    int highlight_ = -1;
    int review_ = 0;
};

} // namespace hb
