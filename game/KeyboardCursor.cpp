#include "KeyboardCursor.h"

#include "GameSession.h"
#include "Module.h"
#include "Palette.h"

#include <algorithm>

namespace hb {

int KeyboardCursor::row() const {
    if (!session_.gameRunning())
        return 0;
    for (int r = 1; r <= rowCount; ++r)
        if (session_.boxIsLive(r, 0))
            return r;
    return 0;
}

int KeyboardCursor::position() const {
    if (row() == 0)
        return -1;
    return std::clamp(position_, 0, session_.positions() - 1);
}

int KeyboardCursor::highlight() const {
    return session_.frameShown() ? highlight_ : -1;
}

int KeyboardCursor::reviewRow() const {
    // A row checked since, or a game ended, leaves no stale review behind.
    return row() != 0 && review_ <= session_.checkedRows() ? review_ : 0;
}

void KeyboardCursor::reset() {
    position_ = 0;
    highlight_ = -1;
    review_ = 0;
}

void KeyboardCursor::followPointer(int position) {
    if (row() != 0)
        moveTo(position);
}

void KeyboardCursor::moveTo(int position) {
    position_ = std::clamp(position, 0, session_.positions() - 1);
}

KeyboardCursor::Reply KeyboardCursor::press(GameKey key, int digit) {
    // The state is read with or without a game.
    if (key == GameKey::state)
        return Reply::state;
    const int r = row();
    if (r == 0)
        return Reply::ignored;
    if (session_.frameShown())
        return pressInFrame(key, digit);
    highlight_ = -1;
    if (key == GameKey::up || key == GameKey::down)
        return review(key);
    // Any other key acts on the open row again.
    review_ = 0;
    const int at = position();
    switch (key) {
    case GameKey::left: moveTo(at - 1); return Reply::handled;
    case GameKey::right: moveTo(at + 1); return Reply::handled;
    case GameKey::home: moveTo(0); return Reply::handled;
    case GameKey::end: moveTo(session_.positions() - 1); return Reply::handled;
    case GameKey::digit:
        if (digit < 1 || digit > session_.colours())
            return Reply::ignored;
        session_.putColour(r, at, digit - 1);
        moveTo(at + 1);
        return Reply::handled;
    case GameKey::space: {
        // Opens the frame as the pointer over the box does; the highlight
        // starts on the box's colour, or on the first colour.
        session_.pointerOverBox(r, at);
        const int current =
            colourPosition(session_.module(), session_.board().row(r).boxes[static_cast<std::size_t>(at)]);
        highlight_ = current >= 0 && current < session_.colours() ? current : 0;
        return Reply::handled;
    }
    case GameKey::clear: session_.clearBox(r, at); return Reply::handled;
    case GameKey::enter:
        if (!session_.checkShown() || !session_.checkOnOffer())
            return Reply::ignored;
        session_.check();
        return Reply::handled;
    case GameKey::rowMenu:
        // The right button's press on the box: the session says whether the
        // row menu pops up (only with the extended popup menu on).
        return session_.pressOnBox(r, at, MouseButton::right) ? Reply::rowMenu : Reply::handled;
    case GameKey::up:
    case GameKey::down:
    case GameKey::state:
    case GameKey::escape: return Reply::ignored;
    }
    return Reply::ignored;
}

KeyboardCursor::Reply KeyboardCursor::review(GameKey key) {
    const int checked = session_.checkedRows();
    const int at = reviewRow();
    if (key == GameKey::up) {
        // From the open row to the last checked one, then on towards row 1.
        if (checked == 0)
            return Reply::ignored;
        review_ = at == 0 ? checked : std::max(1, at - 1);
        return Reply::handled;
    }
    if (at == 0)
        return Reply::ignored;
    // Past the last checked row the cursor is back on the open row.
    review_ = at + 1 > checked ? 0 : at + 1;
    return Reply::handled;
}

KeyboardCursor::Reply KeyboardCursor::pressInFrame(GameKey key, int digit) {
    // A frame the pointer opened has no highlight yet: the first key that
    // acts in the frame shows one on the first colour.
    const bool fresh = highlight_ < 0;
    switch (key) {
    case GameKey::escape:
        session_.closeColourFrame();
        highlight_ = -1;
        return Reply::handled;
    case GameKey::left:
    case GameKey::right:
    case GameKey::up:
    case GameKey::down:
        if (fresh)
            highlight_ = 0;
        else
            // The frame holds its colours in two columns, index = 2 * line + column.
            moveHighlight(key == GameKey::left    ? -1
                          : key == GameKey::right ? 1
                          : key == GameKey::up    ? -2
                                                  : 2);
        return Reply::handled;
    case GameKey::enter:
    case GameKey::space:
        if (fresh)
            highlight_ = 0;
        else
            chooseInFrame(highlight_);
        return Reply::handled;
    case GameKey::digit:
        if (digit < 1 || digit > session_.colours())
            return Reply::ignored;
        [[fallthrough]];
    case GameKey::home:
    case GameKey::end:
    case GameKey::clear:
    case GameKey::rowMenu:
    case GameKey::state:
        // A key of the row: the frame closes first, as moving the pointer
        // away would close it.
        session_.closeColourFrame();
        highlight_ = -1;
        return press(key, digit);
    }
    return Reply::ignored;
}

void KeyboardCursor::moveHighlight(int step) {
    const int next = highlight_ + step;
    // Left and right stay on the highlight's line of two colours.
    const bool sideways = step == 1 || step == -1;
    if (next < 0 || next >= session_.colours() || (sideways && next / 2 != highlight_ / 2))
        return;
    highlight_ = next;
}

void KeyboardCursor::chooseInFrame(int index) {
    const int r = session_.currentRow();
    const int box = session_.currentBox();
    session_.putColour(r, box, index);
    session_.closeColourFrame();
    highlight_ = -1;
    // As when the pointer paints a box, the cursor moves to it.
    followPointer(box);
}

} // namespace hb
