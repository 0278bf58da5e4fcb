#pragma once
// The boxes that show a code's colours in the results and analysis windows.
#include "game/Colour.h"

#include <QString>

class QWidget;

namespace hb {

class ColourBox;

// A box with its object name, placed in twips at (left, top) and size twips
// square; hidden until it has something to show.
ColourBox* addHiddenBox(QWidget* parent, const QString& name, int left, int top, int size);

// Shows a colour of a code in its box, with the colour's symbol (or
// noColourSymbol) and what a screen reader reads of it.
void showCodeColour(ColourBox* box, ColourValue colour, int symbol, const QString& accessibleName);

} // namespace hb
