#pragma once
#include "Colour.h"

#include <array>
#include <string>

namespace hb {

class WindowManager;

// The default palette, in index order.
extern const std::array<ColourValue, 8> defaultColourValues;
extern const std::array<const char*, 8> defaultColourNames;

// Fills gameColourValues (and the fixed mark colours) from the default or the
// player's own palette; seeds the player's palette on a first run.
void setupGameColours();
// Fills gameColourNames likewise and sets the Game Colours menu checks.
void setupColourNames(WindowManager& windows);

} // namespace hb
