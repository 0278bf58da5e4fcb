#pragma once
// The high-contrast look, for players who see little contrast: thicker
// two-tone focus rings, focus marks that read on any background, outlined
// marks and the highlighted colour's name in words. It is off until the
// player switches it on; while it is off every control draws exactly as it
// does without this unit.
#include <QEvent>

namespace hb {

bool highContrast();
// Switches the look for the whole program. Every widget that exists is told
// (highContrastChanged) and repainted, so open windows follow at once.
void setHighContrast(bool on);

// The event sent to every widget when the look changes: controls whose
// geometry depends on it (an outer focus ring) place themselves anew.
QEvent::Type highContrastChanged();

} // namespace hb
