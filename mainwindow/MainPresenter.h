#pragma once
// What the main window shows around the board, derived from the game
// session's state: the menus' enabled items and check marks, the colour
// frame's place and growth, the caption and the window icon. The window asks
// after each event and sets its controls to the answer; nothing here is
// written back into the game.
#include "game/CommandTable.h"

#include <QRect>
#include <QString>

namespace hb {

class GameSession;

// The Game menu's and the row menu's items that come and go with the game.
struct MenuFlags {
    bool startGame = false;
    bool quitGame = false;
    bool newGame = false;
    // The four Options submenus together.
    bool optionsSubmenus = false;
    bool copyToAllBoxes = false;
    bool copyLastGuess = false;
    bool operator==(const MenuFlags&) const = default;
};

// The check marks of the Options menu's items.
struct OptionChecks {
    bool customColours = false; // Select... rather than Default of Game Colours
    bool boardColourOther = false;
    bool backgroundColourOther = false;
    bool colourPreview = false;
    bool noColourRepetition = false;
    bool extendedPopup = false;
    bool timedGame = false;
    bool showSplash = false;
    bool saveSettings = false;
    bool colourSymbols = false;
    bool highContrast = false;
    int language = 0; // the index of the checked Language entry
    bool operator==(const OptionChecks&) const = default;
};

class MainPresenter {
public:
    explicit MainPresenter(const GameSession& session) : session_(session) {}

    // The menus at the session's moment of the game (see commandsAt). A
    // moment that leaves the Options submenus as they were keeps what the
    // last call gave.
    MenuFlags menus();
    OptionChecks checks() const;
    // The caption in the player's language.
    QString caption() const;
    // The colour frame in logical pixels of the client area, and whether its
    // growth timer is to run.
    QRect frameGeometry() const;
    bool frameTimerRuns() const;

private:
    const GameSession& session_;
    bool optionsSubmenus_ = commandsAt(GameMoment::windowCreated).optionsSubmenus.value_or(true);
};

} // namespace hb
