#include "Palette.h"

#include "Module.h"
#include "WindowManager.h"

namespace hb {

const std::array<ColourValue, maxColours> defaultColourValues = {
    0x000000, // Black
    0x0000FF, // Red
    0x00FFFF, // Yellow
    0x00FF00, // Green
    0xFF0000, // Blue
    0xFFFFFF, // White
    0x0080FF, // Orange
    0xFF00FF, // Purple
};

const std::array<const char*, maxColours> defaultColourNames = {"Black", "Red",   "Yellow", "Green",
                                                                "Blue",  "White", "Orange", "Purple"};

bool keepsPaletteRules(const std::array<ColourValue, maxColours>& colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (colours[i] < 0 || colours[i] > 0xFFFFFF || colours[i] == emptyBox)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (colours[j] == colours[i])
                return false;
    }
    return true;
}

namespace {

// Whether the player's own palette is in play. The code generator and the
// colour frame rely on the palette rules (distinct colours, no grey), so a
// stored palette that breaks them falls back to the defaults for this run;
// the flag is switched off so that the menus and the next save agree.
bool customPaletteInPlay(Module& m) {
    if (m.useCustomColours && !keepsPaletteRules(m.customColours))
        m.useCustomColours = false;
    return m.useCustomColours;
}

} // namespace

void setupGameColours(Module& m) {
    if (customPaletteInPlay(m)) {
        m.gameColourValues = m.customColours;
    } else {
        m.gameColourValues = defaultColourValues;
        if (m.seedCustomColours)
            m.customColours = m.gameColourValues;
    }
    m.blackMarkColour = blackMark;
    m.whiteMarkColour = whiteMark;
    m.emptyBoxColour = emptyBox;
}

void setupColourNames(Module& m, WindowManager& windows) {
    const bool custom = customPaletteInPlay(m);
    if (custom) {
        m.gameColourNames = m.customNames;
    } else {
        for (std::size_t i = 0; i < m.gameColourNames.size(); ++i)
            m.gameColourNames[i] = defaultColourNames[i];
        if (m.seedCustomColours)
            m.customNames = m.gameColourNames;
    }
    windows.mainWindow().setGameColoursChecks(custom);
}

int colourPosition(const Module& m, ColourValue colour) {
    for (std::size_t i = 0; i < m.gameColourValues.size(); ++i)
        if (m.gameColourValues[i] == colour)
            return static_cast<int>(i);
    return -1;
}

} // namespace hb
