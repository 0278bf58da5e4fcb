#pragma once
#include "game/Colour.h"

#include <QColor>

class QPainter;
class QRectF;

namespace hb {

// The shapes that let a player tell the eight palette positions apart without
// seeing colour: one per position 0..7, bound to the position so that an own
// palette keeps them. They are chosen to stay apart at the size of a board
// box: filled, hollow and stroked shapes alternate.
constexpr int colourSymbolCount = 8;
constexpr int noColourSymbol = -1;

// The relative luminance of a plain colour, 0 (black) to 1 (white), with the
// sRGB channels linearised.
double relativeLuminance(const QColor& colour);
// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever stands out more on `background`.
QColor symbolInk(const QColor& background);

// Draws the symbol of `position` (0..7) centred in `box`, in `ink`, with
// antialiased vector strokes so that it stays sharp at any pixel density.
// Any other position draws nothing.
void drawColourSymbol(QPainter& painter, int position, const QRectF& box, const QColor& ink);

} // namespace hb
