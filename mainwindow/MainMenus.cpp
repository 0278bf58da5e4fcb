/*
 * Builds the window's menus from one table and afterwards shows the game's state on them. The
 * constructor walks the table from top to bottom, creates a menu, item or separator for each entry
 * and stores menus and items in the members the entry points to. Later entries find their parent
 * through those members, so the order of the table matters. The languages are added last from
 * their own list. After that, showFlags enables and disables entries, showChecks sets the check
 * marks, and popUpRowMenu opens the row menu; what an item does when chosen is not decided here.
 */
#include "MainMenus.h"

#include "toolkit/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyCombination>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace hb {

namespace {

using M = MainMenus;
using MenuField = QMenu* MainMenus::*;
using ItemField = QAction* MainMenus::*;

// One line of the menus, or a menu. The entries stand in the order the menus
// show them, each menu before what goes in it.
struct MenuEntry {
    // The kind tells which of the other fields count: menu for Submenu and RowMenu, item for Item
    // and CheckItem, neither for a separator. The constructor dereferences the one that belongs to
    // the kind, so it must not be null; the helpers below fill the entries accordingly.
    enum Kind {
        Submenu, // in the menu bar when it has no parent
        RowMenu, // the window's own, outside the menu bar, without a caption
        Item,
        CheckItem, // mirrors a setting with its check mark
        Separator,
    };
    Kind kind;
    // A pointer to the member that holds the parent, not to the menu itself: the table is
    // constexpr, and the menus exist only once the constructor has run.
    MenuField parent;
    // Becomes the object name, by which a widget or action can be found; it is not translated.
    const char* name;
    // Source text in the window's translation context; none for a separator
    // or the row menu.
    const char* text;
    QKeyCombination shortcut;
    MenuField menu; // what a submenu or the row menu fills
    ItemField item; // what an item fills
};

// Stands for no shortcut, so that an entry needs no separate flag; makeItem compares with it
// before setting one.
constexpr QKeyCombination noShortcut = Qt::Key_unknown;

// A null parent puts the menu in the menu bar, as for Game, Options and Help.
constexpr MenuEntry submenu(MenuField parent, MenuField menu, const char* name, const char* text) {
    return {MenuEntry::Submenu, parent, name, text, noShortcut, menu, nullptr};
}

constexpr MenuEntry rowMenu(MenuField menu, const char* name) {
    return {MenuEntry::RowMenu, nullptr, name, nullptr, noShortcut, menu, nullptr};
}

// The parent must be a real menu, since makeItem adds to it without a null test.
constexpr MenuEntry item(MenuField parent, ItemField item, const char* name, const char* text,
                         QKeyCombination shortcut = noShortcut) {
    return {MenuEntry::Item, parent, name, text, shortcut, nullptr, item};
}

constexpr MenuEntry checkItem(MenuField parent, ItemField item, const char* name, const char* text) {
    return {MenuEntry::CheckItem, parent, name, text, noShortcut, nullptr, item};
}

constexpr MenuEntry separator(MenuField parent, const char* name) {
    return {MenuEntry::Separator, parent, name, nullptr, noShortcut, nullptr, nullptr};
}

// The menu bar, then the row menu. The Language submenu's entries come from
// the list of languages (see addLanguageItems).
constexpr MenuEntry menuTable[] = {
    submenu(nullptr, &M::game, "mnuGame", QT_TRANSLATE_NOOP("hb::MainForm", "&Game")),
    item(&M::game, &M::startGame, "mnuGameStartGame", QT_TRANSLATE_NOOP("hb::MainForm", "&Start Game"),
         Qt::Key_F2),
    item(&M::game, &M::quitGame, "mnuGameQuitGame", QT_TRANSLATE_NOOP("hb::MainForm", "&Quit Game"),
         Qt::Key_F3),
    item(&M::game, &M::newGame, "mnuGameNewGame",
         QT_TRANSLATE_NOOP("hb::MainForm", "&New Game Type / Player..."), Qt::Key_F4),
    separator(&M::game, "mnuGameBar1"),
    item(&M::game, &M::bestTimes, "mnuGameBestTimes", QT_TRANSLATE_NOOP("hb::MainForm", "&Best Times...")),
    item(&M::game, &M::statistics, "mnuGameStatistics", QT_TRANSLATE_NOOP("hb::MainForm", "S&tatistics...")),
    item(&M::game, &M::analyseLast, "mnuGameAnalyseLast",
         QT_TRANSLATE_NOOP("hb::MainForm", "&Analyse Last Game...")),
    separator(&M::game, "mnuGameBar2"),
    item(&M::game, &M::exit, "mnuGameExit", QT_TRANSLATE_NOOP("hb::MainForm", "E&xit Huebreaker"),
         Qt::CTRL | Qt::Key_X),

    submenu(nullptr, &M::options, "mnuOptions", QT_TRANSLATE_NOOP("hb::MainForm", "&Options")),
    submenu(&M::options, &M::gameColours, "mnuOptionsGameColours",
            QT_TRANSLATE_NOOP("hb::MainForm", "Game &Colours")),
    checkItem(&M::gameColours, &M::gameColoursDefault, "mnuOptionsGameColoursDefault",
              QT_TRANSLATE_NOOP("hb::MainForm", "Use &Defaults")),
    checkItem(&M::gameColours, &M::gameColoursSelect, "mnuOptionsGameColoursSelect",
              QT_TRANSLATE_NOOP("hb::MainForm", "&Select Your Own...")),
    submenu(&M::options, &M::formColours, "mnuOptionsColours",
            QT_TRANSLATE_NOOP("hb::MainForm", "&Form Colours")),
    submenu(&M::formColours, &M::boardColour, "mnuOptionsColoursGameBoard",
            QT_TRANSLATE_NOOP("hb::MainForm", "&Game Board")),
    checkItem(&M::boardColour, &M::boardColourDefault, "mnuOptionsColoursGameBoardDefault",
              QT_TRANSLATE_NOOP("hb::MainForm", "&Cream (Default)")),
    checkItem(&M::boardColour, &M::boardColourOther, "mnuOptionsColoursGameBoardOther",
              QT_TRANSLATE_NOOP("hb::MainForm", "&Other...")),
    submenu(&M::formColours, &M::backgroundColour, "mnuOptionsColoursBackground",
            QT_TRANSLATE_NOOP("hb::MainForm", "&Background")),
    checkItem(&M::backgroundColour, &M::backgroundColourDefault, "mnuOptionsColoursBackgroundDefault",
              QT_TRANSLATE_NOOP("hb::MainForm", "&Huebreaker Green (Default)")),
    checkItem(&M::backgroundColour, &M::backgroundColourOther, "mnuOptionsColoursBackgroundOther",
              QT_TRANSLATE_NOOP("hb::MainForm", "&Other...")),
    separator(&M::options, "mnuOptionsBar1"),
    submenu(&M::options, &M::gameAids, "MnuOptionsGameAids", QT_TRANSLATE_NOOP("hb::MainForm", "&Game Aids")),
    checkItem(&M::gameAids, &M::colourPreview, "MnuOptionsGameAidsPreview",
              QT_TRANSLATE_NOOP("hb::MainForm", "Colour &Preview")),
    checkItem(&M::gameAids, &M::colourRepetition, "MnuOptionsGameAidsColourRepetition",
              QT_TRANSLATE_NOOP("hb::MainForm", "Disable Colour &Repetition Within the Code")),
    submenu(&M::options, &M::miscOptions, "mnuOptionsMiscOptions",
            QT_TRANSLATE_NOOP("hb::MainForm", "&Miscellaneous Options")),
    checkItem(&M::miscOptions, &M::extendedPopup, "mnuOptionsMiscOptionsExtendedPopUp",
              QT_TRANSLATE_NOOP("hb::MainForm", "In-Game &Popup Menu (on Right-Click)")),
    checkItem(&M::miscOptions, &M::timedGame, "mnuOptionsMiscOptionsTimedGame",
              QT_TRANSLATE_NOOP("hb::MainForm", "&Timed Game")),
    checkItem(&M::miscOptions, &M::showSplash, "mnuOptionsMiscOptionsSplash",
              QT_TRANSLATE_NOOP("hb::MainForm", "S&how Splash Screen at Startup")),
    separator(&M::miscOptions, "mnuOptionsMiscOptionsBar1"),
    checkItem(&M::miscOptions, &M::saveSettings, "mnuOptionsMiscOptionsSave",
              QT_TRANSLATE_NOOP("hb::MainForm", "Save &Settings on Exit")),
    separator(&M::options, "mnuOptionsBar2"),
    checkItem(&M::options, &M::colourSymbols, "mnuOptionsColourSymbols",
              QT_TRANSLATE_NOOP("hb::MainForm", "Colour &Symbols")),
    checkItem(&M::options, &M::highContrast, "mnuOptionsHighContrast",
              QT_TRANSLATE_NOOP("hb::MainForm", "&High Contrast")),
    separator(&M::options, "mnuOptionsBar3"),
    submenu(&M::options, &M::language, "mnuOptionsLanguage", QT_TRANSLATE_NOOP("hb::MainForm", "&Language")),

    submenu(nullptr, &M::help, "mnuHelp", QT_TRANSLATE_NOOP("hb::MainForm", "&Help")),
    item(&M::help, &M::helpContents, "mnuHelpHelp", QT_TRANSLATE_NOOP("hb::MainForm", "&Help..."),
         Qt::Key_F1),
    separator(&M::help, "mnuHelpBar1"),
    item(&M::help, &M::about, "mnuHelpAbout", QT_TRANSLATE_NOOP("hb::MainForm", "&About Huebreaker 2.0...")),

    rowMenu(&M::popup, "thePopupMenu"),
    item(&M::popup, &M::copyToAllBoxes, "thePopupMenuOptionsCopyToAllBoxes",
         QT_TRANSLATE_NOOP("hb::MainForm", "Copy this colour to &all boxes")),
    item(&M::popup, &M::copyLastGuess, "thePopupMenuOptionsCopyLastGuess",
         QT_TRANSLATE_NOOP("hb::MainForm", "Copy the &last guess to this row")),
    item(&M::popup, &M::randomGuess, "thePopupMenuOptionsRandom",
         QT_TRANSLATE_NOOP("hb::MainForm", "Generate a &random guess")),
};

// QT_TRANSLATE_NOOP only marks the texts in the table; the lookup happens here, while the menus
// are being built. The translator must be installed by then, since nothing here translates the
// captions again. The context must equal the one in the table, or the lookup finds nothing and
// returns the English text.
QString menuText(const char* text) {
    return QCoreApplication::translate("hb::MainForm", text);
}

QMenu* makeMenu(const MenuEntry& entry, QMenu* parent, QMainWindow* window) {
    QMenu* menu = nullptr;
    // Tested before the parent, because the row menu has none either and would otherwise land in
    // the menu bar, with a null caption. The window becomes its parent and so owns it.
    if (entry.kind == MenuEntry::RowMenu)
        menu = new QMenu(window);
    else if (parent)
        menu = parent->addMenu(menuText(entry.text));
    else
        menu = window->menuBar()->addMenu(menuText(entry.text));
    menu->setObjectName(entry.name);
    return menu;
}

QAction* makeItem(const MenuEntry& entry, QMenu* parent) {
    QAction* action = parent->addAction(menuText(entry.text));
    action->setObjectName(entry.name);
    // Qt toggles a checkable action by itself when it is chosen, so its mark can differ from the
    // setting until showChecks or showGameColoursChecks sets it again.
    if (entry.kind == MenuEntry::CheckItem)
        action->setCheckable(true);
    if (entry.shortcut != noShortcut)
        action->setShortcut(entry.shortcut);
    return action;
}

} // namespace

MainMenus::MainMenus(QMainWindow* window) {
    for (const MenuEntry& entry : menuTable) {
        // Reads the member that an earlier entry filled: mnuGameStartGame finds its menu in game
        // because mnuGame stands above it. With the two swapped, the member would not yet point to
        // a menu.
        QMenu* parent = entry.parent ? this->*entry.parent : nullptr;
        switch (entry.kind) {
        case MenuEntry::Submenu:
        // Both kinds fill a menu member, so they share one call, and makeMenu tells them apart.
        case MenuEntry::RowMenu: this->*entry.menu = makeMenu(entry, parent, window); break;
        case MenuEntry::Item:
        case MenuEntry::CheckItem: this->*entry.item = makeItem(entry, parent); break;
        // No member keeps a separator; its object name is the only handle left on it.
        case MenuEntry::Separator: parent->addSeparator()->setObjectName(entry.name); break;
        }
    }
    // Has to follow the loop, because the language member it adds to is filled by an entry of the
    // table.
    addLanguageItems();
}

// Entry k of languages belongs to entry k of languageOptions, and showChecks relies on the same
// index. The languages array must therefore have room for each option.
void MainMenus::addLanguageItems() {
    for (std::size_t k = 0; k < languageOptions.size(); ++k) {
        // Each language's entry is written in that language: only the first
        // is translated.
        const char* text = languageOptions[k].menuText;
        languages[k] = language->addAction(k == 0 ? coreText(text) : QString::fromUtf8(text));
        // The index goes into the name, so the first entry is mnuOptionsLanguage(0).
        languages[k]->setObjectName(QString("mnuOptionsLanguage(%1)").arg(k));
        languages[k]->setCheckable(true);
    }
}

// Disabling a submenu's menuAction greys its entry in Options, so the submenu cannot be opened,
// while the items inside keep their own enabled states. Language, Colour Symbols and High Contrast
// are not in the list and stay available.
void MainMenus::setOptionsSubmenusEnabled(bool enabled) {
    for (QMenu* menu : {gameColours, formColours, gameAids, miscOptions})
        menu->menuAction()->setEnabled(enabled);
}

void MainMenus::showFlags(const MenuFlags& flags, bool lastGameKnown) {
    startGame->setEnabled(flags.startGame);
    quitGame->setEnabled(flags.quitGame);
    newGame->setEnabled(flags.newGame);
    // Copies the state Best Times has at this moment, which this method does not set. Whoever
    // changes bestTimes has to do so before calling showFlags, or Statistics lags behind until the
    // next call.
    statistics->setEnabled(bestTimes->isEnabled());
    // Comes from a separate argument, since whether a last game is known is not part of the flags.
    analyseLast->setEnabled(lastGameKnown);
    setOptionsSubmenusEnabled(flags.optionsSubmenus);
    copyToAllBoxes->setEnabled(flags.copyToAllBoxes);
    copyLastGuess->setEnabled(flags.copyLastGuess);
}

// The pointer position is passed to exec, which takes global screen coordinates.
void MainMenus::popUpRowMenu(const QPoint& pointer, bool byKeys) {
    // The call must be queued before exec, which runs its own event loop and returns only once the
    // menu closes; queued afterwards, it would come too late. With the popup as context, the call
    // is dropped if the menu is destroyed first.
    if (byKeys) {
        // Once the menu shows, so that a screen reader reads the item.
        QMetaObject::invokeMethod(
            popup,
            [menu = popup] {
                // Takes the first entry that can be chosen: if Copy to all boxes is disabled and
                // Copy the last guess is enabled, the second becomes active. If none qualifies,
                // the menu opens with no active entry.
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

// The two items act as alternatives, but no action group ties them together, so both are set here,
// one as the opposite of the other. The pairs for board and background colour in showChecks work
// the same way.
void MainMenus::showGameColoursChecks(bool useCustomColours) {
    gameColoursDefault->setChecked(!useCustomColours);
    gameColoursSelect->setChecked(useCustomColours);
}

// Copies all the settings at once, so marks that Qt toggled on a click are put right as well.
// setChecked emits toggled when a mark changes but not triggered, so slots connected to triggered
// do not run from here.
void MainMenus::showChecks(const OptionChecks& c) {
    showGameColoursChecks(c.customColours);
    boardColourDefault->setChecked(!c.boardColourOther);
    boardColourOther->setChecked(c.boardColourOther);
    backgroundColourDefault->setChecked(!c.backgroundColourOther);
    backgroundColourOther->setChecked(c.backgroundColourOther);
    colourPreview->setChecked(c.colourPreview);
    // A check mark here means that repetition is off, in line with the item's caption and despite
    // the member's name.
    colourRepetition->setChecked(c.noColourRepetition);
    extendedPopup->setChecked(c.extendedPopup);
    timedGame->setChecked(c.timedGame);
    showSplash->setChecked(c.showSplash);
    saveSettings->setChecked(c.saveSettings);
    colourSymbols->setChecked(c.colourSymbols);
    highContrast->setChecked(c.highContrast);
    // Compares each index with the setting, so at most one language is checked: language 2 checks
    // the third entry and clears the others. A value outside the list leaves them all unchecked.
    for (std::size_t k = 0; k < languages.size(); ++k)
        languages[k]->setChecked(int(k) == c.language);
}

} // namespace hb
