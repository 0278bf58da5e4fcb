/*
 * Turns the session's state into plain values for the window to copy onto its controls. Each call
 * reads the session afresh, so a change in the game leaves nothing stale here. Only the Options
 * submenus' state is kept between calls; menus() updates it and so is not const.
 */
#include "MainPresenter.h"

#include "game/GameSession.h"
#include "game/LanguageChoice.h"
#include "game/Module.h"
#include "game/NewGame.h"
#include "game/Palette.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

namespace hb {

MenuFlags MainPresenter::menus() {
    const CommandsOnOffer offer = commandsAt(session_.moment());
    // Stored as well as returned, since a later moment with no value of its own falls back on it.
    optionsSubmenus_ = offer.optionsSubmenus.value_or(optionsSubmenus_);
    // Copy to All Boxes offers the colour of the box the row menu is over;
    // with no box chosen yet there is nothing to refuse.
    const int row = session_.currentRow();
    const int box = session_.currentBox();
    // Guards the index below: the || stops at an unchosen box, so a position out of range never
    // reaches the array.
    const bool boxChosen = GameBoard::isRow(row) && GameBoard::isPosition(box);
    const bool boxHasColour = !boxChosen || session_.board().row(row).boxes[static_cast<std::size_t>(box)] !=
                                                session_.module().emptyBoxColour;
    return MenuFlags{offer.startGame && session_.startGameAllowed(),
                     offer.quitGame,
                     offer.newGame,
                     optionsSubmenus_,
                     boxHasColour,
                     session_.checkedRows() > 0};
}

OptionChecks MainPresenter::checks() const {
    const Module& m = session_.module();
    OptionChecks c;
    c.customColours = m.useCustomColours;
    c.boardColourOther = m.gameBoardColour != defaultBoardColour;
    // The session's flag alone checks Other, even when the colour equals the default.
    c.backgroundColourOther = m.backgroundColour != defaultBackgroundColour || session_.backgroundByOther();
    c.colourPreview = m.colourPreview;
    c.noColourRepetition = !m.colourRepetition;
    c.extendedPopup = m.extendedPopupMenu;
    c.timedGame = m.timedGame;
    c.showSplash = m.showSplash;
    c.saveSettings = m.saveSettingsOnExit;
    c.colourSymbols = m.colourSymbols;
    c.highContrast = m.highContrast;
    c.language = languageMenuIndex(m.language);
    return c;
}

QString MainPresenter::caption() const {
    // The test-mode mark is the only word in a caption that is not a name.
    const std::string& caption = session_.caption();
    const std::string mark = std::string(" ") + testModeCaptionMark;
    // Length comes first, as the sizes are unsigned and a short caption would wrap the
    // subtraction. With 20 characters and a mark of 12, the comparison starts at 8.
    if (caption.size() < mark.size() || caption.compare(caption.size() - mark.size(), mark.size(), mark) != 0)
        return QString::fromStdString(caption);
    return QString::fromStdString(caption.substr(0, caption.size() - mark.size())) + u' ' +
           coreText(testModeCaptionMark);
}

QRect MainPresenter::frameGeometry() const {
    return QRect(px(session_.frameLeft()), px(session_.frameTop()), px(session_.frameWidth()),
                 px(session_.frameHeight()));
}

bool MainPresenter::frameTimerRuns() const {
    return session_.frameGrowing();
}

} // namespace hb
