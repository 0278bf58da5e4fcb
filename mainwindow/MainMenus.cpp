#include "MainMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace hb {

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    return menu;
}

QMenu* addSubmenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// An item that mirrors a setting with its check mark.
QAction* addCheckItem(QMenu* menu, const char* name, const char* caption) {
    QAction* action = addItem(menu, name, caption);
    action->setCheckable(true);
    return action;
}

void addBar(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(name);
}

} // namespace

MainMenus::MainMenus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();

    game = addMenu(bar, "mnuGame", "&Game");
    startGame = addItem(game, "mnuGameStartGame", "&Start Game", QKeySequence(Qt::Key_F2));
    quitGame = addItem(game, "mnuGameQuitGame", "&Quit Game", QKeySequence(Qt::Key_F3));
    newGame = addItem(game, "mnuGameNewGame", "&New Game Type / Player...", QKeySequence(Qt::Key_F4));
    addBar(game, "mnuGameBar1");
    bestTimes = addItem(game, "mnuGameBestTimes", "&Best Times...");
    statistics = addItem(game, "mnuGameStatistics", "S&tatistics...");
    analyseLast = addItem(game, "mnuGameAnalyseLast", "&Analyse Last Game...");
    addBar(game, "mnuGameBar2");
    exit = addItem(game, "mnuGameExit", "E&xit Huebreaker", QKeySequence(Qt::CTRL | Qt::Key_X));

    options = addMenu(bar, "mnuOptions", "&Options");
    gameColours = addSubmenu(options, "mnuOptionsGameColours", "Game &Colours");
    gameColoursDefault = addCheckItem(gameColours, "mnuOptionsGameColoursDefault", "Use &Defaults");
    gameColoursSelect = addCheckItem(gameColours, "mnuOptionsGameColoursSelect", "&Select Your Own...");
    formColours = addSubmenu(options, "mnuOptionsColours", "&Form Colours");
    boardColour = addSubmenu(formColours, "mnuOptionsColoursGameBoard", "&Game Board");
    boardColourDefault = addCheckItem(boardColour, "mnuOptionsColoursGameBoardDefault", "&Cream (Default)");
    boardColourOther = addCheckItem(boardColour, "mnuOptionsColoursGameBoardOther", "&Other...");
    backgroundColour = addSubmenu(formColours, "mnuOptionsColoursBackground", "&Background");
    backgroundColourDefault =
        addCheckItem(backgroundColour, "mnuOptionsColoursBackgroundDefault", "&Huebreaker Green (Default)");
    backgroundColourOther = addCheckItem(backgroundColour, "mnuOptionsColoursBackgroundOther", "&Other...");
    addBar(options, "mnuOptionsBar1");
    gameAids = addSubmenu(options, "MnuOptionsGameAids", "&Game Aids");
    colourPreview = addCheckItem(gameAids, "MnuOptionsGameAidsPreview", "Colour &Preview");
    colourRepetition = addCheckItem(gameAids, "MnuOptionsGameAidsColourRepetition",
                                    "Disable Colour &Repetition Within the Code");
    miscOptions = addSubmenu(options, "mnuOptionsMiscOptions", "&Miscellaneous Options");
    extendedPopup = addCheckItem(miscOptions, "mnuOptionsMiscOptionsExtendedPopUp",
                                 "In-Game &Popup Menu (on Right-Click)");
    timedGame = addCheckItem(miscOptions, "mnuOptionsMiscOptionsTimedGame", "&Timed Game");
    showSplash = addCheckItem(miscOptions, "mnuOptionsMiscOptionsSplash", "S&how Splash Screen at Startup");
    addBar(miscOptions, "mnuOptionsMiscOptionsBar1");
    saveSettings = addCheckItem(miscOptions, "mnuOptionsMiscOptionsSave", "Save &Settings on Exit");
    addBar(options, "mnuOptionsBar2");
    colourSymbols = addCheckItem(options, "mnuOptionsColourSymbols", "Colour &Symbols");
    highContrast =
        addCheckItem(options, "mnuOptionsHighContrast",
                     QCoreApplication::translate("hb::MainMenus", "&High Contrast").toUtf8().constData());

    help = addMenu(bar, "mnuHelp", "&Help");
    helpContents = addItem(help, "mnuHelpHelp", "&Help...", QKeySequence(Qt::Key_F1));
    addBar(help, "mnuHelpBar1");
    about = addItem(help, "mnuHelpAbout", "&About Huebreaker 2.0...");

    popup = new QMenu(window);
    popup->setObjectName("thePopupMenu");
    copyToAllBoxes = addItem(popup, "thePopupMenuOptionsCopyToAllBoxes", "Copy this colour to &all boxes");
    copyLastGuess = addItem(popup, "thePopupMenuOptionsCopyLastGuess", "Copy the &last guess to this row");
    randomGuess = addItem(popup, "thePopupMenuOptionsRandom", "Generate a &random guess");
}

void MainMenus::setOptionsSubmenusEnabled(bool enabled) {
    for (QMenu* menu : {gameColours, formColours, gameAids, miscOptions})
        menu->menuAction()->setEnabled(enabled);
}

} // namespace hb
