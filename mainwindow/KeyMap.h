#pragma once
// The keys of keyboard play on the main window: which key is which move of
// the keyboard cursor.
#include "game/KeyboardCursor.h"

#include <optional>

class QKeyEvent;

namespace hb {

// The move a key press stands for, or nullopt for a key the board leaves to
// the window (a menu's shortcut, Tab). `digit` gets a digit key's number.
std::optional<GameKey> gameKeyOf(const QKeyEvent* event, int& digit);

} // namespace hb
