/*
 * Holds what the window displays as plain values, which the model changes and the window reads
 * back. The colour frame opens at zero size, gains size through repeated growFrame calls, and
 * colourBoxVisible judges from its present size which boxes can be reached.
 */
#include "MainWindowView.h"

namespace hb {

bool MainWindowView::colourBoxVisible(int j) const {
    if (!frameShown_ || j < 0 || j >= maxColours)
        return false;
    const TwipPlace place = colourChoicePlace(j);
    return static_cast<float>(place.left) < frameWidth_ && static_cast<float>(place.top) < frameHeight_;
}

void MainWindowView::fillFrame(const std::array<ColourValue, maxColours>& colours,
                               const std::array<std::string, maxColours>& names, std::int16_t fullHeight) {
    frameColours_ = colours;
    frameColourNames_ = names;
    colourFrameHeight_ = fullHeight;
}

void MainWindowView::openFrame(int left, int top) {
    // A frame already open only moves; resetting its size here would make it shrink and grow
    // again.
    if (!frameShown_) {
        frameHeight_ = 0.0f;
        frameWidth_ = 0.0f;
    }
    frameShown_ = true;
    frameTimerRunning_ = true;
    frameLeft_ = left;
    frameTop_ = top;
}

void MainWindowView::closeFrame() {
    frameShown_ = false;
    frameHeight_ = 0.0f;
    frameWidth_ = 0.0f;
}

void MainWindowView::growFrame() {
    const float fullHeight = static_cast<float>(colourFrameHeight_);
    // Height alone ends the growth: for 1380, five calls add 276 each and the sixth stops the
    // timer. A full height of 0 stops it on the first call.
    if (frameHeight_ >= fullHeight) {
        frameTimerRunning_ = false;
        return;
    }
    frameHeight_ = frameHeight_ + fullHeight / 5.0f;
    frameWidth_ = frameWidth_ + static_cast<float>(frameFullWidth) / 5.0f;
}

void MainWindowView::enterMoment(GameMoment moment) {
    const CommandsOnOffer offer = commandsAt(moment);
    startGameEnabled_ = offer.startGame;
    quitGameEnabled_ = offer.quitGame;
    newGameEnabled_ = offer.newGame;
    // An empty option leaves the submenus as they were.
    if (offer.optionsSubmenus)
        optionsSubmenusEnabled_ = *offer.optionsSubmenus;
}

bool MainWindowView::minimise() {
    if (minimised_)
        return false; // a second notice must not save the minimised caption
    minimised_ = true;
    savedCaption_ = caption_;
    caption_ = minimisedCaption;
    return true;
}

void MainWindowView::restore() {
    minimised_ = false;
    caption_ = savedCaption_;
}

} // namespace hb
