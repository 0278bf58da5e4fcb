#pragma once
// What only the main window shows of a game, apart from the rules: the
// colour selection frame as it grows, the menus' enabled items, the board's
// and the marks panel's controls, and the caption with its minimised form. The main window's model drives it
// through these operations; the window reads it back.
#include "Colour.h"
#include "CommandTable.h"
#include "Dimensions.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace hb {

// The caption while the main window is minimised.
inline constexpr const char* minimisedCaption = "Huebreaker 2.0";

class MainWindowView {
public:
    // --- The colour selection frame, in twips of the client area ---
    bool frameShown() const { return frameShown_; }
    int frameLeft() const { return frameLeft_; }
    int frameTop() const { return frameTop_; }
    float frameWidth() const { return frameWidth_; }
    float frameHeight() const { return frameHeight_; }
    // The frame's growth timer (openColourFrame) runs.
    bool frameTimerRunning() const { return frameTimerRunning_; }
    // The height the frame grows to: 1060 for six colours, 1380 for eight.
    std::int16_t colourFrameHeight() const { return colourFrameHeight_; }
    // The colour boxes of the frame and their tooltips.
    const std::array<ColourValue, maxColours>& frameColours() const { return frameColours_; }
    const std::array<std::string, maxColours>& frameColourNames() const { return frameColourNames_; }
    // True when colour box j lies inside the frame's current size, so that
    // the player can reach it.
    bool colourBoxVisible(int j) const;

    // The colours the frame offers and the height it grows to.
    void fillFrame(const std::array<ColourValue, maxColours>& colours,
                   const std::array<std::string, maxColours>& names, std::int16_t fullHeight);
    // Shows the frame at its place and lets it grow; a frame already shown
    // keeps its size.
    void openFrame(int left, int top);
    void closeFrame();
    // One step of the growth: a fifth of the full size, until it is reached.
    void growFrame();

    // --- The game menu and the row menu ---
    bool startGameEnabled() const { return startGameEnabled_; }
    bool quitGameEnabled() const { return quitGameEnabled_; }
    bool newGameEnabled() const { return newGameEnabled_; }
    // The four Options submenus together.
    bool optionsSubmenusEnabled() const { return optionsSubmenusEnabled_; }
    bool copyToAllBoxesEnabled() const { return copyToAllBoxesEnabled_; }
    bool copyLastGuessEnabled() const { return copyLastGuessEnabled_; }

    // The Game commands and the Options submenus as the table has them at
    // that moment.
    void enterMoment(GameMoment moment);
    void setCopyToAllBoxesEnabled(bool enabled) { copyToAllBoxesEnabled_ = enabled; }
    void setCopyLastGuessEnabled(bool enabled) { copyLastGuessEnabled_ = enabled; }

    // --- The caption ---
    const std::string& caption() const { return caption_; }
    // Between windowMinimised and windowRestored.
    bool minimised() const { return minimised_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    // The minimised caption in place of the caption, which is kept; false
    // (and nothing changed) when already minimised.
    bool minimise();
    // The caption kept at the minimise back.
    void restore();

    // --- The board's and the marks panel's controls ---
    // The six-marker layout (else the four-marker one).
    bool sixMarkerLayout() const { return sixMarkerLayout_; }
    // The in-game lines of the board and the marks panel.
    bool gridLinesShown() const { return gridLinesShown_; }
    bool guessButtonShown() const { return guessButtonShown_; }
    // The window icon: the lit or the unlit lamp.
    bool iconLit() const { return iconLit_; }
    // "Game Time:" and the time text below it.
    bool gameTimeLabelShown() const { return gameTimeLabelShown_; }
    bool gameTimeShown() const { return gameTimeShown_; }
    const std::string& gameTimeText() const { return gameTimeText_; }
    // The background colour was last set by Other... (whatever colour it
    // chose): its menu item carries the check, not the default's.
    bool backgroundByOther() const { return backgroundByOther_; }

    void setSixMarkerLayout(bool six) { sixMarkerLayout_ = six; }
    void setGridLinesShown(bool shown) { gridLinesShown_ = shown; }
    void setGuessButtonShown(bool shown) { guessButtonShown_ = shown; }
    void setIconLit(bool lit) { iconLit_ = lit; }
    // The time's caption and its text, shown or hidden together.
    void showGameTime(bool shown) { gameTimeLabelShown_ = gameTimeShown_ = shown; }
    void setGameTimeText(std::string text) { gameTimeText_ = std::move(text); }
    void setBackgroundByOther(bool byOther) { backgroundByOther_ = byOther; }

    // Geometry of the frame's growth in twips.
    static constexpr int frameFullWidth = 660;

private:
    bool frameShown_ = false;
    float frameWidth_ = 660.0f;
    float frameHeight_ = 1380.0f;
    int frameLeft_ = 0;
    int frameTop_ = 0;
    bool frameTimerRunning_ = false;
    std::int16_t colourFrameHeight_ = 0;
    std::array<ColourValue, maxColours> frameColours_{};
    std::array<std::string, maxColours> frameColourNames_{};

    bool startGameEnabled_ = commandsAt(GameMoment::windowCreated).startGame;
    bool quitGameEnabled_ = commandsAt(GameMoment::windowCreated).quitGame;
    bool newGameEnabled_ = commandsAt(GameMoment::windowCreated).newGame;
    bool optionsSubmenusEnabled_ = commandsAt(GameMoment::windowCreated).optionsSubmenus.value_or(true);
    bool copyToAllBoxesEnabled_ = true;
    bool copyLastGuessEnabled_ = false;

    bool sixMarkerLayout_ = false;
    bool gridLinesShown_ = false;
    bool guessButtonShown_ = false;
    bool iconLit_ = false;
    bool gameTimeLabelShown_ = false;
    bool gameTimeShown_ = true;
    std::string gameTimeText_;
    bool backgroundByOther_ = false;

    std::string caption_ = "Huebreaker 2.0";
    std::string savedCaption_;
    bool minimised_ = false;
};

} // namespace hb
