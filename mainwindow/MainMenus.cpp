#include "MainMenus.h"

#include "toolkit/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace hb {

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QCoreApplication::translate("hb::MainForm", caption));
    menu->setObjectName(name);
    return menu;
}

QMenu* addSubmenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* menu = parent->addMenu(QCoreApplication::translate("hb::MainForm", caption));
    menu->setObjectName(name);
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QCoreApplication::translate("hb::MainForm", caption));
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
    buildGameMenu(bar);
    buildOptionsMenu(bar);
    buildHelpMenu(bar);
    buildRowMenu(window);
}

void MainMenus::buildGameMenu(QMenuBar* bar) {
    game = addMenu(bar, "mnuGame", QT_TRANSLATE_NOOP("hb::MainForm", "&Game"));
    startGame = addItem(game, "mnuGameStartGame", QT_TRANSLATE_NOOP("hb::MainForm", "&Start Game"),
                        QKeySequence(Qt::Key_F2));
    quitGame = addItem(game, "mnuGameQuitGame", QT_TRANSLATE_NOOP("hb::MainForm", "&Quit Game"),
                       QKeySequence(Qt::Key_F3));
    newGame = addItem(game, "mnuGameNewGame", QT_TRANSLATE_NOOP("hb::MainForm", "&New Game Type / Player..."),
                      QKeySequence(Qt::Key_F4));
    addBar(game, "mnuGameBar1");
    bestTimes = addItem(game, "mnuGameBestTimes", QT_TRANSLATE_NOOP("hb::MainForm", "&Best Times..."));
    statistics = addItem(game, "mnuGameStatistics", QT_TRANSLATE_NOOP("hb::MainForm", "S&tatistics..."));
    analyseLast =
        addItem(game, "mnuGameAnalyseLast", QT_TRANSLATE_NOOP("hb::MainForm", "&Analyse Last Game..."));
    addBar(game, "mnuGameBar2");
    exit = addItem(game, "mnuGameExit", QT_TRANSLATE_NOOP("hb::MainForm", "E&xit Huebreaker"),
                   QKeySequence(Qt::CTRL | Qt::Key_X));
}

void MainMenus::buildOptionsMenu(QMenuBar* bar) {
    options = addMenu(bar, "mnuOptions", QT_TRANSLATE_NOOP("hb::MainForm", "&Options"));
    gameColours =
        addSubmenu(options, "mnuOptionsGameColours", QT_TRANSLATE_NOOP("hb::MainForm", "Game &Colours"));
    gameColoursDefault = addCheckItem(gameColours, "mnuOptionsGameColoursDefault",
                                      QT_TRANSLATE_NOOP("hb::MainForm", "Use &Defaults"));
    gameColoursSelect = addCheckItem(gameColours, "mnuOptionsGameColoursSelect",
                                     QT_TRANSLATE_NOOP("hb::MainForm", "&Select Your Own..."));
    formColours =
        addSubmenu(options, "mnuOptionsColours", QT_TRANSLATE_NOOP("hb::MainForm", "&Form Colours"));
    boardColour = addSubmenu(formColours, "mnuOptionsColoursGameBoard",
                             QT_TRANSLATE_NOOP("hb::MainForm", "&Game Board"));
    boardColourDefault = addCheckItem(boardColour, "mnuOptionsColoursGameBoardDefault",
                                      QT_TRANSLATE_NOOP("hb::MainForm", "&Cream (Default)"));
    boardColourOther = addCheckItem(boardColour, "mnuOptionsColoursGameBoardOther",
                                    QT_TRANSLATE_NOOP("hb::MainForm", "&Other..."));
    backgroundColour = addSubmenu(formColours, "mnuOptionsColoursBackground",
                                  QT_TRANSLATE_NOOP("hb::MainForm", "&Background"));
    backgroundColourDefault = addCheckItem(backgroundColour, "mnuOptionsColoursBackgroundDefault",
                                           QT_TRANSLATE_NOOP("hb::MainForm", "&Huebreaker Green (Default)"));
    backgroundColourOther = addCheckItem(backgroundColour, "mnuOptionsColoursBackgroundOther",
                                         QT_TRANSLATE_NOOP("hb::MainForm", "&Other..."));
    buildAidsAndMiscOptions();
}

void MainMenus::buildAidsAndMiscOptions() {
    addBar(options, "mnuOptionsBar1");
    gameAids = addSubmenu(options, "MnuOptionsGameAids", QT_TRANSLATE_NOOP("hb::MainForm", "&Game Aids"));
    colourPreview = addCheckItem(gameAids, "MnuOptionsGameAidsPreview",
                                 QT_TRANSLATE_NOOP("hb::MainForm", "Colour &Preview"));
    colourRepetition =
        addCheckItem(gameAids, "MnuOptionsGameAidsColourRepetition",
                     QT_TRANSLATE_NOOP("hb::MainForm", "Disable Colour &Repetition Within the Code"));
    miscOptions = addSubmenu(options, "mnuOptionsMiscOptions",
                             QT_TRANSLATE_NOOP("hb::MainForm", "&Miscellaneous Options"));
    extendedPopup = addCheckItem(miscOptions, "mnuOptionsMiscOptionsExtendedPopUp",
                                 QT_TRANSLATE_NOOP("hb::MainForm", "In-Game &Popup Menu (on Right-Click)"));
    timedGame = addCheckItem(miscOptions, "mnuOptionsMiscOptionsTimedGame",
                             QT_TRANSLATE_NOOP("hb::MainForm", "&Timed Game"));
    showSplash = addCheckItem(miscOptions, "mnuOptionsMiscOptionsSplash",
                              QT_TRANSLATE_NOOP("hb::MainForm", "S&how Splash Screen at Startup"));
    addBar(miscOptions, "mnuOptionsMiscOptionsBar1");
    saveSettings = addCheckItem(miscOptions, "mnuOptionsMiscOptionsSave",
                                QT_TRANSLATE_NOOP("hb::MainForm", "Save &Settings on Exit"));
    addBar(options, "mnuOptionsBar2");
    colourSymbols = addCheckItem(options, "mnuOptionsColourSymbols",
                                 QT_TRANSLATE_NOOP("hb::MainForm", "Colour &Symbols"));
    highContrast =
        addCheckItem(options, "mnuOptionsHighContrast", QT_TRANSLATE_NOOP("hb::MainForm", "&High Contrast"));
    addBar(options, "mnuOptionsBar3");
    language = addSubmenu(options, "mnuOptionsLanguage", QT_TRANSLATE_NOOP("hb::MainForm", "&Language"));
    for (std::size_t k = 0; k < languageOptions.size(); ++k) {
        // Each language's entry is written in that language: only the first
        // is translated.
        const char* text = languageOptions[k].menuText;
        languages[k] = language->addAction(k == 0 ? coreText(text) : QString::fromUtf8(text));
        languages[k]->setObjectName(QString("mnuOptionsLanguage(%1)").arg(k));
        languages[k]->setCheckable(true);
    }
}

void MainMenus::buildHelpMenu(QMenuBar* bar) {
    help = addMenu(bar, "mnuHelp", QT_TRANSLATE_NOOP("hb::MainForm", "&Help"));
    helpContents =
        addItem(help, "mnuHelpHelp", QT_TRANSLATE_NOOP("hb::MainForm", "&Help..."), QKeySequence(Qt::Key_F1));
    addBar(help, "mnuHelpBar1");
    about = addItem(help, "mnuHelpAbout", QT_TRANSLATE_NOOP("hb::MainForm", "&About Huebreaker 2.0..."));
}

void MainMenus::buildRowMenu(QMainWindow* window) {
    popup = new QMenu(window);
    popup->setObjectName("thePopupMenu");
    copyToAllBoxes = addItem(popup, "thePopupMenuOptionsCopyToAllBoxes",
                             QT_TRANSLATE_NOOP("hb::MainForm", "Copy this colour to &all boxes"));
    copyLastGuess = addItem(popup, "thePopupMenuOptionsCopyLastGuess",
                            QT_TRANSLATE_NOOP("hb::MainForm", "Copy the &last guess to this row"));
    randomGuess = addItem(popup, "thePopupMenuOptionsRandom",
                          QT_TRANSLATE_NOOP("hb::MainForm", "Generate a &random guess"));
}

void MainMenus::setOptionsSubmenusEnabled(bool enabled) {
    for (QMenu* menu : {gameColours, formColours, gameAids, miscOptions})
        menu->menuAction()->setEnabled(enabled);
}

void MainMenus::showFlags(const MenuFlags& flags, bool lastGameKnown) {
    startGame->setEnabled(flags.startGame);
    quitGame->setEnabled(flags.quitGame);
    newGame->setEnabled(flags.newGame);
    statistics->setEnabled(bestTimes->isEnabled());
    analyseLast->setEnabled(lastGameKnown);
    setOptionsSubmenusEnabled(flags.optionsSubmenus);
    copyToAllBoxes->setEnabled(flags.copyToAllBoxes);
    copyLastGuess->setEnabled(flags.copyLastGuess);
}

void MainMenus::popUpRowMenu(const QPoint& pointer, bool byKeys) {
    if (byKeys) {
        // Once the menu shows, so that a screen reader reads the item.
        QMetaObject::invokeMethod(
            popup,
            [menu = popup] {
                for (QAction* action : menu->actions())
                    if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
                        menu->setActiveAction(action);
                        return;
                    }
            },
            Qt::QueuedConnection);
    }
    popup->exec(pointer);
}

void MainMenus::showGameColoursChecks(bool useCustomColours) {
    gameColoursDefault->setChecked(!useCustomColours);
    gameColoursSelect->setChecked(useCustomColours);
}

void MainMenus::showChecks(const OptionChecks& c) {
    showGameColoursChecks(c.customColours);
    boardColourDefault->setChecked(!c.boardColourOther);
    boardColourOther->setChecked(c.boardColourOther);
    backgroundColourDefault->setChecked(!c.backgroundColourOther);
    backgroundColourOther->setChecked(c.backgroundColourOther);
    colourPreview->setChecked(c.colourPreview);
    colourRepetition->setChecked(c.noColourRepetition);
    extendedPopup->setChecked(c.extendedPopup);
    timedGame->setChecked(c.timedGame);
    showSplash->setChecked(c.showSplash);
    saveSettings->setChecked(c.saveSettings);
    colourSymbols->setChecked(c.colourSymbols);
    highContrast->setChecked(c.highContrast);
    for (std::size_t k = 0; k < languages.size(); ++k)
        languages[k]->setChecked(int(k) == c.language);
}

} // namespace hb
