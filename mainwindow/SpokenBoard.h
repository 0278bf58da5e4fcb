#pragma once
#include <string>

class QWidget;

namespace hb {

// How the main window tells a screen reader what the keys did: the place the
// keys act is told as a focus change, and news about it (the colour a digit
// put, the game's state) as the description of the control there, which a
// screen reader reads with the control and again when it changes.

// Tells a screen reader that the keys now act on `widget`, when its window
// is the active one.
void tellFocus(QWidget* widget);
// Sets the name a screen reader speaks; only a change is set, as each set is
// told.
void setSpokenName(QWidget* widget, const std::string& name);
void setSpokenDescription(QWidget* widget, const std::string& description);
// Sets the description even when it reads as before, so that asking twice
// is answered twice.
void retellDescription(QWidget* widget, const std::string& description);

} // namespace hb
