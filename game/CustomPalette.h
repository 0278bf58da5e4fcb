#pragma once
#include "Colour.h"
#include "Dimensions.h"

#include <array>
#include <string>

namespace hb {

struct GameBoard;
struct Module;
class WindowManager;

// What OK in the custom colours dialog comes to: the palette committed, or
// the first check that refused it.
enum class PaletteVerdict {
    committed,
    coloursNotDistinct,
    reservedColour,
    colourNotNamed,
    namesNotDistinct,
    // The palette passed its checks but a game is being played with the
    // palette in play; it can be committed once that game is over.
    gameInProgress,
};

struct PaletteMessage {
    const char* text;
    const char* title;
};

// The message box that reports a refusal (the empty message for `committed`).
PaletteMessage messageFor(PaletteVerdict verdict);

// The working copy of the player's own palette that the custom colours
// dialog edits. Nothing reaches the globals until commit succeeds.
class CustomPalette {
public:
    static constexpr int size = maxColours;

    // Starts from the custom palette as last committed or loaded.
    void load(const Module& m);
    void setColour(int index, ColourValue colour);
    void setName(int index, std::string name);
    ColourValue colour(int index) const { return colours_.at(static_cast<std::size_t>(index)); }
    const std::string& name(int index) const { return names_.at(static_cast<std::size_t>(index)); }

    // The four checks in order; the first that fails decides.
    // A reserved colour depends on the background colour of `m`.
    PaletteVerdict check(const Module& m) const;
    // Checks, then on success puts the palette in play and sets the Game
    // Colours menu checks; on a refusal nothing changes. A palette that
    // passes is still refused while a game is in progress on `board`: its
    // hidden code and rows hold colours of the palette in play.
    PaletteVerdict commit(Module& m, const GameBoard& board, WindowManager& windows) const;

private:
    std::array<ColourValue, size> colours_{};
    std::array<std::string, size> names_{};
};

} // namespace hb
