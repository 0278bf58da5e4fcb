#include "CustomPalette.h"

#include "GameBoard.h"
#include "Module.h"
#include "Palette.h"
#include "WindowManager.h"
#include "Wording.h"

#include <algorithm>
#include <utility>

namespace hb {

namespace {

template <class T, std::size_t N> bool allDistinct(const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (values[i] == values[j])
                return false;
    return true;
}

// The grey marks an empty box, so it can never be a marker; the background
// would make markers vanish on the marks panel. A value that is no plain
// colour (a system colour, or garbage from a damaged store) can never be one
// either: the palette in play would refuse it.
bool isReserved(ColourValue colour, ColourValue background) {
    const bool plain = colour >= 0 && colour <= 0xFFFFFF;
    return !plain || colour == emptyBox || colour == background;
}

// A game is in progress while one of its rows is open for a guess; before
// the first game and after a win, a loss or a quit no row is.
bool gameInProgress(const GameBoard& board, int positions) {
    return std::any_of(board.rows.begin(), board.rows.end(),
                       [positions](const BoardRow& row) { return row.state(positions) == RowState::active; });
}

} // namespace

PaletteMessage messageFor(PaletteVerdict verdict) {
    switch (verdict) {
    case PaletteVerdict::committed: return {"", ""};
    case PaletteVerdict::coloursNotDistinct:
        return {HB_TEXT("game", "Two or more COLOURS are the same! All colours must be different to use this "
                                "feature."),
                HB_TEXT("game", "Colours Error")};
    case PaletteVerdict::reservedColour:
        return {HB_TEXT("game",
                        "You have selected a RESERVED colour! Reserved colours include the Huebreaker Form "
                        "background colour, and dark grey. If you wish to use the former, please change the "
                        "form background colour first. The latter can not be used at any time."),
                HB_TEXT("game", "Reserved Colour(s) Error")};
    case PaletteVerdict::colourNotNamed:
        return {HB_TEXT("game", "All colours MUST be named."), HB_TEXT("game", "Colour Naming Error")};
    case PaletteVerdict::namesNotDistinct:
        return {HB_TEXT("game",
                        "Two or more colour NAMES are the same! All colour names must be different to use "
                        "this feature."),
                HB_TEXT("game", "Colour Naming Error")};
    case PaletteVerdict::gameInProgress:
        return {HB_TEXT("game",
                        "Your colours can not be put in play during a game. Please finish or quit the "
                        "current game first, then press Ok again."),
                HB_TEXT("game", "Game in Progress")};
    }
    return {"", ""};
}

void CustomPalette::load(const Module& m) {
    colours_ = m.customColours;
    names_ = m.customNames;
}

void CustomPalette::setColour(int index, ColourValue colour) {
    colours_.at(static_cast<std::size_t>(index)) = colour;
}

void CustomPalette::setName(int index, std::string name) {
    names_.at(static_cast<std::size_t>(index)) = std::move(name);
}

PaletteVerdict CustomPalette::check(const Module& m) const {
    if (!allDistinct(colours_))
        return PaletteVerdict::coloursNotDistinct;
    if (std::any_of(colours_.begin(), colours_.end(),
                    [&m](ColourValue c) { return isReserved(c, m.backgroundColour); }))
        return PaletteVerdict::reservedColour;
    if (std::any_of(names_.begin(), names_.end(), [](const std::string& n) { return n.empty(); }))
        return PaletteVerdict::colourNotNamed;
    if (!allDistinct(names_))
        return PaletteVerdict::namesNotDistinct;
    return PaletteVerdict::committed;
}

PaletteVerdict CustomPalette::commit(Module& m, const GameBoard& board, WindowManager& windows) const {
    const PaletteVerdict verdict = check(m);
    if (verdict != PaletteVerdict::committed)
        return verdict;
    if (gameInProgress(board, m.gameSize))
        return PaletteVerdict::gameInProgress;
    m.useCustomColours = true;
    m.customColours = colours_;
    m.customNames = names_;
    setupGameColours(m);
    setupColourNames(m, windows);
    // setupColourNames sets the checks as well; setting them here keeps the
    // menu right whatever it does with the window.
    windows.mainWindow().setGameColoursChecks(m.useCustomColours);
    return verdict;
}

} // namespace hb
