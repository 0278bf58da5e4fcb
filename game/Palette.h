#pragma once
#include "Colour.h"
#include "Dimensions.h"

#include <array>
#include <string>

namespace hb {

struct Module;
class WindowManager;

// The default palette, in index order.
extern const std::array<ColourValue, maxColours> defaultColourValues;
extern const std::array<const char*, maxColours> defaultColourNames;

// True when the eight colours can be markers: each a plain colour
// (0..0xFFFFFF, no system colour), no two equal, none the grey of an empty box.
bool keepsPaletteRules(const std::array<ColourValue, maxColours>& colours);

// Fills gameColourValues (and the fixed mark colours) from the default or the
// player's own palette; seeds the player's palette on a first run. A player's
// palette that breaks the palette rules is never put in play: the defaults
// are used and useCustomColours is switched off, while customColours keeps
// the stored colours for the custom colours dialog to mend.
void setupGameColours(Module& m);
// The palette position (0..7) of a colour in play, -1 for any other colour:
// what its colour symbol and its name are looked up by.
int colourPosition(const Module& m, ColourValue colour);
// Fills gameColourNames likewise and sets the Game Colours menu checks.
void setupColourNames(Module& m, WindowManager& windows);

} // namespace hb
