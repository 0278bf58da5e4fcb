#pragma once
#include "game/Colour.h"

#include <QColor>

namespace hb {

// The desktop colour for a ColourValue: a plain 0x00BBGGRR value as it is,
// a system colour (top bit set) as the matching colour of the application's
// palette.
QColor toQColor(ColourValue value);
// The ColourValue of an opaque QColor.
ColourValue fromQColor(const QColor& colour);

} // namespace hb
