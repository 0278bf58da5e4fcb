/*
 * Turns a key press into a board move without keeping any state: the two modifier shortcuts are
 * tried first, then plain digits, then the named keys.
 */
#include "KeyMap.h"

#include <QKeyEvent>

namespace hb {

std::optional<GameKey> gameKeyOf(const QKeyEvent* event, int& digit) {
    // Keypad keys carry KeypadModifier; without dropping it they would fail the NoModifier test
    // below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::ShiftModifier && key == Qt::Key_F10)
        return GameKey::rowMenu;
    if (mods == Qt::ControlModifier && key == Qt::Key_I)
        return GameKey::state;
    if (mods != Qt::NoModifier)
        return std::nullopt;
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // Qt numbers the digit keys consecutively, so Key_7 minus Key_0 gives 7. On the other
        // returns digit keeps the caller's value.
        digit = key - Qt::Key_0;
        return GameKey::digit;
    }
    switch (key) {
    case Qt::Key_Left: return GameKey::left;
    case Qt::Key_Right: return GameKey::right;
    case Qt::Key_Up: return GameKey::up;
    case Qt::Key_Down: return GameKey::down;
    case Qt::Key_Home: return GameKey::home;
    case Qt::Key_End: return GameKey::end;
    case Qt::Key_Space: return GameKey::space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return GameKey::enter;
    case Qt::Key_Escape: return GameKey::escape;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return GameKey::clear;
    case Qt::Key_Menu: return GameKey::rowMenu;
    default: return std::nullopt;
    }
}

} // namespace hb
