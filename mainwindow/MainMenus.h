#pragma once
#include "MainPresenter.h"
#include "game/LanguageChoice.h"

#include <array>

class QAction;
class QPoint;
class QMainWindow;
class QMenu;

namespace hb {

// The main window's menu bar and its right-click row menu, built once with
// their captions, shortcuts and object names. The window connects the items
// and sets their checks and enabled states.
class MainMenus {
public:
    explicit MainMenus(QMainWindow* window);

    QMenu* game;
    QAction* startGame;
    QAction* quitGame;
    QAction* newGame;
    QAction* bestTimes;
    QAction* statistics;
    QAction* analyseLast;
    QAction* exit;

    QMenu* options;
    QMenu* gameColours;
    QAction* gameColoursDefault;
    QAction* gameColoursSelect;
    QMenu* formColours;
    QMenu* boardColour;
    QAction* boardColourDefault;
    QAction* boardColourOther;
    QMenu* backgroundColour;
    QAction* backgroundColourDefault;
    QAction* backgroundColourOther;
    QMenu* gameAids;
    QAction* colourPreview;
    QAction* colourRepetition;
    QMenu* miscOptions;
    QAction* extendedPopup;
    QAction* timedGame;
    QAction* showSplash;
    QAction* saveSettings;
    QAction* colourSymbols;
    QAction* highContrast;
    // The language of the next start, one entry for each of languageOptions.
    QMenu* language;
    std::array<QAction*, languageOptions.size()> languages;

    QMenu* help;
    QAction* helpContents;
    QAction* about;

    // Not in the menu bar: pops up over a box of the row being guessed.
    QMenu* popup;
    QAction* copyToAllBoxes;
    QAction* copyLastGuess;
    QAction* randomGuess;

    // The four Options submenus that a game in progress locks.
    void setOptionsSubmenusEnabled(bool enabled);
    // The items the presenter puts on offer; Statistics follows Best Times,
    // Analyse Last Game whether a game has ended in the history.
    void showFlags(const MenuFlags& flags, bool lastGameKnown);
    // The check marks of the Options menu (and the Game Colours pair).
    void showChecks(const OptionChecks& checks);
    void showGameColoursChecks(bool useCustomColours);
    // Pops up the row menu at `pointer` and returns once it closes; opened by
    // keys, its first enabled item is active, so a screen reader reads it.
    void popUpRowMenu(const QPoint& pointer, bool byKeys);

private:
    // The language of the next start, one item for each of languageOptions:
    // built from that list, so it is left out of the menu table.
    void addLanguageItems();
};

} // namespace hb
